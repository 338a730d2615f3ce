#include <QString>
#include <gtest/gtest.h>

namespace {

// Qt 6.4 compares UTF-16 against UTF-8 wrongly after a capital Ã (U+00C3, whose UTF-16 unit equals the UTF-8 lead byte
// 0xC3) followed by about sixteen more characters. The build leaves out the operators that compare that way.
template <typename A, typename B>
concept Comparaveis = requires(const A& a, const B& b) {
    a == b;
};
static_assert(!Comparaveis<QString, const char*> && !Comparaveis<const char*, QString>);
static_assert(!Comparaveis<QString, QByteArray> && !Comparaveis<QByteArray, QString>);
static_assert(!Comparaveis<QLatin1StringView, const char*> && !Comparaveis<QLatin1StringView, QByteArray>);
static_assert(Comparaveis<QString, char[4]>);

/// Whether `texto` equals `outro` through each route by which the program compares texts, in both orders.
template <qsizetype N>
void conferir(const char16_t* texto, const char (&outro)[N], const char16_t* outro16, bool iguais) {
    const QString t = QString::fromUtf16(texto);
    ASSERT_EQ(QString::fromUtf8(outro), QStringView(outro16)) << outro;
    const QString porUtf8 = QString::fromUtf8(QByteArray(outro));
    const QByteArray latin1 = porUtf8.toLatin1();
    const bool rotas[] = {t == outro,
                          outro == t,
                          t == porUtf8,
                          t == QLatin1StringView(latin1),
                          QLatin1StringView(latin1) == t,
                          t == QStringView(outro16),
                          QStringView(t) == QStringView(outro16),
                          t == outro16,
                          outro16 == t,
                          !(t != outro),
                          !(t != QStringView(outro16))};
    for (std::size_t rota = 0; rota < std::size(rotas); ++rota)
        EXPECT_EQ(rotas[rota], iguais) << "route " << rota << ": " << t.toStdString() << " / " << outro;
}

TEST(ComparacaoUtf8, TextsWithCapitalATildeCompareRightThroughEveryRoute) {
    // At the start, in the middle and at the end, with sixteen or more characters after it but at the end.
    conferir(u"Ãbcdefghijklmnopq", "Ãbcdefghijklmnopq", u"Ãbcdefghijklmnopq", true);
    conferir(u"Ãbcdefghijklmnopq", "Ãbcdefghijklmnopr", u"Ãbcdefghijklmnopr", false);
    conferir(u"Ãbcdefghijklmnopq", "Âbcdefghijklmnopq", u"Âbcdefghijklmnopq", false);
    conferir(u"Ãbcdefghijklmnopq", "Ãbcdefghijklmnopqr", u"Ãbcdefghijklmnopqr", false);
    conferir(u"DESCRIÇÃO / PLANO DE CONTAS", "DESCRIÇÃO / PLANO DE CONTAS", u"DESCRIÇÃO / PLANO DE CONTAS", true);
    conferir(u"DESCRIÇÃO / PLANO DE CONTAS", "DESCRIÇÃO / PLANO DE CONTAs", u"DESCRIÇÃO / PLANO DE CONTAs", false);
    conferir(u"  FLUXO/PREVISÃO DE CAIXA - 2024", "  FLUXO/PREVISÃO DE CAIXA - 2024",
             u"  FLUXO/PREVISÃO DE CAIXA - 2024", true);
    conferir(u"SÃO JOÃO DO MERITI, 1234 - é", "SÃO JOÃO DO MERITI, 1234 - é", u"SÃO JOÃO DO MERITI, 1234 - é", true);
    conferir(u"SÃO JOÃO DO MERITI, 1234 - é", "SÃO JOÃO DO MERITI, 1234 - è", u"SÃO JOÃO DO MERITI, 1234 - è", false);
    conferir(u"0123456789abcdefghijklmnopqrstÃ", "0123456789abcdefghijklmnopqrstÃ", u"0123456789abcdefghijklmnopqrstÃ",
             true);
    conferir(u"0123456789abcdefghijklmnopqrstÃ", "0123456789abcdefghijklmnopqrstã", u"0123456789abcdefghijklmnopqrstã",
             false);
}

} // namespace
