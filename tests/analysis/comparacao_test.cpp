/*
 * Drives the comparison window through its own controls and checks the figures for two years or
 * two months on screen, in text and HTML files and on the printed page. A test stores entries
 * first, opens the window with comparardesp for expenses or compararrec for income, then fills the
 * boxes and clicks through compararAnos or compararMeses. The sums are read at the click, so a
 * table broken after opening still makes the comparison fail. Several checks of files and print
 * reuse the text on screen as the expected content, so the actual amounts rest on the tests that
 * spell them out.
 */
#include "analysis/analysis.h"
#include "controls/caixa_de_escolha.h"
#include "support/teste.h"

#include <QTabWidget>

namespace orvalis {
namespace {

// Matches the moment at which the tests' clock stands; the same date makes março/2026 the preset
// month further down.
const QString kGerado = "Gerado terça-feira, 10 de março de 2026 às 14:05:09";
const QString kRegua(128, '-');

class Comparacao : public Teste {
protected:
    /// December 2007 and January 2008, each entry due in a month that must not count.
    void lancarExemplo(const Lado& lado) {
        // Adding 31 days pushes each due date out of its entry month: 1 December 2007 falls due on
        // 1 January 2008 and 31 January 2008 on 2 March. A sum by due date would therefore move
        // all of December into 2008 and fail.
        const auto em = [&](QDate data, const char* valor, const QString& estatus) {
            lancar(lado, {.data = data,
                          .vencimento = data.addDays(31),
                          .valor = reais(QString::fromUtf8(valor)),
                          .estatus = estatus});
        };
        em({2007, 12, 1}, "100", kPendente);
        // Pending is recognised in any letter case, so this entry joins the two spelled as
        // kPendente: 100 + 50 + 0,50 = 150,50 pending in 2007. The first and last day of the month
        // are both used to hold the range inclusive.
        em({2007, 12, 31}, "50", "PENDENTE");
        em({2007, 12, 9}, "0,50", kPendente);
        em({2007, 12, 9}, "1.000", kConcluido);
        // An empty status counts as settled: 1.000 + 234 = 1.234,00 in 2007.
        em({2007, 12, 9}, "234", "");
        em({2008, 1, 1}, "40", kPendente);
        em({2008, 1, 31}, "500", kConcluido);
        // An unknown status is settled too, since whatever is not pending lands there: 500 + 500 +
        // 10,25 = 1.010,25 for 2008.
        em({2008, 1, 5}, "500", "Outro");
        em({2008, 1, 5}, "10,25", kConcluido);
    }

    void compararAnos() {
        escolher("XTab1", "Comparativo entre anos");
        escolher("cboano1", "2007");
        escolher("cboano2", "2008");
        clicar("cmdok");
    }

    // The sample has entries in these two months alone, so comparing them gives the same sums as
    // comparing the years 2007 and 2008.
    void compararMeses() {
        escolher("XTab1", "Comparativo entre meses");
        escolher("cbomes1", "Dezembro");
        escolher("cboanomes1", "2007");
        escolher("cbomes2", "Janeiro");
        escolher("cboanomes2", "2008");
        clicar("cmdmes");
    }
};

TEST_F(Comparacao, YearsAreCountedAndSummedByEntryDateAndStatus) {
    lancarExemplo(kPagar);
    // Lies in 2007 but on the income side; if the sides were mixed, the total of 1.384,50 would
    // become 1.393,50.
    lancar(kReceber, {.data = {2007, 5, 5}, .valor = reais("9")});
    comparardesp(ctx);
    compararAnos();
    fotografar("frmcomparadesp");

    EXPECT_EQ(texto("lblano1"), "Resumo do ano de: 2007");
    EXPECT_EQ(texto("lblano2"), "Resumo do ano de: 2008");
    EXPECT_EQ(texto("lblresultado"), "Comparação entre o ano de 2007 e o ano de 2008");
    EXPECT_EQ(texto("txtano1"), "Total de despesas cadastradas: 5\n\n"
                                "Valor total de despesas: R$ 1.384,50\n\n"
                                "Total de despesas pendentes: 3\n\n"
                                "Valor total de despesas pendentes: R$ 150,50\n\n"
                                "Total de despesas concluídas: 2\n\n"
                                "Valor total de despesas concluídas: R$ 1.234,00");
    // Differences are the second year minus the first: 1.050,25 - 1.384,50 = -334,25 and 3 - 2 =
    // 1. The minus sign stands before the currency symbol.
    EXPECT_EQ(texto("txtresultado"),
              "Total de despesas cadastradas: ano de 2007 (5) - ano de: 2008 (4)\nDiferença de -1 cadastros\n\n"
              "Valor total de despesas: ano de 2007 (R$ 1.384,50) - ano de: 2008 (R$ 1.050,25)\n"
              "Diferença de -R$ 334,25\n\n"
              "Total de despesas pendentes: ano de 2007 (3) - ano de: 2008 (1)\nDiferença de -2 cadastros\n\n"
              "Valor total de despesas pendentes: ano de 2007 (R$ 150,50) - ano de: 2008 (R$ 40,00)\n"
              "Diferença de -R$ 110,50\n\n"
              "Total de despesas concluídas: ano de 2007 (2) - ano de: 2008 (3)\nDiferença de 1 cadastros\n\n"
              "Valor total de despesas concluídas: ano de 2007 (R$ 1.234,00) - ano de: 2008 (R$ 1.010,25)\n"
              "Diferença de -R$ 223,75");
    // Comparing years must leave the result of the month tab alone.
    EXPECT_EQ(texto("txtresultado2"), "");
}

TEST_F(Comparacao, MonthsAreReadInAnyLetterCaseAndNamedAsInTheBoxes) {
    lancarExemplo(kReceber);
    lancar(kReceber, {.data = {2008, 7, 31}, .valor = reais("7")});
    // Given no date, this entry is counted in março/2026, the month that the second pair of boxes
    // holds by preset. The difference is 3 - 7 = -4.
    lancar(kReceber, {.valor = reais("3")});
    compararrec(ctx);
    escolher("cbomes1", "julho");
    escolher("cboanomes1", "2008");
    clicar("cmdmes");
    EXPECT_THAT(texto("txtresultado2"),
                Contem("Valor total de receitas: mês de julho/2008 (R$ 7,00) - mês de: março/2026 (R$ 3,00)\n"
                       "Diferença de -R$ 4,00"));

    compararMeses();
    fotografar("frmcompararec");
    EXPECT_EQ(texto("lblmes1"), "Resumo do mês de: Dezembro/2007");
    EXPECT_EQ(texto("lblresultado2"), "Comparação entre o mês de Dezembro/2007 e o mês de Janeiro/2008");
    EXPECT_THAT(texto("txtmes2"), Contem("Valor total de receitas concluídas: R$ 1.010,25"));
}

// The preset shows the month in lower case while the list capitalises it, so the preset has to
// stand at its place in the list for the arrows to reach the neighbours of March.
TEST_F(Comparacao, ArrowKeysStepFromThePresetMonth) {
    compararrec(ctx);
    focar("cbomes1");
    teclar(Qt::Key_Up);
    EXPECT_EQ(texto("cbomes1"), "Fevereiro");
    focar("cbomes2");
    teclar(Qt::Key_Down);
    EXPECT_EQ(texto("cbomes2"), "Abril");
}

// Opening the window again while it is still open sets the boxes and the month captions anew, yet
// the year captions and figures of the last comparison stay. They go only once the window was left
// through its exit button.
TEST_F(Comparacao, ReopeningResetsTheChoicesButFiguresKeepTheirCaptions) {
    comparardesp(ctx);
    EXPECT_EQ(achar<QTabWidget>("XTab1")->currentIndex(), 0);
    EXPECT_EQ(texto("lblano2"), "Resumo do ano de 2026");
    compararAnos();

    ctx.relogio.parar({{2151, 7, 1}, {8, 0}});
    comparardesp(ctx);
    EXPECT_EQ(texto("cboano1"), "2151");
    // A list running up to 2151 with 151 entries starts at 2001, so it grows with the clock.
    EXPECT_EQ(achar<CaixaDeEscolha>("cboano1")->count(), 151);
    EXPECT_EQ(texto("lblano1"), "Resumo do ano de: 2007");
    EXPECT_THAT(texto("txtano1"), Contem("cadastradas: 0"));
    EXPECT_EQ(texto("lblresultado2"), "Comparação entre o mês de julho/2151 e o mês de julho/2151");

    clicar("cmdsairano");
    comparardesp(ctx);
    EXPECT_EQ(texto("txtano1"), "");
}

// The captions must change only after the query succeeded; otherwise the old amounts would stand
// under the year 2010.
TEST_F(Comparacao, AFailedQueryLeavesTheLastResult) {
    lancarExemplo(kPagar);
    comparardesp(ctx);
    compararAnos();
    estragar("pagar");
    escolher("cboano1", "2010");
    clicar("cmdok");
    esperarErro(kTabelaEstragada);
    EXPECT_EQ(texto("lblano1"), "Resumo do ano de: 2007");
    EXPECT_THAT(texto("txtano1"), Contem("R$ 1.384,50"));
}

TEST_F(Comparacao, TextFilesFrameWhatTheTabShows) {
    lancarExemplo(kPagar);
    ctx.config.salvar(chaves::Nome, "Padaria");
    ctx.config.salvar(chaves::Slogan, "Pão quente");
    ctx.config.salvar(chaves::Site, "https://padaria.example");
    comparardesp(ctx);
    compararAnos();
    // The last, empty item gives the file its final line break. The address at the end is the
    // constant kSiteDoProduto, not the one saved under chaves::Site, whereas the HTML page links
    // the saved one.
    const QStringList esperado{"Comparação de despesas entre anos",
                               "",
                               "Orvalis organizando a sua vida financeira!",
                               kRegua,
                               "",
                               texto("lblano1"),
                               "",
                               texto("txtano1"),
                               kRegua,
                               texto("lblano2"),
                               "",
                               texto("txtano2"),
                               "",
                               kRegua,
                               "",
                               texto("lblresultado"),
                               "",
                               texto("txtresultado"),
                               "",
                               kRegua,
                               "",
                               kGerado,
                               "",
                               "Padaria",
                               "",
                               "Pão quente",
                               kSiteDoProduto,
                               ""};
    // The replacement runs after the join so that the line breaks inside the multi-line boxes
    // become CRLF as well.
    EXPECT_EQ(salvar("cmdtxtano"), esperado.join('\n').replace("\n", "\r\n"));
    EXPECT_EQ(dialogos.pedidosDeArquivo.last().titulo, "Salvar comparação de despesas entre anos em txt");

    escolher("XTab1", "Comparativo entre meses");
    // Saved without any click on cmdmes, so the file carries the preset captions, which lack the
    // colon that a comparison puts in.
    const QString emBranco = salvar("cmdtxtmes");
    EXPECT_EQ(emBranco.count("\r\n"), 29);
    EXPECT_TRUE(emBranco.startsWith("Comparação de despesas entre meses\r\n"));
    EXPECT_EQ(emBranco.count("Resumo do mês de março/2026"), 2);
}

TEST_F(Comparacao, HtmlFilesCarryMarkupForLineBreaksAndEscapeTheSettings) {
    lancarExemplo(kReceber);
    ctx.config.salvar(chaves::Nome, "Padaria");
    ctx.config.salvar(chaves::Slogan, "Pão & <café>");
    // The apostrophe would end the single-quoted href if it were not written as an entity.
    ctx.config.salvar(chaves::Site, "x'y");
    compararrec(ctx);
    compararAnos();
    const QString anos = salvar("cmdhtmlano");
    EXPECT_TRUE(
        anos.startsWith("<html>\r\n<head>\r\n<title>COMPARAÇÃO DE RECEITAS ENTRE ANOS</title>\r\n"
                        "<b><p><font face='Arial'><center>COMPARAÇÃO DE RECEITAS ENTRE ANOS</b><hr>\r\n"
                        "Orvalis organizando a sua vida financeira!<br>\r\n</center><br>\r\n<hr>\r\n"
                        "<b><center>Resumo do ano de: 2007</b></center>\r\n<br><br>\r\n"
                        "Total de receitas cadastradas: 5<br><br>Valor total de receitas: R$ 1.384,50<br><br>"));
    EXPECT_TRUE(anos.endsWith("<br>Diferença de -R$ 223,75\r\n<hr>\r\n</font><p><font face='Arial'><center>\r\n" +
                              kGerado +
                              "<br>\r\n<br>\r\n<b>ORVALIS</b><br>\r\n<br>\r\nPão &amp; &lt;café&gt;<br>\r\n"
                              "<p><a href='x&#39;y'>x&#39;y</a></p><br>\r\n</center></font></p>\r\n"));
    // The result has six blocks and thus five gaps. The year page has a bare blank line in just
    // one gap, the month page in all five, so the two layouts cannot be swapped for each other.
    EXPECT_EQ(anos.count("\r\n\r\n"), 1);
    EXPECT_THAT(anos, Contem("-2 cadastros\r\n\r\n<br><br>Valor total de receitas pendentes: ano de 2007"));

    compararMeses();
    EXPECT_EQ(salvar("cmdhtmlmes").count("\r\n\r\n<br><br>"), 5);
    EXPECT_EQ(dialogos.pedidosDeArquivo.last().titulo, "Salvar comparação de receitas por mês em html");
}

TEST_F(Comparacao, ThePageWrapsLongLinesAndOnlyItsCaptionsAreBold) {
    lancarExemplo(kPagar);
    // Amounts this large make the lines of the result too long for the page width and force them
    // to wrap.
    for (const QDate data : {QDate(2007, 12, 2), QDate(2008, 1, 2)})
        lancar(kPagar, {.data = data, .valor = reais("987.654.321"), .estatus = kConcluido});
    comparardesp(ctx);
    compararMeses();
    clicar("cmdimprimirmes");

    ASSERT_EQ(impressos.size(), 1);
    fotografar(impressos[0], "comparacao");
    EXPECT_EQ(impressos[0].paginas, 1);
    QStringList negritos;
    for (const Pagina::Texto& trecho : impressos[0].pagina(0).textos) {
        // Checks the right edge of each piece of text against a page 210 mm wide.
        EXPECT_LT(trecho.posicao.x() + Metrica(trecho.fonte).largura(trecho.texto), milimetros(210));
        if (trecho.fonte.negrito)
            negritos << trecho.texto;
    }
    EXPECT_EQ(negritos, (QStringList{texto("lblmes1"), texto("lblmes2"), texto("lblresultado2")}));
    const QStringList linhas = linhasDaPagina(impressos[0]);
    EXPECT_EQ(linhas.first(), "Comparação de despesas entre meses");
    // Simplifying both sides turns each line break into a single space, so wrapping cannot hide a
    // lost or repeated word.
    EXPECT_THAT(linhas.join(' ').simplified(), Contem(texto("txtresultado2").simplified()));
    EXPECT_TRUE(linhas.contains(kGerado));
    // A line may not break between the currency symbol and its amount.
    for (const QString& linha : linhas)
        EXPECT_FALSE(linha.trimmed().endsWith("R$")) << linha.toStdString();
}

} // namespace
} // namespace orvalis
