/*
 * Drives the status bar widget through its public face: caption and properties, the pixels it
 * paints, and the mouse input it keeps from its parent. The first test takes one image as a
 * reference and compares later painting with it; the second counts what leaks through to a host
 * widget.
 */
#include "statusbar/tarvikxpsb.h"
#include "support/teste.h"

#include <QTest>

namespace {

TEST(TarvikXpSB, CaptionGainsABlankAndKeptPropertiesChangeNothing) {
    xp::TarvikXpSB barra;
    EXPECT_EQ(barra.Caption(), " StatusBar");
    // Reading the property and writing it back is not neutral: the caption comes out one leading
    // blank longer.
    barra.setProperty("Caption", barra.property("Caption"));
    EXPECT_EQ(barra.Caption(), "  StatusBar");

    // The 70 asked for is not kept: the grabbed image is still 26 high.
    barra.resize(300, 70);
    const QImage antes = barra.grab().toImage();
    EXPECT_EQ(antes.height(), 26);
    EXPECT_EQ(antes.pixelColor(200, 2), QColor(0x8A8B8F));
    EXPECT_EQ(antes.pixelColor(296, 12), QColor(0xB8B4A3));

    EXPECT_EQ(barra.property("Enabled"), false);
    for (const char* propriedade :
         {"BackColor", "ForeColor", "Enabled", "BackStyle", "BorderStyle", "Alignment", "Image"}) {
        // Qt returns true here for a declared property and false for a dynamic one, so a misspelt
        // name fails.
        EXPECT_TRUE(barra.setProperty(propriedade, 1)) << propriedade;
        EXPECT_EQ(barra.property(propriedade).toInt(), 1) << propriedade;
    }
    EXPECT_EQ(barra.grab().toImage(), antes);

    barra.setCaption("Seja bem vindo ao software   -   terça-feira, 10 de março de 2026");
    barra.resize(600, 26);
    orvalis::Bancada::fotografar(barra, "statusbar");
}

/// Counts what reaches it.
class Anfitriao : public QWidget {
public:
    int cliques = 0;
    int menus = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++cliques; }
    void mouseDoubleClickEvent(QMouseEvent*) override { ++cliques; }
    void contextMenuEvent(QContextMenuEvent*) override { ++menus; }
};

TEST(TarvikXpSB, ClicksOnTheBarReachTheHostAsNothing) {
    Anfitriao anfitriao;
    auto* barra = new xp::TarvikXpSB(" StatusBar", &anfitriao);
    anfitriao.resize(300, 100);
    barra->setGeometry(0, 74, 300, 26);
    anfitriao.show();
    for (const Qt::MouseButton botao : {Qt::LeftButton, Qt::RightButton}) {
        QTest::mouseClick(barra, botao, {}, {290, 20});
        QTest::mouseDClick(barra, botao, {}, {40, 10});
    }
    // A right click sent by QTest is a different event from the menu request, which Qt also offers
    // to the parent when ignored.
    QContextMenuEvent menu(QContextMenuEvent::Mouse, {40, 10}, barra->mapToGlobal(QPoint(40, 10)));
    QCoreApplication::sendEvent(barra, &menu);
    EXPECT_EQ(anfitriao.cliques + anfitriao.menus, 0);

    // Control case: above the bar, which starts at y = 74, the host does count, so the zero before
    // means something.
    QTest::mouseClick(&anfitriao, Qt::LeftButton, {}, {40, 10});
    EXPECT_EQ(anfitriao.cliques, 1);
}

} // namespace
