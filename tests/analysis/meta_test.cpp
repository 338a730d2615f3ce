/*
 * Checks the goal window, which sets a monthly goal against the sum of settled entries and tells
 * what is missing or left over. Entries are stored with concluir or lancar, the window is opened
 * by metadesp for expenses or metarec for income, and a click computes the text that the files and
 * the print then frame. Both halves live in one window with separate boxes and results. The daily
 * figures divide by the days of the chosen month, so the expected amounts depend on its length.
 */
#include "analysis/analysis.h"
#include "controls/campos.h"
#include "support/teste.h"

#include <QClipboard>

namespace orvalis {
namespace {

class Meta : public Teste {
protected:
    // The due date is a month later, so an entry counts in the right month only if its entry date
    // is used.
    void concluir(const Lado& lado, QDate data, const char* valor) {
        lancar(lado, {.data = data,
                      .vencimento = data.addMonths(1),
                      .valor = reais(QString::fromUtf8(valor)),
                      .estatus = kConcluido});
    }

    // Returns whatever the result box holds after the click, which is empty when the goal was
    // refused.
    QString verificarDespesas(const QString& mes, const QString& ano, const QString& meta) {
        escolher("cbomesdesp", mes);
        escolher("cboanodesp", ano);
        digitar("txtvalordesp", meta);
        clicar("cmddesp");
        return texto("txtresultadodesp");
    }
};

// Only 2.000 + 480 = 2.480 count. The others miss by a day, by side or by status; "Não Concluído"
// would slip in if the status were matched by a part of its text. With 31 days, 3.000 / 31 gives
// 96,77 and 2.480 / 31 gives 80.
TEST_F(Meta, SumsTheSettledEntriesOfTheMonthAndFramesTheResult) {
    concluir(kPagar, {2010, 7, 1}, "2.000");
    concluir(kPagar, {2010, 7, 31}, "480");
    concluir(kPagar, {2010, 6, 30}, "11");
    concluir(kReceber, {2010, 7, 5}, "13");
    lancar(kPagar, {.data = {2010, 7, 5}, .valor = reais("17")});
    lancar(kPagar, {.data = {2010, 7, 5}, .valor = reais("19"), .estatus = "Não Concluído"});
    metadesp(ctx);
    const QString resultado = verificarDespesas("julho", "2010", "3000");
    fotografar("frmprojecao");
    EXPECT_EQ(texto("txtvalordesp"), "R$ 3.000,00");
    EXPECT_EQ(resultado, "\nValor da projeção: R$ 3.000,00\nMeta diária: R$ 96,77\nValor Efetivado: R$ 2.480,00\n"
                         "Média diária efetivada: R$ 80,00\nEstatus: Faltam R$ 520,00 para atingir sua meta!\n\n"
                         "Informações Adicionais \nData escolhida: Mês de julho de 2010\nDias no mês: 31 dias \n"
                         "* Está projeção é baseada apenas em despesas concluídas.");

    // Carriage returns are dropped so that the file can be compared with the box, which uses bare
    // line feeds.
    EXPECT_THAT(salvar("cmdtxt").remove('\r'),
                Contem("-\n\nProjeção e Meta\n" + resultado + "\n\n" + QString(128, '-') + "\n\nGerado "));
    EXPECT_THAT(salvar("cmdhtml"),
                Contem("<b><center>Projeção e Meta</b></center>\r\n<br><br>\r\n\r\n"
                       "<b>Valor da projeção:</b> R$ 3.000,00<br><b>Meta diária:</b> R$ 96,77<br>"
                       "<b>Valor Efetivado:</b> R$ 2.480,00<br><b>Média diária efetivada:</b> R$ 80,00<br>"
                       "<b>Estatus:</b> Faltam R$ 520,00 para atingir sua meta!<br><br>"
                       "<b>Informações Adicionais</b> <br><b>Data escolhida:</b> Mês de julho de 2010<br>"
                       "<b>Dias no mês:</b> 31 dias <br><br>"
                       "<b>* Está projeção é baseada apenas em despesas concluídas.</b>\r\n<hr>"));
    clicar("cmdImprimir");
    ASSERT_EQ(impressos.size(), 1);
    fotografar(impressos[0], "meta");
    // The result begins with a line break on screen, but on paper its first line follows the
    // heading directly.
    EXPECT_THAT(linhasDaPagina(impressos[0]).mid(3, 2),
                testing::ElementsAre(u"Projeção e Meta", u"Valor da projeção: R$ 3.000,00"));
}

// February 2008 has 29 days, 290 / 29 = 10, and February 2010 has 28, 280 / 28 = 10. One cent
// either way changes the status. An empty goal counts as zero, which a month without entries
// meets.
TEST_F(Meta, TheStatusIsExactToTheCentAndTheDaysAreTheMonths) {
    concluir(kPagar, {2008, 2, 29}, "290");
    metadesp(ctx);
    const struct {
        const char *ano, *meta, *esperado;
    } casos[] = {
        {"2008", "290", "efetivada: R$ 10,00\nEstatus: A meta foi atingida!\n"},
        {"2008", "289,99", "Estatus: A meta foi atingida com sobra de R$ 0,01\n"},
        {"2008", "290,01", "Estatus: Faltam R$ 0,01 para atingir sua meta!\n"},
        {"2010", "", "efetivada: R$ 0,00\nEstatus: A meta foi atingida!\n"},
        {"2010", "280", "Meta diária: R$ 10,00\n"},
    };
    for (const auto& caso : casos)
        EXPECT_THAT(verificarDespesas("Fevereiro", QString::fromUtf8(caso.ano), QString::fromUtf8(caso.meta)),
                    Contem(QString::fromUtf8(caso.esperado)));
}

TEST_F(Meta, AGoalThatIsNoAmountIsToldAndLeavesNoResult) {
    concluir(kPagar, {2010, 7, 1}, "12");
    metadesp(ctx);
    // A point is accepted only between groups of three digits, as in 1.050, and never as the
    // decimal mark.
    for (const char* meta : {"12.50", ".500", "0.500", "1234.567"}) {
        // A valid goal comes first in each round, so there is a result for the refused one to
        // clear.
        EXPECT_THAT(verificarDespesas("julho", "2010", "12"), Contem("Estatus: A meta foi atingida!\n"));
        verificarDespesas("julho", "2010", QString::fromUtf8(meta));
        EXPECT_EQ(texto("txtvalordesp"), QString::fromUtf8(meta));
        esperarErro('"' + QString::fromUtf8(meta) + "\" não é um valor válido.");
        EXPECT_EQ(texto("txtresultadodesp"), "") << meta;
        EXPECT_THAT(salvar("cmdhtml"), testing::Not(Contem("Meta diária"))) << meta;
    }
    // Sets the text directly instead of typing it, which brings letters into the field; the
    // message has to show the angle brackets literally.
    achar<QLineEdit>("txtvalordesp")->setText("<mil>");
    clicar("cmddesp");
    esperarErro("\"<mil>\" não é um valor válido.");
    EXPECT_THAT(verificarDespesas("julho", "2010", "1.050"), Contem("Valor da projeção: R$ 1.050,00\n"));
}

TEST_F(Meta, APastedSignIsRefusedAsATypedOne) {
    concluir(kPagar, {2010, 7, 1}, "12");
    metadesp(ctx);
    escolher("cbomesdesp", "julho");
    escolher("cboanodesp", "2010");
    digitar("txtvalordesp", "20");
    QGuiApplication::clipboard()->setText("-5");
    // Selecting all first means that an accepted paste would replace the 20. The refused one
    // leaves it whole: 20 / 31 rounds to 0,65 and 12 / 31 to 0,39.
    teclar(Qt::Key_A, Qt::ControlModifier);
    teclar(Qt::Key_V, Qt::ControlModifier);
    clicar("cmddesp");
    EXPECT_THAT(texto("txtresultadodesp"),
                Contem("Valor da projeção: R$ 20,00\nMeta diária: R$ 0,65\nValor Efetivado: R$ 12,00\n"
                       "Média diária efetivada: R$ 0,39\nEstatus: Faltam R$ 8,00 para atingir sua meta!\n"));
}

// Different sums, 111 and 222, reveal which half a result or file came from. Opening a half again
// resets its goal but keeps its result.
TEST_F(Meta, EachHalfKeepsAndExportsItsOwnResult) {
    concluir(kPagar, ctx.hoje(), "111");
    concluir(kReceber, ctx.hoje(), "222");
    metarec(ctx);
    digitar("txtvalorrec", "5");
    clicar("cmdrec");
    metadesp(ctx);
    EXPECT_FALSE(achar("picrec")->isVisible());
    clicar("cmddesp");

    metarec(ctx);
    EXPECT_EQ(texto("frmprojecao"), "Projeções e Metas - Receitas");
    EXPECT_EQ(texto("txtvalorrec"), "R$ 00,00");
    // Would be 24 if opening the window again added the months a second time.
    EXPECT_EQ(achar<CaixaDeEscolha>("cbomesrec")->count(), 12);
    EXPECT_THAT(texto("txtresultadorec"), Contem("Mês de março de 2026"));
    const QFont resultado = achar("txtresultadorec")->font();
    EXPECT_TRUE(resultado.bold());
    EXPECT_DOUBLE_EQ(resultado.pointSizeF(), achar("txtvalorrec")->font().pointSizeF() * 10.8 / 9.6);
    for (const char* botao : {"cmdtxtrec", "cmdhtmlrec"}) {
        const QString arquivo = salvar(QString::fromUtf8(botao));
        EXPECT_THAT(arquivo, Contem("R$ 222,00"));
        EXPECT_FALSE(arquivo.contains("despesas", Qt::CaseInsensitive));
    }
}

// A failure must not look like a month with a sum of zero, so the result box stays empty.
TEST_F(Meta, AFailedQueryIsNoEmptyMonth) {
    metarec(ctx);
    estragar("receber");
    clicar("cmdrec");
    esperarErro(kTabelaEstragada);
    EXPECT_EQ(texto("txtresultadorec"), "");
}

} // namespace
} // namespace orvalis
