/*
 * Turns a filter chosen by the user into a report window. The query runs first, and its rows then
 * supply the count, the sums and the grade, while the filter itself supplies the line that
 * describes the period. Headings and sum labels come in as a TextosDoFiltrado, either the table's
 * standard set or one that the caller made.
 */
#include "reports/relatorio_filtrado.h"

#include "frame/progresso.h"
#include "reports/grades.h"
#include "reports/janela_de_relatorio.h"

namespace orvalis {
namespace {

// Without a period just " e " is left, so the totals line reads "(entre  e )".
QString asDuasDatas(const std::optional<Periodo>& periodo) {
    return periodo ? textoDaData(periodo->inicio) + " e " + textoDaData(periodo->fim) : QString(" e ");
}

QString linhaDoPeriodo(const Filtro& filtro) {
    // Returning here also guards the reads of filtro.periodo below, which need a value.
    if (!filtro.periodo)
        return "                      Obs. Este relatório não foi filtrado por data.";
    return QString::fromUtf8(filtro.campoDoPeriodo == Campo::Data ? "Relatório gerado entre as datas de "
                                                                  : "Relatório gerado entre os vencimentos de ") +
           asDuasDatas(filtro.periodo) + " - Período de " + QString::number(filtro.periodo->dias()) + " dias.";
}

// The rows are counted and summed in totais before grade moves them; Relatorio declares its
// members in that order.
Relatorio relatorioFiltrado(const Filtro& filtro, Registros registros, const TextosDoFiltrado& textos) {
    return {.tipo = textos.tipo,
            .subtitulo = linhaDoPeriodo(filtro),
            .totais = "Total de cadastros no período: " + QString::number(registros.size()) + " (entre " +
                      asDuasDatas(filtro.periodo) + ")\r\n" + textos.totais.com(totalizar(registros)),
            .lista = listaDe(filtro.tabela),
            .grade = gradeDoRelatorio(filtro.tabela, std::move(registros), Brancos::MenosNaData),
            .ajustarColunas = textos.ajustarColunas};
}

} // namespace

TextosDoFiltrado textosDoFiltrado(Tabela tabela) {
    if (tabela == Tabela::Bancario)
        return {"MOVIMENTO BANCÁRIO", {"Valor total: R$ ", " - Total concluído: R$ "}};
    // Bank movements have returned by now, so the table has a Lado.
    const Lado& lado = ladoDe(tabela);
    return {.tipo = lado.escolher("CONTAS A PAGAR", "CONTAS A RECEBER"),
            .totais = {lado.escolher("Total de despesas: R$ ", "Total de receitas: R$ "),
                       lado.escolher(" - Total pago: R$ ", " - Total recebido: R$ ")},
            .ajustarColunas = true};
}

void gerarRelatorioFiltrado(Contexto& ctx, QWidget* painel, const Filtro& filtro, const TextosDoFiltrado& textos) {
    Registros registros = carregar(ctx, filtro);
    // Returns before the close below, so the search window stays open for another try.
    if (registros.empty())
        return ctx.dialogos->informar(painel, "Info", textos.semResultados);
    exibirRelatorio(ctx, relatorioFiltrado(filtro, std::move(registros), textos));
    // Comes last, so a query that throws leaves the search window and its choices in place.
    painel->window()->close();
}

} // namespace orvalis
