/*
 * Tests the receipt window, from filling it with an entry or opening it blank to the printed page.
 * Most checks compare the five boxes as one list from campos, or read the paper back: the first
 * test through its recorded lines, the amount tests through the text extracted from the PDF.
 */
#include "livro.h"
#include "support/impresso.h"

#include <QClipboard>

namespace orvalis {
namespace {

class Recibos : public TesteDeLancamentos {
protected:
    qint64 lancarPara(const Lado& lado, const QString& parte) {
        // The entry is dated January 2025, so the 10/03/2026 expected in the receipt cannot have
        // come from it.
        return lancar(lado, {.data = {2025, 1, 2}, .valor = reais("1234,5"), .descricao = "Aluguel", .parte = parte});
    }
    /// The amount line of the latest print-out, as an independent reader finds it in the PDF.
    QString valorImpresso() {
        QStringList linhas = pdftotext({"-layout", ultimoPdf(ctx.pastas.impressao)}).split('\n');
        for (QString& linha : linhas)
            linha = linha.trimmed();
        // The amount is printed on the line below its label. The lines are trimmed first, because
        // the layout option keeps the indentation and the label would not match.
        const qsizetype rotulo = linhas.indexOf("Valor:");
        return rotulo < 0 ? QString() : linhas.value(rotulo + 1);
    }
    QStringList campos() {
        return {texto("txtpagamento"), texto("txtrecibo"), texto("txtreferente"), texto("txtvalor"), texto("txtdata")};
    }
};

TEST_F(Recibos, PrintsTheEditedBoxesFromTheKeyboard) {
    abrirRecibo(ctx, kReceber, lancarPara(kReceber, "Ana Souza"));
    // On the receivable side the entry's party goes in the second box and the placeholder in the
    // first; a payable entry has them the other way round and shows its amount without R$.
    EXPECT_EQ(campos(), (QStringList{"Seu nome e ou empresa", "Ana Souza", "Aluguel", "R$ 1.234,50", "10/03/2026"}));
    fotografar("frmrecibo");
    // The Enters after the name are enough to reach the end of the form and print, with no click.
    digitar("txtpagamento", "Oficina Lima\n\n\n\n");
    ASSERT_EQ(impressos.size(), 1);
    fotografar(impressos[0], "recibo");
    QStringList linhas = linhasDaPagina(impressos[0]);
    // Blank lines and drawn rules are removed, so the positions checked below count lines of text
    // only.
    linhas.removeIf([](const QString& linha) { return linha.trimmed().isEmpty() || linha.contains("___"); });
    EXPECT_EQ(linhas.mid(0, 11), (QStringList{" Recibo de contas a receber", "  Pagamento para:", "     Oficina Lima",
                                              "  Recibo de:", "     Ana Souza", "  Referênte a:", "     Aluguel",
                                              "  Valor:", "     R$ 1.234,50", "  Data:", "     10/03/2026"}));
    EXPECT_THAT(linhas.value(11), Contem(QString(60, ' ') + "Assinatura"));
    EXPECT_EQ(linhas.value(12), "Gerado terça-feira, 10 de março de 2026 às 14:05:09");
    EXPECT_EQ(percorrer("\t", 3), (QStringList{"cmdimprimir", "txtdata", "txtvalor", "txtpagamento"}));
}

TEST_F(Recibos, NeverKeepsAnEarlierEntryUnderAnotherRequest) {
    // No entry has this code, so the call reports failure and opens no window.
    EXPECT_FALSE(abrirRecibo(ctx, kPagar, 99));
    EXPECT_FALSE(aberta("frmrecibo"));
    abrirRecibo(ctx, kPagar, lancarPara(kPagar, "Imobiliária"));
    EXPECT_EQ(campos(), (QStringList{"Imobiliária", "Seu nome e ou empresa", "Aluguel", "1.234,50", "10/03/2026"}));

    // The window still shows the payable entry at this point; the blank request must clear all
    // five boxes and change the title's side.
    abrirReciboEmBranco(ctx, kReceber);
    EXPECT_EQ(texto("frmrecibo"), "Recibo de contas a receber");
    EXPECT_EQ(campos().join(""), "");
    // After a Tab out of the empty amount box, the next blank receipt shows R$ 0,00.
    digitar("txtvalor", "\t");
    abrirReciboEmBranco(ctx, kReceber);
    EXPECT_EQ(texto("txtvalor"), "R$ 0,00");
}

TEST_F(Recibos, PrintsAnAmountInTheProgramsFormOrRefusesIt) {
    abrirRecibo(ctx, kPagar, lancarPara(kPagar, "Imobiliária"));
    // An empty box or a lone comma prints as zero. A point must separate thousands properly:
    // "1.050" passes, but ".500" has no digit before it and "1234.567" has four. A null impresso
    // marks a refusal.
    const struct {
        const char *digitado, *impresso;
    } casos[] = {
        {"1234,5", "R$ 1.234,50"},
        {"1.050", "R$ 1.050,00"},
        {"", "R$ 0,00"},
        {",", "R$ 0,00"},
        {".500", nullptr},
        {"1234.567", nullptr},
        {"9999999999999999,99", nullptr},
    };
    for (const auto& [digitado, impresso] : casos) {
        // Counted before the click, so a pass proves exactly one new print-out, or none when the
        // amount is refused.
        const qsizetype antes = impressos.size();
        digitar("txtvalor", QString::fromUtf8(digitado));
        clicar("cmdimprimir");
        if (impresso) {
            ASSERT_EQ(impressos.size(), antes + 1) << digitado;
            EXPECT_EQ(valorImpresso(), QString::fromUtf8(impresso)) << digitado;
        } else {
            esperarErro('"' + QString::fromUtf8(digitado) + "\" não é um valor válido.");
            EXPECT_EQ(impressos.size(), antes) << digitado;
        }
    }

    // A pasted sign is refused as a typed one is: the amount stays as it was.
    digitar("txtvalor", "7");
    QGuiApplication::clipboard()->setText("-5");
    focar("txtvalor");
    // With the 7 selected, an accepted paste would replace it and print 5 or -5 instead.
    teclar(Qt::Key_A, Qt::ControlModifier);
    teclar(Qt::Key_V, Qt::ControlModifier);
    clicar("cmdimprimir");
    EXPECT_EQ(valorImpresso(), "R$ 7,00");
    fotografar(impressos.last(), "recibo-valor");
}

} // namespace
} // namespace orvalis
