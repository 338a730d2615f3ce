/*
 * Writes the statistic of each name to a file as text or HTML, or fills in the printed list. All
 * three forms take the grid as it is given, so its columns are settled by the caller.
 */
#include "statistics/saidas_por_nome.h"

#include "output/molduras.h"

namespace orvalis {
namespace {

void escreverTexto(Saida& saida, const EstatisticaPorNome& estatistica, const Identidade& identidade) {
    saida.linhas({estatistica.legenda, QString(114, u'_'), kLinhaDoProduto, ""});
    saida.tabela(estatistica.grade);
    saida.linhas({"", estatistica.resumo, ""});
    rodapeDeTexto(saida, identidade);
}

void escreverHtml(Saida& saida, const EstatisticaPorNome& estatistica, const Identidade& identidade) {
    // Only the HTML heading is in capitals; the text file keeps the caption's own case.
    const QString titulo = estatistica.legenda.toUpper();
    abrirHtml(saida, titulo);
    saida.linhas({"<b><p><font face='Arial'><center>" + html(titulo) + "</b><hr>", html(kLinhaDoProduto) + "<br>",
                  "</center></font><br>"});
    saida.tabela(estatistica.grade);
    saida.escrever(u"<BR>");
    rodapeHtml(saida, identidade, {html(estatistica.resumo) + "<hr><br>"});
}

} // namespace

// Any format other than Texto is written as HTML. Both writers must keep the same signature for
// this choice to compile.
void escreverEstatistica(Saida& saida, const EstatisticaPorNome& estatistica, const Identidade& identidade) {
    (saida.formato() == Formato::Texto ? escreverTexto : escreverHtml)(saida, estatistica, identidade);
}

// Starts from what rlt_ListView() returns and replaces six fields; the rest stay as they came.
ListaImpressa estatisticaImpressa(const EstatisticaPorNome& estatistica, const Identidade& identidade) {
    ListaImpressa lista = rlt_ListView();
    lista.Grid = estatistica.grade;
    lista.Titulo = QString::fromUtf8(estatistica.lista.tituloImpresso);
    // Fixed text, which fits because estatisticaPorNome adds no condition to its filter.
    lista.lblfiltro = "Filtrado por: Todos os dados";
    lista.lblestatus = estatistica.resumo;
    lista.lblsumario1 = identidade.nome;
    lista.lblsumario2 = identidade.slogan;
    return lista;
}

} // namespace orvalis
