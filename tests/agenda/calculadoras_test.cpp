/*
 * Drives the interest calculator, the instalment calculator and the calendar through their
 * windows, by typing into named fields and reading back the results, the messages and the focus.
 * The fixture holds the typing and reading that the instalment tests share. Many checks first make
 * a good calculation and then a bad one, since only a filled window can show that old results are
 * cleared.
 */
#include "agenda/agenda.h"
#include "support/teste.h"

#include <QCalendarWidget>
#include <QLabel>

namespace orvalis {
namespace {

class Calculadoras : public Teste {
protected:
    // Fills in the whole instalment form and confirms it. The monthly interest is fixed at 2, so
    // the expected figures depend on the amount, the number of instalments and the days between
    // them.
    void parcelar(const QString& valor, const QString& parcelas, const QString& dias,
                  const QString& data = "01012024") {
        for (const auto& [caixa, teclas] : {std::pair{"txtvalor", valor},
                                            {"txtparcelas", parcelas},
                                            {"txtdias", dias},
                                            {"txtjurosmes", "2"},
                                            {"txtdata", data}})
            digitar(QString::fromUtf8(caixa), teclas);
        teclar("\n\n");
    }
    // The total with interest comes first, then the interest alone; a lone space means that both
    // fields are empty.
    QString totais() { return texto("txttotaljuros") + ' ' + texto("txtvalorjuros"); }

    const Mensagem muitoAltos{"Erro", "Valores muito altos para serem calculados!", Icone::Aviso};
};

TEST_F(Calculadoras, InterestAndDiscount) {
    abrirJurosEDescontos(ctx);
    // Each row holds the operation, the amount, the percentage and the two results joined by a
    // space. Results are rounded to cents: 10% of 1.234,56 is 123,456, shown as 123,46, and the
    // sum 1.358,016 is shown as 1.358,02. A negative percentage lowers the amount. The last row is
    // too large and leaves both results empty.
    const char* const casos[][4] = {{"Juros", "", "", "R$ 0,00 R$ 0,00"},
                                    {"Juros", "1000", "2,5", "R$ 25,00 R$ 1.025,00"},
                                    {"Juros", "1.234,56", "10", "R$ 123,46 R$ 1.358,02"},
                                    {"Juros", " R$ 1.234,56 ", "-10", "R$ -123,46 R$ 1.111,10"},
                                    {"Juros", "1.050", "100", "R$ 1.050,00 R$ 2.100,00"},
                                    {"Desconto", "1000", "5", "R$ 50,00 R$ 950,00"},
                                    {"Desconto", "900000000000000", "2", " "}};
    for (const auto& [operacao, total, porcentagem, esperado] : casos) {
        escolher("cboorigem", QString::fromUtf8(operacao));
        digitar("txttotal", QString::fromUtf8(total) + QString("\n"));
        digitar("txtporcentagem", QString::fromUtf8(porcentagem) + QString("\n\n"));
        EXPECT_EQ(texto("txtresultado") + ' ' + texto("txtnovovalor"), QString::fromUtf8(esperado));
    }
    // Belongs to the last row of the table, the one that is refused.
    EXPECT_EQ(mensagem(), muitoAltos);
    EXPECT_EQ(texto("lblporcentagem"), "Total de desconto:");
    fotografar("frmjurosdesconto");
}

TEST_F(Calculadoras, InstalmentsUseTheWholePartOfTheirNumber) {
    abrirJurosEmParcelas(ctx);
    parcelar("1000", "3", "30");
    // 1000 plus 2% is 1020, and a third of that is 340. The second instalment falls 60 days after
    // 1 January, which is 1 March because 2024 is a leap year.
    EXPECT_EQ(linha("lstmeses", 1), (QStringList{"2ª", "01/03/2024", "R$ 340"}));
    EXPECT_EQ(totais(), "1020 20");

    clicar("optmes");
    // 3.9 instalments count as 3, while the half day is kept: the dues advance by twelve hours,
    // and one that falls at midnight shows no time. With this option the 2% is charged for each
    // instalment, so 1000 becomes 1060 and each third is 353,3333.
    parcelar("1.000,00", "3.9", "0.5");
    fotografar("frmjurosparcelado");
    EXPECT_EQ(coluna("lstmeses", 1), (QStringList{"01/01/2024 12:00:00", "02/01/2024", "02/01/2024 12:00:00"}));
    EXPECT_EQ(linha("lstmeses", 2).last(), "R$ 353,3333");
    EXPECT_EQ(totais(), "1060 60");

    // No number of instalments means no rows and no interest, and the rows of the calculation
    // before must go.
    parcelar("1000", "", "30");
    EXPECT_THAT(coluna("lstmeses", 0), testing::IsEmpty());
    EXPECT_EQ(totais(), "1000 0");
}

TEST_F(Calculadoras, AnAmountIsReadAsEverywhereAndNoEarlierResultStandsBesideANewOne) {
    abrirJurosEDescontos(ctx);
    const auto calcular = [this](const QString& total, const QString& porcentagem) {
        digitar("txttotal", total + '\n');
        digitar("txtporcentagem", porcentagem + "\n\n");
        return texto("txtresultado") + '|' + texto("txtnovovalor");
    };
    // In an amount the point groups thousands, as in 1.234,56 above, so a point that does not do
    // so is refused rather than guessed at.
    for (const char* total : {"12.50", ".500", "0.500", "1234.567", "1 234.56x9"}) {
        // Runs in each round, so that the refused amount after it meets filled results.
        EXPECT_EQ(calcular("10,50", "10"), "R$ 1,05|R$ 11,55");
        EXPECT_EQ(calcular(QString::fromUtf8(total), "5"), "|") << total;
        EXPECT_EQ(mensagem(),
                  (Mensagem{"Erro", '"' + QString::fromUtf8(total) + "\" não é um valor válido.", Icone::Aviso}));
        EXPECT_EQ(foco(), "txttotal");
    }
    // Too large to be worked out at all: nothing of the last calculation stays either.
    EXPECT_EQ(calcular("10,50", "10"), "R$ 1,05|R$ 11,55");
    EXPECT_EQ(calcular("900000000000000", "2"), "|");
    EXPECT_EQ(mensagem(), muitoAltos);
    // Only the new amount is too large: the interest is this calculation's, and no earlier amount stays beside it.
    EXPECT_EQ(calcular("920.000.000.000.000", "1"), "R$ 9.200.000.000.000,00|");
    EXPECT_EQ(mensagem(), muitoAltos);
}

TEST_F(Calculadoras, AFailedInstalmentCalculationShowsOnlyTheRowsItMade) {
    abrirJurosEmParcelas(ctx);
    parcelar("1000", "3", "30");
    // The first pair has too large an amount, the second too many instalments. Both must fail
    // before any row appears, and the good calculation that closes each round fills the window
    // again for the next one.
    for (const auto& [valor, parcelas] : {std::pair<QString, QString>{"9999999999999999", "3"}, {"1", "99999999999"}}) {
        parcelar(valor, parcelas, "30");
        EXPECT_EQ(mensagem(), muitoAltos);
        EXPECT_THAT(coluna("lstmeses", 0), testing::IsEmpty());
        EXPECT_EQ(totais(), " ");
        parcelar("1000", "3", "30");
    }
    parcelar("12.50", "3", "30");
    EXPECT_EQ(mensagem(), (Mensagem{"Erro", "\"12.50\" não é um valor válido.", Icone::Aviso}));
    EXPECT_EQ(foco(), "txtvalor");
    EXPECT_THAT(coluna("lstmeses", 0), testing::IsEmpty());
    EXPECT_EQ(totais(), " ");

    // The due dates leave the calendar after 97.105 rows of 30 days from 2024.
    parcelar("1", "99999", "30");
    EXPECT_EQ(mensagem(), (Mensagem{"Erro", "A data digitada é invalida!", Icone::Aviso}));
    EXPECT_EQ(foco(), "txtdata");
    const QStringList vencimentos = coluna("lstmeses", 1);
    // Another 30 days after 8 December 9999 would fall in the year 10000. The rows made up to
    // there stay in the list, but the totals are blank because the calculation never finished.
    ASSERT_EQ(vencimentos.size(), 97105);
    EXPECT_EQ(vencimentos.last(), "08/12/9999");
    EXPECT_EQ(totais(), " ");

    // A start date that is none leaves nothing of the last calculation beside it.
    parcelar("1000", "3", "30");
    // The digits 3102 stand for 31 February, so no start date comes of them.
    parcelar("1", "1", "30", "3102");
    EXPECT_EQ(mensagem(), (Mensagem{"Erro", "A data digitada é invalida!", Icone::Aviso}));
    EXPECT_EQ(foco(), "txtdata");
    EXPECT_THAT(coluna("lstmeses", 0), testing::IsEmpty());
    EXPECT_EQ(totais(), " ");
}

TEST_F(Calculadoras, EntriesStandInTheirColumnsAndTheWindowsMinimise) {
    abrirJurosEDescontos(ctx);
    abrirJurosEmParcelas(ctx);
    abrirCalendario(ctx);
    // Gives a widget's rectangle in the coordinates of its own window, so only widgets of the same
    // window can be compared.
    const auto onde = [this](const char* nome) {
        QWidget* widget = achar(QString::fromUtf8(nome));
        return QRect(widget->mapTo(widget->window(), QPoint()), widget->size());
    };
    // One entry under the other, at the same left edge; the results side by side.
    EXPECT_EQ(onde("frmjurosdesconto/txttotal").left(), onde("frmjurosdesconto/txtporcentagem").left());
    EXPECT_LT(onde("frmjurosdesconto/cboorigem").bottom(), onde("frmjurosdesconto/txttotal").top());
    EXPECT_LT(onde("frmjurosdesconto/txttotal").bottom(), onde("frmjurosdesconto/txtporcentagem").top());
    EXPECT_EQ(onde("frmjurosdesconto/txtresultado").top(), onde("txtnovovalor").top());
    EXPECT_TRUE(achar<QLabel>("lbltipo")->font().bold());
    // The totals under the list, each beside its label, and the entries left of neither.
    EXPECT_LT(onde("lstmeses").bottom(), onde("txttotaljuros").top());
    EXPECT_LT(onde("txttotaljuros").bottom(), onde("txtvalorjuros").top());
    // Dividing by 4 forgives a few pixels between the label and its field, which differ in height.
    EXPECT_EQ(onde("Label5").top() / 4, onde("txttotaljuros").top() / 4);
    // The button may reach below the top of the totals, but by less than the height of a label.
    EXPECT_LT(onde("frmjurosparcelado/cmdcalcular").bottom(), onde("txttotaljuros").top() + onde("Label5").height());
    EXPECT_TRUE(achar("frmjurosparcelado/txtvalor")->font().bold());

    for (const char* nome : {"frmjurosparcelado", "frmcalendario"})
        EXPECT_TRUE(janela(QString::fromUtf8(nome))->windowFlags().testFlag(Qt::WindowMinimizeButtonHint)) << nome;
    EXPECT_FALSE(janela("frmjurosdesconto")->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    fotografar("frmjurosdesconto");
    fotografar("frmjurosparcelado", "frmjurosparcelado-vazia");
}

TEST_F(Calculadoras, TheCalendarOpensOnToday) {
    abrirCalendario(ctx);
    fotografar("frmcalendario");
    // The tests run on a fixed day, 10 March 2026, from which the agenda's days to go are counted
    // too.
    EXPECT_EQ(achar<QCalendarWidget>("Calendar1")->selectedDate(), QDate(2026, 3, 10));
}

} // namespace
} // namespace orvalis
