/*
 * Registers the timed commands of the reports. Some time the opening of a finished report through
 * comando or visaoDoAno; others prepare the settings window with configurar and time the button
 * that shows the result. To time a save or a preview, todasAsDespesas or visaoDoAno first puts the
 * report on the screen outside the clock.
 */
#include "reports/reports.h"

#include "support/medida.h"

namespace orvalis {
namespace {

// Fits openers that take nothing but the context; those that need a table or a side have steps of
// their own.
Medida::Passo comando(void (*abrir)(Contexto&)) {
    return [abrir](Bancada& b) { abrir(b.ctx); };
}

Medida::Passo configurar(Tabela tabela, const QString& opcao = {}) {
    return [=](Bancada& b) {
        abrirConfRelatorio(b.ctx, tabela);
        // Without an option the window keeps the one it opens with.
        if (!opcao.isEmpty())
            b.clicar(opcao);
    };
}

Medida::Passo clicar(const QString& botao) {
    return [botao](Bancada& b) { b.clicar(botao); };
}

void todasAsDespesas(Bancada& b) {
    abrirConfRelatorio(b.ctx, Tabela::Pagar);
    b.clicar("cmdnatelap");
}

// The timed step of reports/year view, but the untimed one of reports/year view text.
void visaoDoAno(Bancada& b) {
    CarregarMovimentoPeriodo(b.ctx, {}, Tabela::Pagar, Abrangencia::Ano);
}

const QStringList kPagarInteira{"SELECT * FROM pagar"};
// The year is written out, so it has to agree with the bench's fixed today, 2026/03/10, as do the
// March dates below.
const QStringList kPagarDoAno{"SELECT * FROM pagar WHERE data BETWEEN '2026/01/01' AND '2026/12/31'"};

const Medidas medidas{
    {"reports/filtered", kPagarInteira, configurar(Tabela::Pagar), clicar("cmdnatelap")},
    {"reports/filtered by document", kPagarInteira, configurar(Tabela::Pagar, "optdocumentop"), clicar("cmdnatelap")},
    {"reports/filtered movements", {"SELECT * FROM bancario"}, configurar(Tabela::Bancario), clicar("cmdnatelab")},
    {"reports/text", kPagarInteira, todasAsDespesas, salvarCom("cmdtxt"), 10},
    {"reports/html", kPagarInteira, todasAsDespesas, salvarCom("cmdhtml"), 10},
    {"reports/preview", kPagarInteira, todasAsDespesas, clicar("cmdimprimir"), 10},
    {"reports/year report", kPagarDoAno, {}, comando(retanopagar)},
    {"reports/year view", kPagarDoAno, {}, visaoDoAno},
    {"reports/year view text", kPagarDoAno, visaoDoAno, salvarCom("cmdtxt"), 10},
    {"reports/due dates",
     {"SELECT * FROM pagar WHERE vencimento BETWEEN '2026/03/01' AND '2026/03/31'"},
     {},
     comando(vencmespagar)},
    {"reports/month tab",
     {"SELECT * FROM pagar WHERE data BETWEEN '2026/03/01' AND '2026/03/31'"},
     [](Bancada& b) { abrirPorMes(b.ctx, kPagar); },
     [](Bancada& b) { b.escolher("meses", "Março"); }},
    {"reports/clients", {"SELECT * FROM cliente"}, {}, comando(retcliente)},
};

} // namespace
} // namespace orvalis
