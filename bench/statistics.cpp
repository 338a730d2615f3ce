/*
 * Registers the timed commands of the statistics and charts. Those that open straight from the
 * context are timed whole through pedir; for the charts with a settings window, pedir or
 * filtrarPendentes opens it outside the clock and the button is timed. The last command enlarges
 * the book for good, which makes the order of the entries matter.
 */
#include "statistics/statistics.h"

#include "store/contatos.h"
#include "support/medida.h"

namespace orvalis {
namespace {

Medida::Passo pedir(void (*abridor)(Contexto&)) {
    return [abridor](Bancada& b) { b.ctx.tentar(nullptr, [&] { abridor(b.ctx); }); };
}

Medida::Passo clicar(const char* botao) {
    // Captures the pointer and not the text, so the name must outlive the step, as a string
    // literal does.
    return [botao](Bancada& b) { b.clicar(QString::fromUtf8(botao)); };
}

// Fixes the table, which gives the opener the signature that pedir accepts.
void configurarDespesas(Contexto& ctx) {
    abrirConfGrafico(ctx, Tabela::Pagar);
}

void filtrarPendentes(Bancada& b) {
    // pedir only builds a step; the second pair of parentheses runs it at once, so the window is
    // open before its boxes are marked.
    pedir(configurarDespesas)(b);
    b.marcar("chkestatusp");
    b.marcar("optpendentep");
}

/// The book keeps them, so the commands that want its usual 200 suppliers come first.
void completarDoisMilFornecedores(Bancada& b) {
    Transacao transacao(b.banco());
    // With 200 suppliers the first round adds numbers 201 to 2000; the next starts at 2001 and
    // adds none. The names stay distinct as long as the existing ones are numbered from 1 without
    // gaps.
    for (auto numero = nomesDosContatos(b.banco(), kPagar).size() + 1; numero <= 2000; ++numero)
        inserirContato(b.banco(), kPagar, {.nome = QString("Fornecedor %1").arg(numero)});
    transacao.confirmar();
}

const QString kPagarInteira = "SELECT * FROM pagar";
const QString kReceberInteira = "SELECT * FROM receber";
// The leading space lets it be joined directly to kPagarInteira or kReceberInteira.
const QString kNoAno = " WHERE data BETWEEN '2026/01/01' AND '2026/12/31'";
const QString kNoMes = " WHERE data BETWEEN '2026/03/01' AND '2026/03/31'";
// Copies kReceberInteira while the program starts, so it must stay below it: variables of one file
// are initialized in the order they are defined.
const QStringList kPorCliente{kReceberInteira, "SELECT * FROM cliente"};

const Medidas medidas{
    {"statistics/payables", {kPagarInteira}, {}, pedir(estpagar)},
    {"statistics/movements", {"SELECT * FROM bancario"}, {}, pedir(estmovimento)},
    {"statistics/year", {kReceberInteira + kNoAno}, {}, pedir(estanoreceber)},
    {"statistics/chart-month", {kPagarInteira + kNoMes}, {}, pedir(gramespagar)},
    {"statistics/chart-year", {kPagarInteira + kNoAno}, {}, pedir(granopagar)},
    {"statistics/chart-all", {kPagarInteira}, pedir(configurarDespesas), clicar("cmdnatelap")},
    {"statistics/chart-pending",
     {kPagarInteira + " WHERE estatus = 'Pendente'"},
     filtrarPendentes,
     clicar("cmdnatelap")},
    {"statistics/chart-both",
     {kPagarInteira, kReceberInteira},
     pedir(abrirGraficoDespesasReceitas),
     clicar("cmdgradr")},
    {"statistics/clients", kPorCliente, {}, pedir(estcliente)},
    {"statistics/clients-html", kPorCliente, pedir(estcliente), salvarCom("cmdhtml"), 10},
    {"statistics/centres", {kPagarInteira, "SELECT * FROM pcontapagar"}, {}, pedir(estcentrocusto)},
    {"statistics/2000-suppliers",
     {kPagarInteira, "SELECT * FROM fornecedor"},
     completarDoisMilFornecedores,
     pedir(estfornecedor)},
};

} // namespace
} // namespace orvalis
