#include "statusbar/tarvikxpsb.h"
#include "support/teste.h"

namespace {

TEST(TarvikXpSB, CaptionGainsABlankAndKeptPropertiesChangeNothing) {
    xp::TarvikXpSB barra;
    EXPECT_EQ(barra.Caption(), " StatusBar");
    barra.setProperty("Caption", barra.property("Caption"));
    EXPECT_EQ(barra.Caption(), "  StatusBar");

    barra.resize(300, 70);
    const QImage antes = barra.grab().toImage();
    EXPECT_EQ(antes.height(), 26);
    EXPECT_EQ(antes.pixelColor(200, 2), QColor(0x8A8B8F));
    EXPECT_EQ(antes.pixelColor(296, 12), QColor(0xB8B4A3));

    EXPECT_EQ(barra.property("Enabled"), false);
    for (const char* propriedade :
         {"BackColor", "ForeColor", "Enabled", "BackStyle", "BorderStyle", "Alignment", "Image"}) {
        EXPECT_TRUE(barra.setProperty(propriedade, 1)) << propriedade;
        EXPECT_EQ(barra.property(propriedade).toInt(), 1) << propriedade;
    }
    EXPECT_EQ(barra.grab().toImage(), antes);

    barra.setCaption("Seja bem vindo ao software   -   terça-feira, 10 de março de 2026");
    barra.resize(600, 26);
    orvalis::Bancada::fotografar(barra, "statusbar");
}

} // namespace
