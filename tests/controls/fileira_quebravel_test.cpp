#include "controls/controles.h"
#include "support/teste.h"

namespace orvalis {
namespace {

QWidget* peca(int menor, int maior = QWIDGETSIZE_MAX) {
    auto* widget = new QWidget;
    widget->setMinimumSize(menor, 20);
    widget->setMaximumSize(maior, 20);
    widget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return widget;
}

/// Lays the row out at that width, as its window would.
void arrumar(QLayout& fileira, int largura) {
    fileira.setGeometry(QRect(0, 0, largura, fileira.heightForWidth(largura)));
}

TEST(FileiraQuebravel, ItemsGoOnToANewLineRatherThanBeSqueezedAndNoneOverlaps) {
    QWidget janela;
    QWidget* a = peca(100);
    QWidget* b = peca(120);
    QWidget* c = peca(80);
    FileiraQuebravel* fileira = fileiraQuebravel({a, b, kMola, c});
    janela.setLayout(fileira);

    arrumar(*fileira, 500);
    EXPECT_EQ(fileira->heightForWidth(500), 20);
    EXPECT_EQ(a->geometry(), QRect(0, 0, 100, 20));
    EXPECT_EQ(b->geometry(), QRect(108, 0, 120, 20));
    // The spring takes the spare room, so the last item ends at the edge.
    EXPECT_EQ(c->geometry(), QRect(420, 0, 80, 20));

    // One pixel less than the three need: the last goes to a line of its own, at the left; the spring is gone.
    arrumar(*fileira, 315);
    EXPECT_EQ(fileira->heightForWidth(315), 48);
    EXPECT_EQ(c->geometry(), QRect(0, 28, 80, 20));
    EXPECT_EQ(fileira->minimumSize(), QSize(120, 20));

    for (int largura = 120; largura <= 500; ++largura) {
        SCOPED_TRACE(largura);
        arrumar(*fileira, largura);
        for (const QWidget* um : {a, b, c}) {
            EXPECT_GE(um->width(), um->minimumWidth());
            EXPECT_LE(um->geometry().right(), largura - 1);
            for (const QWidget* outro : {a, b, c})
                EXPECT_TRUE(um == outro || !um->geometry().intersects(outro->geometry()));
        }
    }
}

TEST(FileiraQuebravel, ItemsWithAWeightShareTheSpareRoomUpToTheirLargestSize) {
    QWidget janela;
    QWidget* a = peca(100, 300);
    QWidget* b = peca(100, 150);
    QWidget* c = peca(50);
    FileiraQuebravel* fileira = fileiraQuebravel({estica(a), estica(b), c});
    janela.setLayout(fileira);

    arrumar(*fileira, 316);
    EXPECT_EQ(a->width(), 125);
    EXPECT_EQ(b->width(), 125);
    EXPECT_EQ(c->width(), 50);

    // Once the second is at its largest, the first takes the rest; beyond both, the room stays at the end.
    arrumar(*fileira, 516);
    EXPECT_EQ(a->width(), 300);
    EXPECT_EQ(b->width(), 150);
    arrumar(*fileira, 900);
    EXPECT_EQ(a->width(), 300);
    EXPECT_EQ(c->geometry().left(), 300 + 8 + 150 + 8);
}

} // namespace
} // namespace orvalis
