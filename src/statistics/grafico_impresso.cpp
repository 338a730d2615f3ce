/*
 * Builds a one-page document with the chart at the top and, below it, the figures, the line from
 * the identity and the closing notices.
 */
#include "statistics/grafico_impresso.h"

#include "output/impressora.h"
#include "output/molduras.h"
#include "statistics/desenho_do_grafico.h"

namespace orvalis {
namespace {

constexpr int kLinhasDoGrafico = 39;

} // namespace

Documento graficoImpresso(const Grafico& grafico, const QString& titulo, const Identidade& identidade) {
    Impressora impressora(identidade);
    // Captures the chart by value, so the drawing does not depend on the caller's object still
    // being there when it is painted.
    const auto pintar = [grafico](QPainter& pintor, const QRectF& area) { pintarGrafico(grafico, pintor, area); };
    impressora.anexar({.desenhos = {{QRectF({1, 1}, kTamanhoDoGrafico), pintar}}});
    // Moves the text start 39 line heights down, to leave the space above to the chart.
    impressora.y = kLinhasDoGrafico * impressora.alturaDaLinha();

    const QString regua(77, u'-');
    impressora.linhas({regua, " Estatísticas", regua, ""});
    for (const Figura& figura : grafico.figuras)
        impressora.linhas({' ' + figura.legenda + ' ' + figura.valor, ""});
    impressora.linhas({regua, "", ' ' + identidade.gerado(), ""});
    for (const char* aviso : {"Gráfico gerado pelo software Orvalis.", kLinhaDoProduto, kSiteDoProduto})
        impressora.linha(' ' + QString::fromUtf8(aviso));
    return std::move(impressora).concluir(titulo);
}

} // namespace orvalis
