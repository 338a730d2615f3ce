/*
 * Checks how amounts are read, written, added and rounded. `Dinheiro` holds a 64-bit count of
 * ten-thousandths and throws `Falha` rather than wrap around, while `Montante` takes sums beyond
 * that range. Texts are rounded to cents as they are read unless four decimals are asked for,
 * halves going away from zero.
 */
#include "core/montante.h"
#include "support/teste.h"

namespace orvalis {
namespace {

TEST(Dinheiro, ReadsAndWritesTheBrazilianForm) {
    // Each row is the text read, the full form and the plain form, which has no thousands marks
    // and no trailing zeros. "999,995" rounds up to 1.000,00, and "-0,004" rounds to zero and
    // loses its sign.
    const char* const casos[][3] = {
        {"1234,5", "1.234,50", "1234,5"},
        {"1.000.000", "1.000.000,00", "1000000"},
        {" R$ -1.234,56 ", "-1.234,56", "-1234,56"},
        {"-R$ 0,07", "-0,07", "-0,07"},
        {",5", "0,50", "0,5"},
        {"999,995", "1.000,00", "1000"},
        {"0,00499", "0,00", "0"},
        {"-0,004", "0,00", "0"},
        {"-2,675", "-2,68", "-2,68"},
        {"922.337.203.685.477,58", "922.337.203.685.477,58", "922337203685477,58"},
    };
    for (const auto& [lido, texto, simples] : casos) {
        const auto valor = Dinheiro::ler(lido);
        ASSERT_TRUE(valor) << lido;
        EXPECT_EQ(valor->texto(), QString::fromUtf8(texto));
        EXPECT_EQ(valor->textoSimples(), QString::fromUtf8(simples));
    }
    // The largest count is 9223372036854775807 ten-thousandths, or 922.337.203.685.477,5807. An
    // amount ending in ",58" therefore still fits, and one ending in ",59" does not.
    for (const char* ilegivel : {"", " ", ",", ".", "-", "R$", "1,2,3", "1 2", "12a", "1e3", "--1",
                                 "922.337.203.685.477,59", "99999999999999999999999"})
        EXPECT_FALSE(Dinheiro::ler(ilegivel)) << ilegivel;
}

TEST(Dinheiro, APointIsAThousandsMarkOnlyInAWholeGrouping) {
    const char* const lidos[][2] = {
        {"1.050", "1.050,00"},
        {"1.234.567,89", "1.234.567,89"},
        {"R$ 12.345", "12.345,00"},
        {"12.345.678", "12.345.678,00"},
        {"-1.000,5", "-1.000,50"},
        {"R$ -100.000", "-100.000,00"},
        {"0,500", "0,50"},
        {"1234,5", "1.234,50"},
        {"999.999.999.999,99", "999.999.999.999,99"},
    };
    for (const auto& [lido, texto] : lidos) {
        const auto valor = Dinheiro::ler(lido);
        ASSERT_TRUE(valor) << lido;
        EXPECT_EQ(valor->texto(), QString::fromUtf8(texto)) << lido;
    }
    // A grouping needs one to three digits without a leading zero, then groups of exactly three.
    // "10.50" is refused rather than taken for 1050 or 10,50; "0.500" fails on its zero and
    // "1234.567" on its first group.
    for (const char* ilegivel :
         {"10.50",    "0.99",        "3.14159",       "1.05",      "1.0500",    "1.234.56", "12.34.567",
          "1..000",   "1.000.",      "1.,50",         "1.000,5.0", "1,234.567", ". ",       "R$ 10.5",
          ".500",     "-.500",       "R$ .500,00",    "0.500",     "00.500",    "01.000",   "0.000",
          "1234.567", "1234.567,00", "12345.678.901", "-1234.567"})
        EXPECT_FALSE(Dinheiro::ler(ilegivel)) << ilegivel;
    EXPECT_EQ(Dinheiro::digitado("1.050"), reais("1050"));
    for (const QString& digitado : QStringList{"10.50", ".500", "0.500", "1234.567"}) {
        // `digitado` throws where `ler` gives an empty result. The `ADD_FAILURE` after the call
        // catches the case in which nothing is thrown.
        try {
            Dinheiro::digitado(digitado);
            ADD_FAILURE() << digitado.toStdString() << " was read";
        } catch (const Falha& falha) {
            EXPECT_EQ(falha.motivo(), '"' + digitado + "\" não é um valor válido.");
        }
    }
}

TEST(Dinheiro, SumsAreExactAndNeverWrapAround) {
    Dinheiro soma;
    // A hundred thousand additions of 0,10 would drift in binary floating point; whole units give
    // the exact sum.
    for (int i = 0; i < 100000; ++i)
        soma += reais("0,10");
    EXPECT_EQ(soma.emReais(), "R$ 10.000,00");

    // Close enough to the limit of about 922 trillion that doubling it, or taking three halves of
    // it, goes past.
    const Dinheiro enorme = reais("900.000.000.000.000");
    EXPECT_THROW(enorme + enorme, Falha);
    EXPECT_THROW(-enorme - enorme, Falha);
    EXPECT_THROW(enorme * 2, Falha);
    EXPECT_THROW(enorme.proporcao(3, 2), Falha);
    // A typed amount has a much lower ceiling than `ler`: one trillion is refused here, though it
    // would fit in the type.
    EXPECT_THROW(Dinheiro::digitado("1.000.000.000.000,00"), Falha);
}

TEST(Dinheiro, SumsBeyondSixtyFourBitsAreExactInTheBrazilianForm) {
    // The sum, 999.999.999.999.990,00, is already more than a `Dinheiro` can hold.
    Montante mil;
    for (int i = 0; i < 1000; ++i)
        mil += reais("999.999.999.999,99");
    EXPECT_EQ(mil.emReais(), "R$ 999.999.999.999.990,00");
    EXPECT_EQ((Montante() - mil).texto(), "-999.999.999.999.990,00");

    Montante enorme;
    for (int i = 0; i < 1'000'000; ++i)
        enorme -= Dinheiro::deUnidades(std::numeric_limits<qint64>::max());
    EXPECT_EQ(enorme.texto(), "-922.337.203.685.477.580.700,00");
    EXPECT_EQ(enorme.textoSimples(), "-922337203685477580700");
    // The second argument keeps four decimals in reading. The plain form shows them all, while the
    // full form rounds 0,0051 to 0,01.
    EXPECT_EQ((enorme - *Dinheiro::ler("0,0051", 4)).textoSimples(), "-922337203685477580700,0051");
    EXPECT_EQ((enorme - *Dinheiro::ler("0,0051", 4)).texto(), "-922.337.203.685.477.580.700,01");
    // A comparison cut down to 64 bits could get this wrong, since the left side is about a
    // million times larger in size.
    EXPECT_LT(enorme, Montante(Dinheiro::deUnidades(std::numeric_limits<qint64>::min())));

    const char* const arredondados[][2] = {{"-0,005", "-0,01"}, {"-0,0049", "0,00"}, {"12,345", "12,35"}};
    for (const auto& [lido, texto] : arredondados)
        EXPECT_EQ(Montante(*Dinheiro::ler(lido, 4)).texto(), QString::fromUtf8(texto)) << lido;
    EXPECT_EQ(mil.divididoPor(31).texto(), "32.258.064.516.128,71");
}

TEST(Dinheiro, ProportionsRoundOnceAwayFromZero) {
    EXPECT_EQ(reais("1060").proporcao(1, 3), reais("353,3333"));
    // The exact half is -0,00025, which goes away from zero to -0,0003.
    EXPECT_EQ(reais("-0,0005").proporcao(1, 2), reais("-0,0003"));
    // The product with 1000 is beyond 64 bits though the result fits, so the multiplication needs
    // a wider type. The sign may also come from the divisor.
    EXPECT_EQ(reais("900.000.000.000.000").proporcao(1000, -2000), reais("-450.000.000.000.000"));
    EXPECT_EQ(reais("-0,125").arredondadoACentavos(), reais("-0,13"));
}

} // namespace
} // namespace orvalis
