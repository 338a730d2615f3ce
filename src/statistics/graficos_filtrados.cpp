/*
 * Totals the rows that pass a filter and shows them in the chart window, by status for one table
 * or as payables against receivables. The chart by status is not opened when no row matches, while
 * the comparison is drawn even with zeros.
 */
#include "statistics/graficos_filtrados.h"

#include "frame/janela.h"
#include "frame/progresso.h"
#include "statistics/frmgrafico.h"
#include "store/registros.h"

namespace orvalis {
namespace {

struct Textos {
    const char* legenda;
    const char* titulo;
    const char* semResultados;
};

/// In the order of Tabela.
constexpr Textos kTextos[] = {
    {"Gráfico de contas a pagar(personalizado)", "Gráfico de contas a pagar - despesas",
     "A pesquisa não retonou resultados"},
    {"Gráfico de contas a receber(personalizado)", "Gráfico de contas a receber - receitas",
     "A pesquisa não retonou resultados"},
    {"Gráfico de movimento bancário(personalizado)", "Gráfico de movimento bancário",
     "A pesquisa não retornou resultados"},
};

constexpr char kDespesasContraReceitas[] = "Gráfico de despesas x receitas(personalizado)";

} // namespace

bool graficoFiltrado(Contexto& ctx, QWidget* dono, const Filtro& filtro) {
    // The enum value is the index, so a new Tabela needs its own entry in kTextos or this reads
    // past the end.
    const Textos& textos = kTextos[int(filtro.tabela)];
    const Totais totais = totaisPorEstatus(carregar(ctx, filtro));
    // Tested before the window is touched, so a chart already on show stays as it is.
    if (totais.todos.quantidade == 0) {
        ctx.dialogos->informar(dono, "Info", QString::fromUtf8(textos.semResultados));
        return false;
    }
    mostrarGrafico(ctx, QString::fromUtf8(textos.legenda),
                   graficoDeEstatus(QString::fromUtf8(textos.titulo), filtro.tabela, totais));
    return true;
}

// Works on its own copy of the filter, since it adds conditions and switches the table.
void graficoDeDespesasContraReceitas(Contexto& ctx, Filtro filtro) {
    filtro.onde(Campo::Estatus, Criterio::naoNulo()).onde(Campo::Origem, Criterio::naoNulo());
    // Each call overwrites the table in the shared copy and keeps the other conditions, so both
    // sums obey the same ones.
    const auto somar = [&](Tabela tabela) {
        filtro.tabela = tabela;
        return totalizar(consultar(ctx.banco(), filtro)).todos.valor;
    };
    const Montante despesas = somar(Tabela::Pagar);
    const Montante receitas = somar(Tabela::Receber);
    mostrarGrafico(ctx, kDespesasContraReceitas, graficoDeDespesasEReceitas(despesas, receitas));
}

void anunciarDespesasContraReceitas(Contexto& ctx) {
    // Another chart's figures under this caption would pass for this one's: the window shows them as a new one does.
    mostrarGrafico(ctx, kDespesasContraReceitas, graficoDeEstatus({}, Tabela::Pagar, {}));
}

} // namespace orvalis
