/*
 * Registers the timed commands of the analysis windows. In each entry an untimed step opens a
 * window and fills in its choices, and the timed step presses a single button. The floor queries
 * name the same tables, dates and conditions that the untimed step selects, so a change to one has
 * to be matched in the other. The commands that save or preview also press cmdnatela beforehand,
 * outside the clock.
 */
#include "analysis/analysis.h"

#include "controls/caixa_de_data.h"
#include "support/medida.h"

namespace orvalis {
namespace {

Medida::Passo clicar(const QString& botao) {
    return [botao](Bancada& b) { b.clicar(botao); };
}

// Both ends count. The dates are compared as text, which follows the calendar only because they
// are written year first with leading zeros: '2026/02/01' sorts before '2026/03/31'.
QString entre(const char* tabela, const char* inicio, const char* fim) {
    return QString("SELECT * FROM %1 WHERE data BETWEEN '%2' AND '%3'")
        .arg(QString::fromUtf8(tabela), QString::fromUtf8(inicio), QString::fromUtf8(fim));
}

// Only cboano1 is set; the rest of the window keeps what it opens with. The floor of
// analysis/years spans 2025 and 2026.
void doisAnos(Bancada& b) {
    comparardesp(b.ctx);
    b.escolher("cboano1", "2025");
}

void doisMeses(Bancada& b) {
    compararrec(b.ctx);
    b.escolher("cbomes1", "Fevereiro");
}

Medida::Passo gerenciar(const QString& opcao) {
    return [opcao](Bancada& b) {
        abrirGerenciamento(b.ctx, kPagar);
        b.marcar(opcao);
        b.marcar("optdescr");
    };
}

/// Over the whole book.
Medida::Passo configurarFluxo(std::optional<Lado> lado) {
    return [lado](Bancada& b) {
        // An empty side opens the general flow, whose floor reads pagar and receber; with kPagar
        // the floor reads pagar alone.
        lado ? abrirFluxo(b.ctx, *lado) : abrirFluxoGeral(b.ctx);
        // The floors of the flow carry no date condition, so this range has to be wide enough to
        // leave no row out.
        b.achar<CaixaDeData>("cbodata1")->definirData({2000, 1, 1});
        b.achar<CaixaDeData>("cbodata2")->definirData({2030, 1, 1});
    };
}

Medida::Passo fluxo(std::optional<Lado> lado) {
    return [lado](Bancada& b) {
        configurarFluxo(lado)(b);
        b.clicar("cmdnatela");
    };
}

void configurarIntegrado(Bancada& b) {
    abrirRelatorioIntegrado(b.ctx);
    // setChecked gives the same state whatever the boxes open with, where a click would toggle
    // them.
    for (const char* tabela : {"chkpagar", "chkreceber", "chkbancario"})
        b.achar<QAbstractButton>(QString::fromUtf8(tabela))->setChecked(true);
}

void integrado(Bancada& b) {
    configurarIntegrado(b);
    b.clicar("cmdnatela");
}

// The dates and the centre repeat the condition in the floor of analysis/centre report.
void centroNoAno(Bancada& b) {
    abrirRelatorioDeCentros(b.ctx, kPagar);
    b.achar<CaixaDeData>("cbodata1c")->definirData({2026, 1, 1});
    b.achar<CaixaDeData>("cbodata2c")->definirData({2026, 12, 31});
    b.escolher("cbocentrocusto", "Centro 1");
}

const QStringList kLivroInteiro{"SELECT * FROM pagar", "SELECT * FROM receber", "SELECT * FROM bancario"};
const QStringList kPagarInteira{"SELECT * FROM pagar"};
const QStringList kOsDoisLados{"SELECT * FROM pagar", "SELECT * FROM receber"};

// A trailing 10 replaces the default of 3 floors. With 4 ms on the small book and a floor of 20
// ms, the limit is 4 + 10 * 20 = 204 ms instead of 64.
const Medidas medidas{
    {"analysis/years", {entre("pagar", "2025/01/01", "2026/12/31")}, doisAnos, clicar("cmdok")},
    {"analysis/months", {entre("receber", "2026/02/01", "2026/03/31")}, doisMeses, clicar("cmdmes")},
    {"analysis/goal",
     {entre("pagar", "2026/03/01", "2026/03/31")},
     [](Bancada& b) { metadesp(b.ctx); },
     clicar("cmddesp")},
    {"analysis/management", kPagarInteira, gerenciar("opttodasdesp"), clicar("cmdconsultardesp")},
    {"analysis/management by status",
     {"SELECT * FROM pagar WHERE estatus = 'Concluído'"},
     gerenciar("optestatusdesp"),
     clicar("cmdconsultardesp")},
    {"analysis/flow", kOsDoisLados, configurarFluxo({}), clicar("cmdnatela")},
    {"analysis/flow html", kOsDoisLados, fluxo({}), salvarCom("cmdhtml"), 10},
    {"analysis/flow preview", kPagarInteira, fluxo(kPagar), clicar("cmdimprimir"), 10},
    {"analysis/integrated", kLivroInteiro, configurarIntegrado, clicar("cmdnatela")},
    {"analysis/integrated text", kLivroInteiro, integrado, salvarCom("cmdtxt"), 10},
    {"analysis/integrated html", kLivroInteiro, integrado, salvarCom("cmdhtml"), 10},
    {"analysis/centre report",
     {entre("pagar", "2026/01/01", "2026/12/31") + " AND descricao = 'Centro 1'"},
     centroNoAno,
     clicar("cmdcentrocusto")},
};

} // namespace
} // namespace orvalis
