// The statistics and charts of a whole table, or of today's day, month or year.
#include "frame/progresso.h"
#include "statistics/frmestatisticas.h"
#include "statistics/frmgrafico.h"
#include "statistics/statistics.h"
#include "store/registros.h"

namespace orvalis {
namespace {

// Takes the day, month or year around ctx.hoje() and limits the table to it. The date is asked for
// at each call and not kept here, so the statistics and the charts of a period share one
// definition of it.
Filtro filtroDoPeriodo(const Contexto& ctx, Tabela tabela, Abrangencia abrangencia) {
    return Filtro(tabela).entre(Periodo::de(abrangencia, ctx.hoje()));
}

/// An empty period still shows its window; the message comes in front of it.
void avisarSeVazio(Contexto& ctx, QWidget* janela, const Totais& totais, Abrangencia abrangencia) {
    // Counts rows, not amounts: a period whose rows add up to zero is not reported as empty.
    if (totais.todos.quantidade > 0)
        return;
    // Day and month are tested by name, and anything else gets the wording for the year.
    ctx.dialogos->avisar(janela, "Info",
                         QString::fromUtf8(abrangencia == Abrangencia::Dia
                                               ? "Não há dados cadastrados com a data de hoje!"
                                           : abrangencia == Abrangencia::Mes ? "Não há dados cadastrados este mês!"
                                                                             : "Não há dados cadastrados este ano!"));
}

// Covers the whole table, with no period. An empty table gets no message, only the window with its
// zero totals.
void estatisticaDaTabela(Contexto& ctx, Tabela tabela, const QString& legenda) {
    const Totais totais = totaisPorEstatus(carregar(ctx, Filtro(tabela)));
    mostrarEstatisticas(ctx, legenda, figurasDe(legendasDe(tabela, Redacao::PorExtenso), totais));
}

// Totals the rows of the period, shows the window and then reports an empty period. The year goes
// through carregar, the day and the month through consultar; all three use the same filter.
void estatisticaDoPeriodo(Contexto& ctx, Tabela tabela, Abrangencia abrangencia, const QString& legenda) {
    const Filtro filtro = filtroDoPeriodo(ctx, tabela, abrangencia);
    const Totais totais =
        totaisPorEstatus(abrangencia == Abrangencia::Ano ? carregar(ctx, filtro) : consultar(ctx.banco(), filtro));
    // Payables get the full wording and the other two tables the abbreviated one, unlike
    // estatisticaDaTabela, which uses the full wording for every table.
    const Legendas legendas = legendasDe(tabela, tabela == Tabela::Pagar ? Redacao::PorExtenso : Redacao::Abreviada);
    // The window is opened while the arguments are evaluated, so it is already showing the new
    // figures when it becomes the owner of the message.
    avisarSeVazio(ctx, mostrarEstatisticas(ctx, legenda, figurasDe(legendas, totais)), totais, abrangencia);
}

// `legenda` is the caption of the window and `titulo` the title of the chart itself. Unlike
// graficoFiltrado, it opens the window for an empty period too: the bars are zero, the axis runs
// from 0 to 5, and the message follows.
void graficoDoPeriodo(Contexto& ctx, Tabela tabela, Abrangencia abrangencia, const QString& legenda,
                      const QString& titulo) {
    const Totais totais = totaisPorEstatus(consultar(ctx.banco(), filtroDoPeriodo(ctx, tabela, abrangencia)));
    avisarSeVazio(ctx, mostrarGrafico(ctx, legenda, graficoDeEstatus(titulo, tabela, totais)), totais, abrangencia);
}

} // namespace

// The three openers of whole tables differ only in table and caption.
void estpagar(Contexto& ctx) {
    estatisticaDaTabela(ctx, Tabela::Pagar, "Estatistica de contas a pagar");
}

void estreceber(Contexto& ctx) {
    estatisticaDaTabela(ctx, Tabela::Receber, "Estatistica de contas a receber");
}

void estmovimento(Contexto& ctx) {
    estatisticaDaTabela(ctx, Tabela::Bancario, "Estatistica de movimento bancário");
}

// From here to mnuestanualbancario, each opener pairs one of the three tables with a day, month or
// year. A new pairing needs no more than another call like these.
void estdiapagar(Contexto& ctx) {
    estatisticaDoPeriodo(ctx, Tabela::Pagar, Abrangencia::Dia, "Estatistica de movimento do dia(despesas)");
}

void estmespagar(Contexto& ctx) {
    estatisticaDoPeriodo(ctx, Tabela::Pagar, Abrangencia::Mes, "Estatistica de movimento do mês(despesas)");
}

void estanopagar(Contexto& ctx) {
    estatisticaDoPeriodo(ctx, Tabela::Pagar, Abrangencia::Ano, "Estatistica de movimento anual(despesas)");
}

void estdiareceber(Contexto& ctx) {
    estatisticaDoPeriodo(ctx, Tabela::Receber, Abrangencia::Dia, "Estatistica de movimento do dia(lucros)");
}

void estmesreceber(Contexto& ctx) {
    estatisticaDoPeriodo(ctx, Tabela::Receber, Abrangencia::Mes, "Estatistica de movimento do mês(lucros)");
}

// As with the other yearly statistics, the rows come through carregar.
void estanoreceber(Contexto& ctx) {
    estatisticaDoPeriodo(ctx, Tabela::Receber, Abrangencia::Ano, "Estatistica de movimento anual(lucros)");
}

void mnuestdiabancario(Contexto& ctx) {
    estatisticaDoPeriodo(ctx, Tabela::Bancario, Abrangencia::Dia, "Estatistica de movimento do dia(bancário)");
}

void mnuestmesbancario(Contexto& ctx) {
    estatisticaDoPeriodo(ctx, Tabela::Bancario, Abrangencia::Mes, "Estatistica de movimento do mês(bancário)");
}

void mnuestanualbancario(Contexto& ctx) {
    estatisticaDoPeriodo(ctx, Tabela::Bancario, Abrangencia::Ano, "Estatistica de movimento anual(bancário)");
}

// From here on the openers draw charts. The first text names the window and is also the title
// under which the page is printed; the second is the one kept in the chart.
void gradiapagar(Contexto& ctx) {
    graficoDoPeriodo(ctx, Tabela::Pagar, Abrangencia::Dia, "Gráfico de movimento do dia (despesas)",
                     "Movimento do dia (despesas)");
}

void gramespagar(Contexto& ctx) {
    graficoDoPeriodo(ctx, Tabela::Pagar, Abrangencia::Mes, "Gráfico de movimento do mês (despesas)",
                     "Movimento do mês (despesas)");
}

void granopagar(Contexto& ctx) {
    graficoDoPeriodo(ctx, Tabela::Pagar, Abrangencia::Ano, "Gráfico de movimento anual (despesas)",
                     "Movimento anual (despesas)");
}

void gradiareceber(Contexto& ctx) {
    graficoDoPeriodo(ctx, Tabela::Receber, Abrangencia::Dia, "Gráfico de movimento do dia (lucros)",
                     "Movimento do dia (lucros)");
}

void gramesreceber(Contexto& ctx) {
    graficoDoPeriodo(ctx, Tabela::Receber, Abrangencia::Mes, "Gráfico de movimento do mês (lucros)",
                     "Movimento do mês (lucros)");
}

void granoreceber(Contexto& ctx) {
    graficoDoPeriodo(ctx, Tabela::Receber, Abrangencia::Ano, "Gráfico de movimento do ano (lucros)",
                     "Movimento do ano (lucros)");
}

// For a day without bank rows, the message about today's date appears in front of a chart of
// zeros.
void mnugrabancdia(Contexto& ctx) {
    graficoDoPeriodo(ctx, Tabela::Bancario, Abrangencia::Dia, "Gráfico de movimento do dia (bancário)",
                     "Movimento do dia (bancário)");
}

void mnugrabancmes(Contexto& ctx) {
    graficoDoPeriodo(ctx, Tabela::Bancario, Abrangencia::Mes, "Gráfico de movimento do mês (bancário)",
                     "Movimento do mês (bancário)");
}

// Even for a year the chart reads its rows through consultar, whereas mnuestanualbancario reads
// the same period through carregar.
void mnugrabancarioanual(Contexto& ctx) {
    graficoDoPeriodo(ctx, Tabela::Bancario, Abrangencia::Ano, "Gráfico de movimento anual (bancário)",
                     "Movimento anual (bancário)");
}

} // namespace orvalis
