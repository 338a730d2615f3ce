/*
 * Turns a Grafico into a QChart with one bar for each value and paints it through any QPainter or
 * into an image. montarGrafico reads one scale for both the value axis and the bars' texts, so
 * that the two agree on where a height lies. pintarGrafico lays the chart out at a fixed pixel
 * size and lets the scene scale the result to the target, and imagemDoGrafico goes through it as
 * well.
 */
#include "statistics/desenho_do_grafico.h"

#include "controls/tema.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QCategoryAxis>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QPainter>
#include <QStackedBarSeries>
#include <algorithm>

namespace orvalis {
namespace {

constexpr QSize kEmPixels{pixels(kTamanhoDoGrafico.width()), pixels(kTamanhoDoGrafico.height())};
constexpr QColor kCinzaDoTexto{0x55, 0x5E, 0x69};
constexpr QColor kCinzaDaGrade{0xE3, 0xE7, 0xEC};
/// Pixels kept free between the labels of two bars.
constexpr double kEntreRotulos = 8;

/// Sized in pixels and unhinted, so that the text scales with the drawing on any device.
QFont fonteDe(int altura, QFont::Weight peso = QFont::Normal) {
    QFont fonte;
    fonte.setPixelSize(altura);
    fonte.setWeight(peso);
    fonte.setHintingPreference(QFont::PreferNoHinting);
    return fonte;
}

/// A set has one colour, so each bar is a set of its own that is zero in the other bars' places.
QAbstractBarSeries* serieDe(const Grafico& grafico) {
    // Heights 5, -2 and 7 become the sets (5, 0, 0), (0, -2, 0) and (0, 0, 7). Stacked, each bar
    // has its place to itself; side by side, the zeros would take two thirds of it.
    auto* serie = new QStackedBarSeries;
    serie->setBarWidth(0.6);
    for (const Grafico::Barra& barra : grafico.barras) {
        auto* conjunto = new QBarSet(barra.rotulo);
        // Addresses are compared, not contents, so that bars of equal height still keep a place
        // each.
        for (const Grafico::Barra& lugar : grafico.barras)
            conjunto->append(&lugar == &barra ? barra.altura : 0);
        conjunto->setColor(barra.cor);
        conjunto->setPen(QPen(Qt::transparent));
        serie->append(conjunto);
    }
    return serie;
}

QAbstractAxis* eixoDosRotulos(const Grafico& grafico) {
    auto* eixo = new QBarCategoryAxis;
    for (const Grafico::Barra& barra : grafico.barras)
        eixo->append(barra.rotulo);
    eixo->setGridLineVisible(false);
    eixo->setLabelsFont(fonteDe(13, QFont::Bold));
    eixo->setTitleText("Orvalis - Gráfico simples");
    eixo->setTitleFont(fonteDe(11));
    eixo->setTitleBrush(kCinzaDoTexto);
    return eixo;
}

// The scale must hold at least one mark and run upwards: its ends give the range, and
// QCategoryAxis drops a mark that is not above the one before.
QAbstractAxis* eixoDosValores(const std::vector<Marca>& escala) {
    auto* eixo = new QCategoryAxis;
    eixo->setRange(escala.front().altura, escala.back().altura);
    eixo->setStartValue(escala.front().altura);
    eixo->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    for (const Marca& marca : escala)
        eixo->append(marca.texto, marca.altura);
    eixo->setLabelsFont(fonteDe(12));
    eixo->setLabelsBrush(kCinzaDoTexto);
    eixo->setGridLineColor(kCinzaDaGrade);
    return eixo;
}

/// The series' own labels round to a few digits; these carry the exact text, at the free end of each bar.
void rotularBarras(QChart* desenho, const Grafico& grafico, const std::vector<Marca>& escala) {
    const double topo = escala.back().altura;
    const double quantas = grafico.barras.size();
    double centro = 0.5;
    for (const Grafico::Barra& barra : grafico.barras) {
        auto* texto = new QGraphicsSimpleTextItem(barra.texto, desenho);
        texto->setFont(fonteDe(13, QFont::Bold));
        texto->setZValue(100);
        // The bar's free end as shares of the plot area. With two bars on a scale from 0 to 100, a
        // first bar of 40 gives x = 0.5 / 2 = 0.25 and y = (100 - 40) / 100 = 0.6, counted from
        // the top.
        const QPointF ponta(centro++ / quantas, (topo - barra.altura) / (topo - escala.front().altura));
        // The lambda keeps copies, even of barra, so the chart may outlive the Grafico.
        QObject::connect(desenho, &QChart::plotAreaChanged, desenho, [=](const QRectF& area) {
            // A label wider than its bar's share of the width would run into its neighbour or past the edge.
            const double vaga = area.width() / quantas - kEntreRotulos;
            // In an area 400 wide with four bars, the room is 100 - 8 = 92, and a text 115 wide
            // shrinks to 0.8. Shorter texts are never enlarged.
            texto->setScale(std::min(1.0, vaga / texto->boundingRect().width()));
            const QSizeF tamanho = texto->boundingRect().size() * texto->scale();
            const QPointF recuo(-tamanho.width() / 2, barra.altura < 0 ? 3 : -3 - tamanho.height());
            texto->setPos(area.topLeft() + QPointF(ponta.x() * area.width(), ponta.y() * area.height()) + recuo);
        });
    }
}

} // namespace

std::unique_ptr<QChart> montarGrafico(const Grafico& grafico) {
    auto desenho = std::make_unique<QChart>();
    desenho->setBackgroundVisible(false);
    desenho->layout()->setContentsMargins(0, 0, 0, 0);
    desenho->setMargins({4, 4, 8, 4});
    desenho->legend()->hide();
    desenho->setTitle(grafico.titulo);
    desenho->setTitleFont(fonteDe(17, QFont::Bold));
    desenho->setTitleBrush(kAzul);

    const std::vector<Marca> escala = escalaDe(grafico);
    rotularBarras(desenho.get(), grafico, escala);
    QAbstractBarSeries* serie = serieDe(grafico);
    // The series and each axis must belong to the chart before attachAxis can join them; the chart
    // then owns them.
    desenho->addSeries(serie);
    const auto anexar = [&](QAbstractAxis* eixo, Qt::Alignment lado) {
        eixo->setTruncateLabels(false);
        eixo->setLinePenColor(kCinzaDaBorda);
        desenho->addAxis(eixo, lado);
        serie->attachAxis(eixo);
    };
    anexar(eixoDosRotulos(grafico), Qt::AlignBottom);
    anexar(eixoDosValores(escala), Qt::AlignLeft);
    return desenho;
}

void pintarGrafico(const Grafico& grafico, QPainter& pintor, const QRectF& area) {
    QGraphicsScene cena;
    // The scene takes the chart over in addItem and deletes it on return.
    QChart* desenho = montarGrafico(grafico).release();
    cena.addItem(desenho);
    desenho->resize(kEmPixels);
    // No event loop runs before the render, so the layout is forced here; it also sets the plot
    // area that places the bars' texts.
    desenho->layout()->activate();
    cena.render(&pintor, area, desenho->geometry());
}

QImage imagemDoGrafico(const Grafico& grafico) {
    QImage imagem(kEmPixels * 2, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, and the chart paints no background of its own.
    imagem.fill(Qt::white);
    QPainter pintor(&imagem);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintarGrafico(grafico, pintor, imagem.rect());
    pintor.end();
    return imagem;
}

} // namespace orvalis
