/*
 * Opens the report windows on a book of known entries and compares captions, rows, totals, saved
 * text and printed pages with literal strings. The strings that hold a date assume a clock
 * standing at 10 March 2026, 14:05:09, which one test moves. A test calls the opener of a view,
 * reads its controls by name, and may press a button whose result it takes from salvar or from
 * impressos. Opening a view again refills the same window, so several tests open it twice to catch
 * what the earlier contents leave behind.
 */
#include "controls/tema.h"
#include "livro_de_exemplo.h"
#include "platform/arquivo.h"
#include "support/impresso.h"

#include <QDir>
#include <QTabWidget>

namespace orvalis {
namespace {

using testing::Contains;
using Visoes = ComLivro;

// The window stays open between the cases, so a caption, list or total kept from one case would
// show in the next. In each totals line the last two amounts add up to the first, as R$ 1.030,50
// received and R$ 200,00 pending make R$ 1.230,50.
TEST_F(Visoes, EachPeriodViewReplacesTheOneBefore) {
    const struct {
        Tabela tabela;
        Abrangencia abrangencia;
        QString legenda, lista, primeira, subtitulo, totais;
    } casos[] = {
        {Tabela::Pagar, Abrangencia::Dia, "Movimento do dia de contas a pagar", "lstpagar",
         "10/03/2026 |Aluguel |d1 |Ana |05/04/2026 |R$ 1.000,00 |Concluído |Caixa |Sala <2> & copa ",
         ": terça-feira, 10 de março de 2026 até 14:05:09",
         "hoje (10/03/2026) 1 cadastros \r\n"
         "Total de despesas: R$ 1.000,00  -  Total pago: R$ 1.000,00  -  Total pendente: R$ 0,00"},
        {Tabela::Receber, Abrangencia::Mes, "Movimento do mês de contas a receber", "lstreceber",
         "01/03/2026 |A_B |d2 |Mariana Queiroz |10/03/2026 |$ 200,00 |Pendente |Caixa 2 |Parcela 1 de 3 ",
         " neste mês: março de 2026 até hoje: 10/03/2026",
         "neste mês (março) 3 cadastros \r\n"
         "Total de receitas: R$ 1.230,50  -  Total recebido: R$ 1.030,50  -  Total pendente: R$ 200,00"},
        {Tabela::Bancario, Abrangencia::Dia, "Movimento do dia de movimento bancario", "lstmovimento",
         "10/03/2026 |Depósito |Caixa | -  |R$ 1.000,00 |Concluído |Vendas do dia ",
         ": terça-feira, 10 de março de 2026 até 14:05:09",
         "hoje (10/03/2026) 1 cadastros \r\n"
         "Total de movimento bancario: R$ 1.000,00  -  Total concluído: R$ 1.000,00  -  Total pendente: R$ 0,00"},
        {Tabela::Bancario, Abrangencia::Ano, "Movimento anual - bancário", "lstmovimento",
         "01/03/2026|Transferência entre contas|Caixa 2|Banco do Norte|R$ 200,00|Pendente| ",
         " neste ano: 2026 até hoje: 10/03/2026 às 14:05:09",
         "neste ano (2026) 3 cadastros \r\n"
         "Total de movimento bancário: R$ 1.230,50  -  Total concluído: R$ 1.000,00  -  Total pendente: R$ 230,50"},
    };
    // The last two cases share lstmovimento, so the yearly row must replace the daily one. The
    // yearly cells also lack the blank that the day view puts after the date.
    for (const auto& caso : casos) {
        CarregarMovimentoPeriodo(ctx, ordem, caso.tabela, caso.abrangencia);
        EXPECT_EQ(texto("frmmovimento"), caso.legenda);
        EXPECT_TRUE(achar(caso.lista)->isVisible());
        EXPECT_EQ(linha(caso.lista, 0).join('|'), caso.primeira);
        EXPECT_EQ(texto("lblsubtitulo"), "Dados cadastrados" + caso.subtitulo);
        EXPECT_EQ(texto("lblpagarest"), "Total de cadastros " + caso.totais);
        fotografar("frmmovimento", "periodo-" + caso.lista);
    }
    // The first case showed this list, so a later one must have hidden it.
    EXPECT_FALSE(achar("lstpagar")->isVisible());
    clicar("cmdsair");
    EXPECT_FALSE(aberta("frmmovimento"));
}

// The year is loaded first, so that the window holds rows and totals before the empty month
// arrives. An empty period gets a sentence of its own, with bare zeros instead of R$ 0,00.
TEST_F(Visoes, AnEmptyPeriodHasZerosAndItsOwnPeriodLine) {
    CarregarMovimentoPeriodo(ctx, ordem, Tabela::Receber, Abrangencia::Ano);
    // The book has no receivable in July 2026, and 1 July is a Wednesday, hence the quarta-feira
    // in the saved text.
    ctx.relogio.parar({QDate(2026, 7, 1), QTime(8, 0)});
    CarregarMovimentoPeriodo(ctx, ordem, Tabela::Receber, Abrangencia::Mes);
    const QString zeros = "0 cadastrados  -  Total de lucros: 0  -  Total recebido: 0  -  Total pendente: 0";
    // In the saved text the slogan follows the title directly, while the printed page below has
    // the period on its second line.
    EXPECT_THAT(salvar("cmdtxt"), Contem("MOVIMENTO DO MÊS DE CONTAS A RECEBER\r\n\r\n"
                                         "Orvalis organizando a sua vida financeira!\r\n\r\n\r\nEstatísticas\r\n\r\n" +
                                         zeros + "\r\n\r\nGerado quarta-feira"));
    clicar("cmdimprimir");
    const QStringList linhas = linhasDaPagina(impressos.value(0));
    EXPECT_EQ(linhas.value(1), "Dados cadastrados neste mês: julho de 2026 até hoje: 01/07/2026");
    EXPECT_THAT(linhas, Contains(zeros));
}

// Three windows are filled while the tables are whole. The commands then fail against open
// windows, and the checks at the end must find the first captions and rows in all three.
TEST_F(Visoes, AFailedQueryIsReportedAndLeavesEveryOpenViewAsItWas) {
    CarregarMovimentoPeriodo(ctx, ordem, Tabela::Pagar, Abrangencia::Dia);
    vencmespagar(ctx);
    retdiapagar(ctx);
    estragar("pagar");
    estragar("bancario");
    void (*const comandos[])(Contexto&) = {
        [](Contexto& c) { CarregarMovimentoPeriodo(c, {}, Tabela::Pagar, Abrangencia::Mes); },
        [](Contexto& c) { CarregarMovimentoPeriodo(c, {}, Tabela::Bancario, Abrangencia::Ano); }, vencmespagar,
        retmespagar, [](Contexto& c) { mnuretdiabancario(c, {}); }};
    for (auto* comando : comandos) {
        // The command runs inside tentar, so its failure reaches the test as a message and not as
        // an exception.
        ctx.tentar(nullptr, [&] { comando(ctx); });
        esperarErro(kTabelaEstragada);
        // The error has already been taken, so a second message for the same failure would turn up
        // here.
        EXPECT_EQ(mensagem(), Mensagem{});
    }
    EXPECT_FALSE(aberta("frmcarregando"));
    EXPECT_EQ(texto("frmmovimento"), "Movimento do dia de contas a pagar");
    // The d values stand in column 2 of this list but in column 3 of lstmes, whose rows begin with
    // the code.
    EXPECT_EQ(resumo("frmmovimento/lstpagar", 2), "d1");
    EXPECT_THAT(texto("lblpagarest"), Contem("Total de cadastros hoje (10/03/2026) 1 cadastros"));
    EXPECT_EQ(texto("frmvencimento"), "Vencimento do mês - Contas a pagar");
    EXPECT_EQ(resumo("lstmes", 3), "d2|d3");
    EXPECT_EQ(texto("frmrelatorio"), "Relatório de movimento do dia (despesas)");
    EXPECT_EQ(resumo("frmrelatorio/lstpagar", 2), "d1");
}

// The slogan comes right after the rule under the title, which leaves no room for a period line.
// Angle brackets and ampersands typed into an entry must come out as entities, or the browser
// would take them for markup.
TEST_F(Visoes, APeriodIsSavedAsHtmlWithoutItsPeriodLine) {
    CarregarMovimentoPeriodo(ctx, ordem, Tabela::Pagar, Abrangencia::Dia);
    const QString pagina = salvar("cmdhtml");
    EXPECT_THAT(pagina, Contem("<center><b>MOVIMENTO DO DIA DE CONTAS A PAGAR</b>\r\n<hr>\r\nOrvalis organizando"));
    EXPECT_THAT(pagina, Contem("<td nowrap>Sala &lt;2&gt; &amp; copa &nbsp;</td>"));
}

TEST_F(Visoes, APeriodIsPrintedWholeWithAHeaderOnEachPage) {
    // These thirty join the one payable already in the day view, which gives the 31 counted below.
    for (int i = 0; i < 30; ++i)
        lancar(kPagar, {.valor = reais("12,34"), .descricao = "Material de escritório", .parte = "Papelaria Central"});
    CarregarMovimentoPeriodo(ctx, ordem, Tabela::Pagar, Abrangencia::Dia);
    clicar("cmdimprimir");
    ASSERT_EQ(impressos.size(), 1);
    fotografar(impressos[0], "impresso-periodo");
    fotografar(impressos[0], "impresso-periodo-fim", impressos[0].paginas - 1);
    EXPECT_THAT(linhasDaPagina(impressos[0]).join('\n'),
                Contem("10/03/2026 | Aluguel | d1 | Ana\n"
                       "Vencimento: 05/04/2026 | Valor: R$ 1.000,00 | Conta origem: Caixa\n"
                       "Estatus: Concluído | Informações Adicionais: Sala <2> & copa\n"));
    // The loop below reads pages 0 to 2, so the test stops here if there are not exactly three.
    ASSERT_EQ(impressos[0].paginas, 3);
    qsizetype lancamentos = 0;
    for (int pagina = 0; pagina < 3; ++pagina) {
        const QStringList linhas = linhasDaPagina(impressos[0], pagina);
        EXPECT_EQ(linhas.first(), "Movimento do dia de contas a pagar");
        // Both lines belong to the same entry. One cut by a page break between them would make the
        // two counts differ.
        EXPECT_EQ(linhas.filter("Vencimento: ").size(), linhas.filter("Estatus: ").size());
        lancamentos += linhas.filter("Estatus: ").size();
    }
    EXPECT_EQ(lancamentos, 31);
    // After printing, the selection is on the last of the 31 rows, counted from zero.
    EXPECT_EQ(achar<Lista>("lstpagar")->linhaSelecionada(), 30);

    CarregarMovimentoPeriodo(ctx, ordem, Tabela::Bancario, Abrangencia::Mes);
    clicar("cmdimprimir");
    fotografar(impressos.last(), "impresso-periodo-banco");
    EXPECT_THAT(linhasDaPagina(impressos.last()).join('\n'),
                Contem("10/03/2026 | Depósito | Caixa | - | R$ 1.000,00\n"
                       "Estatus: Concluído | Informações: Vendas do dia\n"));
}

// One very large amount in each month of 2026 puts twelve wide entries into the yearly view of
// both tables. The check reads the PDF itself, because text that wraps or runs off the sheet still
// looks right in the lists.
TEST_F(Visoes, APrintKeepsEachAmountWholeOnOneLineAndClearOfTheSheetsEdges) {
    const QString grande = "R$ 999.999.999.999,99";
    for (int mes = 1; mes <= 12; ++mes) {
        lancar(kPagar, {.data = {2026, mes, 5}, .valor = reais(grande), .descricao = "Obra", .parte = "Ana"});
        movimentar({{2026, mes, 5}, kTransferencia, reais(grande), "Caixa 2", "Banco do Norte"});
    }
    for (const Tabela tabela : {Tabela::Bancario, Tabela::Pagar}) {
        CarregarMovimentoPeriodo(ctx, ordem, tabela, Abrangencia::Ano);
        clicar("cmdimprimir");
        fotografar(impressos.last(), tabela == Tabela::Pagar ? "impresso-pagar-inteiros" : "impresso-banco-inteiros");
        const Impresso impresso = lerImpresso(ultimoPdf(ctx.pastas.impressao));
        EXPECT_EQ(impresso.vezes(grande), 12);
        EXPECT_THAT(impresso.valoresPartidos(), testing::IsEmpty());
        EXPECT_THAT(impresso.foraDasMargens(), testing::IsEmpty());
    }
}

// A plain file takes the place of the print folder, so no file can be created below it. The
// message joins the reason, the system's error number 20 and the general sentence without blanks
// between them.
TEST_F(Visoes, AFailedPrintGivesItsReasonAndNumberFirst) {
    QDir(ctx.pastas.impressao).removeRecursively();
    gravarArquivo(ctx.pastas.impressao, QByteArray("not a folder"));
    CarregarMovimentoPeriodo(ctx, ordem, Tabela::Pagar, Abrangencia::Dia);
    clicar("cmdimprimir");
    EXPECT_THAT(mensagem().texto, Contem(": uma parte do caminho não é uma pasta20Ocorreu um erro ao tentar imprimir"));
}

// Entry d2 was made on 1 March but falls due on the 10th, so it belongs to the day's list by its
// due date.
TEST_F(Visoes, DueDatesOfTheMonthAndOfTodayGoByCode) {
    vencmespagar(ctx);
    fotografar("frmvencimento");
    EXPECT_EQ(resumo("lstmes", 3), "d2|d3");
    escolher("XTab1", "Vencimento do dia");
    EXPECT_EQ(resumo("lstdia", 3), "d2");
    EXPECT_EQ(linha("lstdia", 0).join('|'),
              "2|01/03/2026|A_B|d2|Mariana Queiroz|10/03/2026|$ 200,00|Pendente|Caixa 2|Parcela 1 de 3");

    // With d2 gone from the receivables, the month keeps d3 and the day's list becomes empty.
    remover(Tabela::Receber, 2);
    vencmesreceber(ctx);
    EXPECT_EQ(texto("frmvencimento"), "Vencimento do mês - Contas a receber");
    EXPECT_EQ(texto("lbldia"), "Vencimento do dia - Contas a receber");
    EXPECT_EQ(resumo("lstdia", 3), "");
    EXPECT_EQ(coluna("lstmes", 3), QStringList{"d3"});
}

// Entry d4 tells the two windows apart: by entry date it is in the tab shown at opening, by due
// date under February.
TEST_F(Visoes, MonthTabsGoByEntryDateOrByDueDate) {
    abrirPorMes(ctx, kPagar);
    EXPECT_EQ(resumo("frmpormes/lstlista", 3), "d4");
    escolher("meses", "Março");
    fotografar("frmpormes");
    EXPECT_GT(achar<Lista>("lstlista")->columnWidth(6), pixels(1140));
    // This view writes its dates year first, unlike the due date lists.
    EXPECT_EQ(linha("lstlista", 1).join('|'),
              "2|2026/03/01|A_B|d2|Mariana Queiroz|2026/03/10|$ 200,00|Pendente|Caixa 2|Parcela 1 de 3");
    EXPECT_EQ(
        texto("lblest"),
        "3 cadastros  -  Total de despesas: R$ 1.230,50  -  Total pago: R$ 1.030,50  -  Total pendente: R$ 200,00");

    abrirVencimentosPorMes(ctx, kReceber);
    EXPECT_EQ(texto("frmvenpormes/lblest"),
              "0 cadastros  -  Total de receitas: R$ 0,00  -  Total recebido: R$ 0,00  -  Total pendente: R$ 0,00");
    escolher("frmvenpormes/meses", "Fevereiro");
    EXPECT_EQ(resumo("frmvenpormes/lstlista", 3), "d4");
}

// Picking a year in cboano changes nothing yet: March still gives d2 and d3 of 2026. The button
// then loads 2025, where March has d5, and goes back to the first tab. A new opening returns to
// 2026.
TEST_F(Visoes, TheYearChangesOnlyWithTheButtonOrANewOpening) {
    abrirVencimentosPorMes(ctx, kPagar);
    escolher("cboano", "2025");
    escolher("meses", "Março");
    EXPECT_EQ(resumo("lstlista", 3), "d2|d3");
    clicar("cmdverificar");
    EXPECT_EQ(texto("frmvenpormes"), "Visualizando vencimentos de contas a pagar separadas por mês - ano de 2025");
    EXPECT_EQ(achar<QTabWidget>("meses")->currentIndex(), 0);
    escolher("meses", "Março");
    EXPECT_EQ(resumo("lstlista", 3), "d5");

    abrirVencimentosPorMes(ctx, kReceber);
    EXPECT_EQ(texto("frmvenpormes"), "Visualizando vencimentos de contas a receber separadas por mês - ano de 2026");
    EXPECT_EQ(texto("cboano"), "2026");
    EXPECT_EQ(achar<Lista>("lstlista")->grade().colunas[4].titulo, "Cliente");

    estragar("receber");
    escolher("meses", "Abril");
    esperarErro(kTabelaEstragada);
    // The tab must not rest on April, whose rows could not be read.
    EXPECT_EQ(achar<QTabWidget>("meses")->currentIndex(), 0);
}

} // namespace
} // namespace orvalis
