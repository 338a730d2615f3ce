/*
 * Renders an already computed cash flow, without changing it, as HTML, as the printed list of one
 * side, or as a document with both sides. The HTML and the two-sided document walk payables first
 * and receivables second, asking the flow for each side's grid.
 */
#include "analysis/saidas_do_fluxo.h"

#include "output/molduras.h"
#include "reports/saidas.h"

namespace orvalis {

void escreverFluxo(Saida& saida, const Fluxo& fluxo, const Identidade& identidade) {
    abrirHtml(saida, fluxo.titulo);
    cabecalhoHtml(saida, fluxo.titulo, {html(fluxo.periodo), "<br>", QString(kLinhaDoProduto) + "<br><br>"});
    for (const Lado& lado : {kPagar, kReceber}) {
        // An empty `lado` means that no single side was chosen, so each table then needs its own
        // heading.
        if (!fluxo.lado)
            saida.linha("<br><b>" + tituloDasContas(lado) + ":<br><br></b>");
        saida.tabela(fluxo.grade(lado));
    }
    rodapeHtml(saida, identidade, {"<br><b>Estatísticas</b><hr>" + fluxo.estatisticas + "<hr><br>"});
}

ListaImpressa impressaoDoFluxo(const Fluxo& fluxo, const Grade& grade, const Identidade& identidade) {
    // `lado` is dereferenced here, so the flow must have a side set.
    return impressaoDoRelatorio({.tipo = fluxo.titulo,
                                 .subtitulo = fluxo.periodo,
                                 .totais = fluxo.totais,
                                 .lista = listaDe(fluxo.lado->tabela),
                                 .grade = grade},
                                identidade);
}

Documento impressaoDoFluxoGeral(const Fluxo& fluxo, const Identidade& identidade, const Andamento& andamento) {
    Listagem folha(identidade, {}, fluxo.periodo);
    for (const Lado& lado : {kPagar, kReceber}) {
        // Payables are first, so only receivables need a page break.
        if (lado == kReceber)
            folha.novaPagina();
        folha.definirTitulo(fluxo.titulo + lado.escolher(" (contas a pagar)", " (contas a receber)"));
        folha.cabecalho(cabecalhofluxo());
        imprimirLinhas(folha, listaDe(lado.tabela), fluxo.grade(lado), andamento);
    }
    imprimirEstatisticas(folha, fluxo.totais, 87);
    return std::move(folha).concluir(fluxo.titulo);
}

} // namespace orvalis
