/*
 * Covers the window that stores a series of instalments from one form. Preencher opens it with a
 * start date of 31 January, so stepping by months meets a short month at once. The tests then
 * check the rows written, how loosely typed numbers are read, the key order, and that a refused,
 * failed or cancelled series leaves no row behind.
 */
#include "livro.h"

namespace orvalis {
namespace {

class Parcelas : public TesteDeLancamentos {
protected:
    void preencher(const Lado& lado, const QString& parcelas) {
        abrirParcelas(ctx, lado);
        digitar("txtdata", "31012026");
        digitar("txtnparcelas", parcelas);
        digitar("txtvalor", "1200");
    }
};

TEST_F(Parcelas, EveryRowCarriesTheFullAmountAndItsNumber) {
    // With no account to choose, the origin is stored empty, not as the "-" that the add window
    // writes.
    banco().executar("DELETE FROM banco");
    // Only the leading number counts: "02 parcelas" gives two rows, numbered of 2.
    preencher(kReceber, "02 parcelas");
    digitar("txtinfo", " entrada");
    focar("txtvalor");
    fotografar("frmmultiplos");
    // Replaces the 1200 from preencher. Both rows carry the full 1.500,00, as the amount is not
    // divided.
    digitar("txtvalor", "1500");
    teclar(Qt::Key_I, Qt::AltModifier);
    EXPECT_EQ(gravados(kReceber),
              (QStringList{"Pendente||Ana|2026/01/31|Serviços| |entrada  - Parcela 1 de 2|1.500,00|2026/02/28|R$",
                           "Pendente||Ana|2026/01/31|Serviços| |entrada  - Parcela 2 de 2|1.500,00|2026/03/28|R$"}));
    EXPECT_FALSE(aberta("frmmultiplos"));
    EXPECT_EQ(noticias, QStringList{"gravado receber"});
}

TEST_F(Parcelas, DueDatesStepByMonthsOrByDays) {
    // By months, 31 January goes to 02/28 and then stays on the 28th, since each date follows from
    // the one before; with the box ticked the series starts on 01/31 itself. By days the tick
    // makes no difference: 30 days on is 03/02. In numbers a comma ends the reading and a point is
    // decimal, so "2,5" is 2 but "2.50" is 2,5, which still writes two rows. Inner blanks are
    // skipped: "1 0" is 10 days.
    const struct {
        const char *parcelas, *dias;
        bool desdeOInicio;
        const char *vencimentos, *ultimaNota;
    } casos[] = {
        {"4", nullptr, false, "02/28 03/28 04/28 05/28", "  - Parcela 4 de 4"},
        {"4", nullptr, true, "01/31 02/28 03/28 04/28", "  - Parcela 4 de 4"},
        {"4", "30", true, "03/02 04/01 05/01 05/31", "  - Parcela 4 de 4"},
        {"2,5", "1.5", false, "02/01 02/03", "  - Parcela 2 de 2"},
        {"2.50", "1 0", false, "02/10 02/20", "  - Parcela 2 de 2,5"},
    };
    for (const auto& caso : casos) {
        banco().executar("DELETE FROM pagar");
        preencher(kPagar, QString::fromUtf8(caso.parcelas));
        marcar("chkDataInicial", caso.desdeOInicio);
        if (caso.dias) {
            marcar("optperiodo");
            digitar("txtdiasparcelas", QString::fromUtf8(caso.dias));
        }
        clicar("cmdinserir");
        EXPECT_EQ(sql("SELECT substr(vencimento, 6) FROM pagar ORDER BY código").join(' '),
                  QString::fromUtf8(caso.vencimentos));
        // Descending order puts the last instalment first.
        EXPECT_EQ(sql("SELECT informacoes FROM pagar ORDER BY código DESC").value(0),
                  QString::fromUtf8(caso.ultimaNota));
        // Takes the news and empties the list in one step, so the next case starts clean.
        EXPECT_EQ(std::exchange(noticias, {}), (QStringList{"gravado pagar", "aba pagar"}));
    }
}

TEST_F(Parcelas, KeysSkipWhatTheChosenStepDoesNotUse) {
    abrirParcelas(ctx, kPagar);
    EXPECT_EQ(percorrer("\n", 1), (QStringList{"cboorigem", "cboorigem"}));
    teclar(Qt::Key_Backtab, Qt::ShiftModifier);
    teclar(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(foco(), "optdia");
    focar("txtdocumento");
    // The box for the days is passed over while the step is by months. After Down selects
    // optperiodo, the same route includes it.
    EXPECT_EQ(percorrer("\n", 10),
              (QStringList{"txtdocumento", "txtdata", "txtdescricao", "cbotipo", "cbomoeda", "txtvalor", "txtnparcelas",
                           "cboestatus", "txtinfo", "optdia", "optdia"}));
    teclar(Qt::Key_Down);
    EXPECT_EQ(percorrer("\t", 2), (QStringList{"optperiodo", "chkDataInicial", "cboorigem"}));
    focar("txtnparcelas");
    EXPECT_EQ(percorrer("\n", 4),
              (QStringList{"txtnparcelas", "txtdiasparcelas", "cboestatus", "txtinfo", "optperiodo"}));
}

TEST_F(Parcelas, ChecksStopTheSave) {
    abrirParcelas(ctx, kPagar);
    clicar("cmdinserir");
    EXPECT_EQ(mensagem(), aviso("Os seguintes dados estão em branco: \r\n\r\nValor"));
    // Text without a leading number counts as zero, and 0.9 is below one as well, so all four get
    // the same message.
    for (const char* parcelas : {"", "abc", "0.9", "-2"}) {
        preencher(kPagar, QString::fromUtf8(parcelas));
        clicar("cmdinserir");
        EXPECT_EQ(mensagem(), aviso("O número de parcelas não pode ser menor que 1!"));
    }
    preencher(kPagar, "3");
    marcar("optperiodo");
    // The zero is typed while the step is by days, then the step goes back to months. The number
    // of days is checked even so.
    digitar("txtdiasparcelas", "0");
    marcar("optdia");
    clicar("cmdinserir");
    EXPECT_EQ(mensagem(), aviso("Os dias entre as parcelas não pode ser menor que 1!"));
    EXPECT_THAT(gravados(kPagar), testing::IsEmpty());
}

TEST_F(Parcelas, AFailureStoresNothingAndBringsTheFormBack) {
    // Dates compare as text here, and '2026/04/28' is greater than '2026/04'. The February and
    // March rows pass and the third one fails, so there is work to undo.
    impor("pagar", "vencimento <= '2026/04'");
    // Checked while the error is on screen: the form must be back by then, not only after the
    // message closes.
    dialogos.duranteAMensagem = [this](const Mensagem&) { EXPECT_TRUE(aberta("frmmultiplos")); };
    const std::pair<const char*, QString> casos[] = {
        {"5", kRecusadoPeloBanco},
        {"99999999999999999999999", "O vencimento da última parcela está fora do intervalo permitido."}};
    for (const auto& [parcelas, motivo] : casos) {
        preencher(kPagar, QString::fromUtf8(parcelas));
        clicar("cmdinserir");
        esperarErroAoCadastrar(motivo);
        EXPECT_EQ(texto("txtnparcelas"), QString::fromUtf8(parcelas));
        janela("frmmultiplos")->close();
        processar();
    }
    EXPECT_THAT(gravados(kPagar), testing::IsEmpty());
    EXPECT_THAT(noticias, testing::IsEmpty());
}

TEST_F(Parcelas, CancelarInTheProgressWindowStoresNoneOfTheSeries) {
    // No waiting time before the progress window appears, or a fast run could finish without
    // showing it.
    ctx.janelas().trabalhos().esperaDoProgresso = {};
    // Enough that the series outlasts a few of the progress window's repaints on a fast machine.
    preencher(kPagar, "50000");
    QStringList vistos;
    QTimer cancelar;
    // Runs while the click below is still busy with the series, so it depends on the progress
    // window letting events through. It returns early until some progress shows, and vistos keeps
    // it from cancelling twice.
    QObject::connect(&cancelar, &QTimer::timeout, [&] {
        QWidget* janela = progresso();
        auto* botao = janela ? janela->findChild<QPushButton*>("cmdcancelar") : nullptr;
        // Some of the series is written by then, inside its transaction.
        if (!botao || !botao->isVisible() || janela->findChild<QProgressBar*>("progressobarra")->value() == 0 ||
            !vistos.isEmpty())
            return;
        vistos << janela->findChild<QLabel*>("lbltitulo")->text();
        fotografar(*janela, "parcelas");
        QTest::mouseClick(botao, Qt::LeftButton);
    });
    cancelar.start(1);
    // Returns only when the series has ended, here by being cancelled; the timer can be stopped
    // after that.
    clicar("cmdinserir");
    cancelar.stop();

    EXPECT_EQ(vistos, QStringList{"Adicionando parcelas ..."});
    EXPECT_THAT(gravados(kPagar), testing::IsEmpty());
    EXPECT_THAT(noticias, testing::IsEmpty());
    // The form returns with its contents, ready for another try.
    EXPECT_TRUE(janela("frmmultiplos")->isVisible());
    EXPECT_EQ(texto("txtnparcelas"), "50000");
    EXPECT_FALSE(progresso());
}

} // namespace
} // namespace orvalis
