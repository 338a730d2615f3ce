/*
 * Writes small grids through Saida into memory and compares the exact bytes, so that padding, line
 * ends and encoding all count. The tests go through tabela(), which hands gerado() the one call to
 * make between opening the output and concluding it.
 */
#include "output/saida.h"
#include "support/teste.h"

#include <QBuffer>

namespace orvalis {
namespace {

QByteArray gerado(Formato formato, const std::function<void(Saida&)>& escrever) {
    QBuffer destino;
    destino.open(QIODevice::WriteOnly);
    Saida saida(destino, formato);
    escrever(saida);
    // The bytes are read only after the output is concluded.
    saida.concluir();
    return destino.data();
}

QByteArray tabela(Formato formato, const Grade& grade) {
    return gerado(formato, [&](Saida& saida) { saida.tabela(grade); });
}

TEST(Exportacao, TextColumnsAreAsWideAsTheirLongestCellAndRowsStayOneLine) {
    const Grade grade =
        Grade::deTextos({{"Data"}, {"Valor"}, {""}}, {{"10/03/2026", "R$ 10,00", ""}, {"a\r\nção", "", ""}});
    // Columns are padded to 10, 8 and 0 letters plus a gap of two spaces, but the rule under the
    // empty column still gets one asterisk. The line break inside a cell becomes one space, and ç
    // and ã take one byte each.
    EXPECT_EQ(tabela(Formato::Texto, grade), "Data        Valor       \r\n"
                                             "**********  ********  *  \r\n"
                                             "10/03/2026  R$ 10,00    \r\n"
                                             "a \xE7\xE3o                   \r\n");
    // Columns without rows give no output at all, not even the titles.
    for (const Formato formato : {Formato::Texto, Formato::Html})
        EXPECT_EQ(tabela(formato, Grade::deTextos({{"Data"}})), "");
}

TEST(Exportacao, LongCellsAreCutAtTheirLimits) {
    const Grade grade = Grade::deTextos({{"A"}, {"B"}}, {{QString(36, 'x'), QString(10000, 'y')}});
    // The first column is cut at 35 letters, the others at 9999.
    EXPECT_EQ(tabela(Formato::Texto, grade), "A" + QByteArray(36, ' ') + "B" + QByteArray(10000, ' ') + "\r\n" +
                                                 QByteArray(35, '*') + "  " + QByteArray(9999, '*') + "  \r\n" +
                                                 QByteArray(35, 'x') + "  " + QByteArray(9999, 'y') + "  \r\n");
}

TEST(Exportacao, HtmlEscapesEveryValue) {
    // 東 is written as its decimal code, 0x6771 = 26481. Data cells end in a non-breaking space, so
    // an empty one still has content.
    EXPECT_EQ(tabela(Formato::Html, Grade::deTextos({{"P&D"}, {"B"}}, {{"<b>'東'", ""}})),
              "<table border='2' align='center'>\r\n\r\n<tr>\r\n<TH nowrap bgcolor='#FFFFCC'>P&amp;D</th>\r\n"
              "<TH nowrap bgcolor='#FFFFCC'>B</th>\r\n</tr>\r\n<tr>\r\n"
              "<td nowrap>&lt;b&gt;&#39;&#26481;&#39;&nbsp;</td>\r\n<td nowrap>&nbsp;</td>\r\n</tr>\r\n</table>\r\n");
}

} // namespace
} // namespace orvalis
