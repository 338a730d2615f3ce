#include <QString>
#include <gtest/gtest.h>

namespace {

// Two capital accented letters followed by sixteen plain ones, as in the headings of the reports.
TEST(ComparacaoUtf8, ATextEqualsItsLiteralAndOrdersAgainstItsNeighbours) {
    const char* const textos[] = {"DATA | DESCRIÇÃO DA DESPESA | DOC. | FORNECEDOR", "DESCRIÇÃO / PLANO DE CONTAS",
                                  "  FLUXO/PREVISÃO DE CAIXA", "xÇÃOxxxxxxxxxxxxxxxxxxxxxx"};
    for (const char* literal : textos) {
        const QString texto = QString::fromUtf8(literal);
        EXPECT_TRUE(texto == literal) << literal;
        EXPECT_FALSE(texto != literal) << literal;
        const QByteArray maior = QByteArray(literal) + '!';
        EXPECT_TRUE(texto < maior.constData() && texto != maior.constData()) << literal;
        const QByteArray menor = QByteArray(literal).chopped(1);
        EXPECT_TRUE(texto > menor.constData() && texto != menor.constData()) << literal;
    }
}

} // namespace
