/*
 * Tests the chart window itself: its bars, figures and axis, the printed page and the copy on the
 * clipboard. A chart comes either from a menu command on stored rows, as in
 * `desenharDespesasDeHoje`, or ready-made through `mostrarGrafico`, which needs no rows at all.
 * `marcas` reads the axis back out of the drawn scene. Printed pages are collected in `impressos`,
 * so their text and drawing can be compared after the window has gone.
 */
#include "apoio.h"
#include "platform/arquivo.h"
#include "statistics/frmgrafico.h"

#include <QClipboard>
#include <QDir>
#include <QGraphicsTextItem>
#include <QGuiApplication>

namespace orvalis {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class Graficos : public TesteDeEstatistica {
protected:
    // One concluded payable of R$ 100,00 and two pending ones, 10,00 + 5,50 = R$ 15,50, make R$
    // 115,50 in three entries. The expected bars, figures and printed lines depend on these
    // amounts.
    void desenharDespesasDeHoje() {
        gravar(Tabela::Pagar, "100,00", kConcluido);
        gravar(Tabela::Pagar, "10,00");
        gravar(Tabela::Pagar, "5,50");
        pedir(gradiapagar);
    }

    /// The numbers drawn left of the bars, from the bottom. Whatever the chart writes must lie inside it, and the
    /// labels of the bars must not touch one another.
    QStringList marcas() {
        // Scene coordinates grow downwards, so the negated top sorts the labels from the lowest to
        // the highest.
        std::map<double, QString> porAltura;
        std::vector<QRectF> dasBarras;
        for (QGraphicsItem* item : grafico()->scene()->items()) {
            // Neither of these Qt classes derives from the other, so at most one of the two casts
            // succeeds.
            auto* rotulo = dynamic_cast<QGraphicsTextItem*>(item);
            auto* daBarra = dynamic_cast<QGraphicsSimpleTextItem*>(item);
            if (!item->isVisible() || !(rotulo || daBarra))
                continue;
            const QRectF lugar = item->sceneBoundingRect();
            EXPECT_TRUE(grafico()->geometry().contains(lugar))
                << (rotulo ? rotulo->toPlainText() : daBarra->text()).toStdString();
            if (daBarra) {
                for (const QRectF& outro : dasBarras)
                    EXPECT_FALSE(outro.intersects(lugar)) << daBarra->text().toStdString();
                dasBarras.push_back(lugar);
            }
            // Other text in the chart can be of the same class, so a tick label is told by its
            // place: it ends left of the plot area.
            if (rotulo && !rotulo->toPlainText().isEmpty() && lugar.right() <= grafico()->plotArea().left())
                porAltura[-lugar.top()] = rotulo->toPlainText();
        }
        QStringList textos;
        for (const auto& [altura, texto] : porAltura)
            textos << texto;
        return textos;
    }
};

TEST_F(Graficos, TheBarsAreCountsAndTheAmountsStandBesideThem) {
    desenharDespesasDeHoje();
    EXPECT_THAT(barras(), ElementsAre(u"Total=3", u"Pendente=2", u"Concluído=1"));
    EXPECT_THAT(valores(),
                ElementsAre(u"3 cadastros", u"R$ 115,50", u"R$ 100,00", u"1 cadastros", u"R$ 15,50", u"2 cadastros"));
    fotografar("frmgrafico");
    clicar("cmdsair");
    EXPECT_FALSE(aberta("frmgrafico"));
}

TEST_F(Graficos, TheAxisHasRoundBrazilianTicksForAnyValues) {
    // Integer division splits the count without losing any: 40000 gives 26667 and 13333, and 1
    // gives 1 and 0.
    const auto contagem = [](int quantos) {
        return graficoDeEstatus("Contagem", Tabela::Pagar, {{quantos}, {quantos - quantos / 3}, {quantos / 3}});
    };
    const auto somas = [](const QString& despesas, const QString& receitas) {
        return graficoDeDespesasEReceitas(reais(despesas), reais(receitas));
    };
    // The sum of both sides is a bar too and can set the range: 623.456.789,12 + 987.654.321,98 is
    // about 1.6 billion, so the ticks go up to 2 billion. A bar that ends on a tick gets another
    // one beyond it, as 40000 does with 50.000. Cents stand on all ticks of an axis or on none:
    // steps of R$ 0,20 show them, steps of R$ 1 don't.
    const std::pair<Grafico, QString> casos[] = {
        {contagem(0), "0|1|2|3|4|5"},
        {contagem(1), "0|1|2"},
        {contagem(40000), "0|10.000|20.000|30.000|40.000|50.000"},
        {somas("0", "0"), "R$ 0|R$ 1|R$ 2|R$ 3|R$ 4|R$ 5"},
        {somas("-0,01", "0"), "-R$ 0,02|-R$ 0,01|R$ 0,00|R$ 0,01"},
        {somas("0,99", "0"), "R$ 0,00|R$ 0,20|R$ 0,40|R$ 0,60|R$ 0,80|R$ 1,00|R$ 1,20"},
        {somas("-1.500", "500"), "-R$ 2.000|-R$ 1.500|-R$ 1.000|-R$ 500|R$ 0|R$ 500|R$ 1.000"},
        {somas("-0,25", "0,10"), "-R$ 0,30|-R$ 0,20|-R$ 0,10|R$ 0,00|R$ 0,10|R$ 0,20"},
        {somas("623.456.789,12", "987.654.321,98"),
         "R$ 0|R$ 500.000.000|R$ 1.000.000.000|R$ 1.500.000.000|R$ 2.000.000.000"},
        {somas("-99.999.999.999.999,99", "88.888.888.888.888,88"),
         "-R$ 150.000.000.000.000|-R$ 100.000.000.000.000|-R$ 50.000.000.000.000|R$ 0|R$ 50.000.000.000.000|"
         "R$ 100.000.000.000.000|R$ 150.000.000.000.000"},
    };
    for (int numero = 0; const auto& [desenho, esperadas] : casos) {
        mostrarGrafico(ctx, "Gráfico", desenho);
        fotografar("frmgrafico", QString("eixo-%1").arg(++numero));
        EXPECT_EQ(marcas().join('|'), esperadas);
    }
}

TEST_F(Graficos, ThePrintOutlivesItsWindowAndLeavesThePictureOnTheClipboard) {
    desenharDespesasDeHoje();
    // With text there beforehand, the clipboard would give a null image below if printing left it
    // alone.
    QGuiApplication::clipboard()->setText("antes");
    clicar("cmdimprimir");
    // The window is closed before anything is checked, because the printed page must not depend on
    // it.
    clicar("cmdsair");

    ASSERT_EQ(impressos.size(), 1);
    EXPECT_EQ(impressos[0].paginas, 1);
    const QString regua(77, '-');
    EXPECT_EQ(linhasDaPagina(impressos[0]).first(11),
              (QStringList{regua, " Estatísticas", regua, " Total de despesas cadastradas: 3 cadastros",
                           " Total de despesas: R$ 115,50", " Total de despesas pagas: R$ 100,00",
                           " Qtd de despesas pagas cadastradas: 1 cadastros", " Total de despesas pendentes: R$ 15,50",
                           " Qtd de despesas pendentes cadastradas: 2 cadastros", regua,
                           " Gerado terça-feira, 10 de março de 2026 às 14:05:09"}));
    // The chart has to reach the PDF as drawing commands, not as a picture made of pixels.
    EXPECT_FALSE(lerArquivo(ctx.pastas.impressao + "/0001.pdf").contains("/Subtype /Image"));
    fotografar(impressos[0], "grafico-impresso");

    const QImage copiada = QGuiApplication::clipboard()->image();
    ASSERT_FALSE(copiada.isNull());
    // An exact comparison needs equal conditions: the size and pixel format of the copy, a white
    // ground and antialiasing.
    QImage redesenhada(copiada.size(), copiada.format());
    redesenhada.fill(Qt::white);
    QPainter pintor(&redesenhada);
    pintor.setRenderHint(QPainter::Antialiasing);
    impressos[0].pagina(0).desenhos.at(0).pintar(pintor, redesenhada.rect());
    // Two blank pictures would be equal as well, so some colour must prove that the drawing left a
    // mark.
    EXPECT_FALSE(redesenhada.allGray());
    EXPECT_EQ(redesenhada, copiada);
}

TEST_F(Graficos, HiddenFiguresAreNotPrintedAndComeBackWithTheNextChart) {
    // This chart has fewer figures than the one by status and hides the rest. The difference is
    // revenues less expenses: 500 - 1.000 = -500.
    mostrarGrafico(ctx, "Gráfico", graficoDeDespesasEReceitas(reais("1.000"), reais("500")));
    clicar("cmdimprimir");
    const QStringList linhas = linhasDaPagina(impressos.at(0));
    EXPECT_THAT(linhas, Contains(u" Diferença entre despesas x receitas -R$ 500,00"));
    EXPECT_THAT(linhas, Not(Contains(Contem("pendentes"))));

    // The chart by status needs all six figures, so those hidden before must be made visible
    // again.
    desenharDespesasDeHoje();
    EXPECT_EQ(valores().size(), 6);
    EXPECT_TRUE(achar("lbl6")->isVisible());
    EXPECT_THAT(barras(), Contains(u"Pendente=2"));
}

TEST_F(Graficos, AFailedPrintIsReported) {
    desenharDespesasDeHoje();
    QDir(ctx.pastas.impressao).removeRecursively();
    // A plain file under the folder's name blocks printing even if a missing folder would be
    // created on demand.
    gravarArquivo(ctx.pastas.impressao, "a file in the folder's place");
    clicar("cmdimprimir");
    EXPECT_THAT(mensagem().texto, Contem("Ocorreu um erro ao tentar imprimir"));
    EXPECT_TRUE(impressos.isEmpty());
}

} // namespace
} // namespace orvalis
