/*
 * Registers the timed commands of the main lists, run in a bare window that holds nothing but the
 * tabs. Before each round naAba restores the saved choices, loads the lists and selects a starting
 * tab; the timed step then changes one filter, tab or sort order, or announces a saved record. For
 * lists/start the loading itself is timed.
 */
#include "lists/lists.h"

#include "controls/controles.h"
#include "support/medida.h"

#include <QHeaderView>

namespace orvalis {
namespace {

struct Principal : Janela {
    explicit Principal(Contexto& ctx) : Janela(ctx, "Abas", {{20400, 10500}}), abas(new Abas(ctx, [] {})) {
        setLayout(pilha({abas}));
    }

    Abas* abas;
};

// Untimed when called through naAba, but the whole timed part of lists/start: a call added here
// counts against that command's limit.
void iniciar(Bancada& b) {
    Abas* abas = b.ctx.janelas().abrir<Principal>("abas").abas;
    abas->CarregarDados();
    abas->listarpagar();
    abas->dadospagar();
    abas->listarreceber();
    abas->dadosreceber();
    abas->listarmovimento();
    abas->CarregarConfigSoft();
    abas->CarregarColuna();
}

/// Choices are saved, so each round first takes back those of the one before.
void esquecerEscolhas(Bancada& b) {
    for (const Chave& chave : {chaves::FiltroP, chaves::Fornecedor, chaves::OrganizarM})
        b.ctx.config.salvar(chave, QString::fromUtf8(chave.padrao));
}

Medida::Passo naAba(const QString& aba) {
    return [aba](Bancada& b) {
        // Has to come before iniciar, which would otherwise load the lists with the choice made in
        // the previous round, leaving the timed step nothing to change.
        esquecerEscolhas(b);
        iniciar(b);
        b.escolher("xtab", aba);
    };
}

Medida::Passo escolher(const QString& caixa, const QString& item) {
    return [=](Bancada& b) { b.escolher(caixa, item); };
}

Medida::Passo ordenarPor(int coluna) {
    // Emits the header's own signal, as a click on it would. Sections count from 0, so 6 is the
    // seventh column.
    return [coluna](Bancada& b) { emit b.achar<Lista>("lstpagar")->horizontalHeader()->sectionClicked(coluna); };
}

// Only announces a saved expense. No row is written, so the book is the same in every round.
void gravarDespesa(Bancada& b) {
    emit b.ctx.avisos.registroGravado(Tabela::Pagar);
}

const QStringList kDespesas{"SELECT * FROM pagar"};

// LIKE without a wildcard matches the whole name, so the floor of lists/supplier leaves out
// "Fornecedor 10". The command lists/enter-tab starts on Receitas because choosing a tab that is
// already in front would change nothing.
const Medidas medidas{
    {"lists/start",
     {"SELECT * FROM pagar", "SELECT * FROM receber", "SELECT * FROM bancario"},
     esquecerEscolhas,
     iniciar},
    {"lists/all", kDespesas, naAba("Despesas"), escolher("cbofiltrop", "Todos os dados")},
    {"lists/month",
     {"SELECT * FROM pagar WHERE data BETWEEN '2026/03/01' AND '2026/03/31'"},
     naAba("Despesas"),
     escolher("cbofiltrop", "Apenas deste mês")},
    {"lists/supplier",
     {"SELECT * FROM pagar WHERE fornecedor LIKE 'Fornecedor 1'"},
     naAba("Despesas"),
     escolher("cbofornecedor", "Fornecedor 1")},
    {"lists/enter-tab",
     {"SELECT descricao, fornecedor, origem FROM pagar"},
     naAba("Receitas"),
     escolher("xtab", "Despesas")},
    {"lists/after-save", kDespesas, naAba("Receitas"), gravarDespesa},
    {"lists/sort-amount", kDespesas, naAba("Despesas"), ordenarPor(6)},
    {"lists/sort-supplier", kDespesas, naAba("Despesas"), ordenarPor(4)},
    {"lists/sort-document", kDespesas, naAba("Despesas"), ordenarPor(3)},
    {"lists/movements", {"SELECT * FROM bancario"}, naAba("Movimento Bancário"), escolher("cboorgm", "Valor")},
    {"lists/balances",
     {"SELECT * FROM pagar WHERE estatus = 'Concluído'", "SELECT * FROM receber WHERE estatus = 'Concluído'",
      "SELECT * FROM bancario WHERE estatus = 'Concluído'"},
     naAba("Despesas"),
     escolher("xtab", "Caixa e banco")},
};

} // namespace
} // namespace orvalis
