/*
 * Registers the timed commands for balances, statements and profits, which count only rows whose
 * estatus is 'Concluído'. The pedir steps open a window and enter its dates, and the ver steps
 * also press cmdvisualizar, so that a save can be timed alone. The floors are put together by
 * concluidos from the same periods that are typed in.
 */
#include "bank/bank.h"

#include "support/medida.h"

namespace orvalis {
namespace {

// One query for each table, in the order given. The condition is appended as it stands, so it must
// begin with a space and AND, as kDoAno does.
QStringList concluidos(const QStringList& tabelas, const QString& condicao = {}) {
    QStringList consultas;
    for (const QString& tabela : tabelas)
        consultas << "SELECT * FROM " + tabela + " WHERE estatus = 'Concluído'" + condicao;
    return consultas;
}

const QStringList kLancamentos{"pagar", "receber"};
const QStringList kTabelas{"pagar", "receber", "bancario"};
const QString kDoAno = " AND data BETWEEN '2026/01/01' AND '2026/12/31'";
const QStringList kPisoDoExtrato = concluidos(kTabelas, " AND origem = 'Conta 1'");

Medida::Passo clique(const QString& botao) {
    return [botao](Bancada& b) { b.clicar(botao); };
}

void pedirSaldosDoAno(Bancada& b) {
    abrirSaldosDoPeriodo(b.ctx);
    // Day first here, year first in kDoAno: both mean 1 January to 31 December 2026.
    b.teclar("01012026\t31122026");
}

void verSaldosDoAno(Bancada& b) {
    pedirSaldosDoAno(b);
    b.clicar("cmdvisualizar");
}

void pedirSaldosDeHoje(Bancada& b) {
    abrirSaldosNoDia(b.ctx);
    // 10 March 2026, the last day that the floor of this command lets in.
    b.teclar("10032026");
}

void pedirExtrato(Bancada& b) {
    abrirExtrato(b.ctx);
    b.teclar("01012000\t31122026");
    b.escolher("cboorigem", "Conta 1");
}

void verExtrato(Bancada& b) {
    pedirExtrato(b);
    b.clicar("cmdvisualizar");
}

Medida::Passo lucrosNaAba(const QString& aba) {
    return [aba](Bancada& b) {
        abrirLucrosEDespesas(b.ctx);
        b.escolher("XTab1", aba);
    };
}

// The unary plus in +data keeps SQLite from using an index on data for that condition.
const Medidas medidas{
    {"bank/balances of a year", concluidos(kTabelas, kDoAno), pedirSaldosDoAno, clique("cmdvisualizar")},
    {"bank/balances up to a day", concluidos(kTabelas, " AND +data <= '2026/03/10'"), pedirSaldosDeHoje,
     clique("cmdvisualizar")},
    {"bank/statement", kPisoDoExtrato, pedirExtrato, clique("cmdvisualizar")},
    {"bank/statement html", kPisoDoExtrato, verExtrato, salvarCom("cmdhtml"), 10},
    {"bank/balances of a year text", concluidos(kTabelas, kDoAno), verSaldosDoAno, salvarCom("cmdtxt"), 10},
    {"bank/profits of a year", concluidos(kLancamentos, kDoAno), lucrosNaAba("Por ano"), clique("cmdveranual")},
    {"bank/profits of all dates", concluidos(kLancamentos), lucrosNaAba("Relação Geral"), clique("cmdvergeral")},
};

} // namespace
} // namespace orvalis
