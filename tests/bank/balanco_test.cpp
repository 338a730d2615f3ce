/*
 * Checks the balances of the accounts over a period and up to a day, in the window and in its
 * text, HTML and printed forms. The fixture opens the date window, types the dates and asks for
 * the result; the tests then read the result window or export from it. Two constants hold the
 * expected summary and statistics for March and are reused for the window and the text file, so
 * both must agree to the letter. The sample book comes from ComLivro.
 */
#include "livro.h"

namespace orvalis {
namespace {

// The movement is the balance less the opening amount: 2.466,90 - 1.000 = 1.466,90 and 207,50 -
// 234,50 = -27,00, together 1.439,90. The opening amounts appear here as "1000" and "234,5",
// without the separators and cents that the list gives them.
const QString kResumo = R"(Caixa/Banco: Caixa(Loja <A> )
O saldo neste banco inicio com R$ 1000
O saldo atual é R$ 2.466,90
Movimentação de R$ 1.466,90
.
Caixa/Banco: Caixa 2( )
O saldo neste banco inicio com R$ 234,5
O saldo atual é R$ 207,50
Movimentação de R$ -27,00
.
 > REFERÊNCIAS RÁPIDAS
.
Valor total em caixa/banco
R$ 2.674,40

Valor total de inicio em caixa/banco
R$ 1.234,50

)"
                        "Saldo total de movimentação \nR$ 1.439,90";

// The days are the difference between the dates, so 1 to 31 March gives 30, not 31. The balance is
// 1.500,00 - 120,10 + 100,00 - 40,00 = 1.439,90, the same as the summary's total movement.
const QString kEstatisticas = R"(Filtrado entre as datas:
01/03/2026 e 31/03/2026
Período de 30 dia(s)

Total de despesas: R$ 120,10
Total de receitas: R$ 1.500,00

Retiradas: R$ 40,00
Depósitos: R$ 100,00
Saldo: R$ 1.439,90)";

class Saldos : public ComLivro {
protected:
    // Leaves the result window open, ready to be read or exported. The default dates of
    // digitarPeriodo are the ones printed in kEstatisticas.
    void verMarco() {
        abrirSaldosDoPeriodo(ctx);
        digitarPeriodo();
        fotografar("frmdatabanco");
        clicar("cmdvisualizar");
    }

    void verAte(const QString& dia) {
        abrirSaldosNoDia(ctx);
        // The date goes to whatever has the focus, so the window must open with its date box ready
        // for typing. An empty dia leaves the date missing.
        teclar(dia);
        fotografar("frmsaldodia");
        clicar("cmdvisualizar");
    }
};

TEST_F(Saldos, APeriodCountsItsSettledRows) {
    verMarco();
    fotografar("frmestbanco");
    EXPECT_FALSE(aberta("frmdatabanco"));
    EXPECT_EQ(linha("lstcaixabanco", 0), (QStringList{"Caixa", "R$ 2.466,90", "Loja <A> ", "R$ 1.000,00"}));
    EXPECT_EQ(achar<Lista>("lstcaixabanco")->linhaSelecionada(), 1);
    EXPECT_EQ(texto("txtresucaixa"), kResumo);
    EXPECT_EQ(texto("txtest"), kEstatisticas);
}

TEST_F(Saldos, ADayCountsEverythingUpToItAndReplacesWhatWasShown) {
    // The month's figures are shown first, so that any of them left behind by the later request
    // would be noticed.
    verMarco();
    verAte("01032026");
    // Up to that day Caixa has 1.000,00 - 103,10 = 896,90, while Caixa 2 still has its opening
    // 234,50.
    EXPECT_EQ(coluna("lstcaixabanco", 1), (QStringList{"R$ 896,90", "R$ 234,50"}));
    EXPECT_TRUE(texto("txtest").startsWith("Saldo em caixa até o dia: 01/03/2026\n\nTotal de despesas: R$ 103,10\n"));
    EXPECT_THAT(salvar("cmdhtml"), Contem("\n<b>Saldo em caixa até o dia:</b> 01/03/2026<br><b>Total de despesas:"));

    // Without accounts the list and the summary are empty, and the statistics keep only their
    // heading.
    banco().executar("DELETE FROM banco");
    verAte("01032026");
    EXPECT_THAT(coluna("lstcaixabanco", 0), testing::IsEmpty());
    EXPECT_EQ(texto("txtresucaixa"), "");
    EXPECT_EQ(texto("txtest"), "Saldo em caixa até o dia: 01/03/2026\n\n");
}

TEST_F(Saldos, AMissingDateOrAFailedQueryShowsNoFigures) {
    abrirSaldosDoPeriodo(ctx);
    digitarPeriodo("01032026", "");
    clicar("cmdvisualizar");
    EXPECT_EQ(mensagem(), (Mensagem{"Data", "Selecione a data inicial e a data final!", Icone::Aviso}));
    verAte("");
    EXPECT_EQ(mensagem(), (Mensagem{"Data", "Selecione a data final!", Icone::Aviso}));
    // The missing dates are tried while the table is still whole, so their warnings can't be
    // confused with the error of the failed query.
    estragar("bancario");
    verMarco();
    esperarErro(kTabelaEstragada);
    // Covers all three attempts: none of them may have opened the result window.
    EXPECT_FALSE(aberta("frmestbanco"));
}

TEST_F(Saldos, TheTextFileHoldsTheListAndBothTexts) {
    verMarco();
    // The slogan is set after the window has opened and must still reach the file.
    ctx.config.salvar(chaves::Slogan, "Lema");
    // Line ends are made uniform before comparing. Each column is as wide as its longest cell,
    // here the heading, plus two spaces; "Caixa" is thus padded to 13 characters. The "<A>" stays
    // as it is in plain text.
    EXPECT_EQ(salvar("cmdtxt").replace("\r\n", "\n"),
              "Estatisticas de Caixa/Banco por périodo\n\nOrvalis organizando a sua vida financeira!\n\n"
              "Banco/Caixa  Saldo(no período)  Informações  Saldo(Inicial)  \n"
              "***********  *****************  ***********  **************  \n"
              "Caixa        R$ 2.466,90        Loja <A>     R$ 1.000,00     \n"
              "Caixa 2      R$ 207,50                       R$ 234,50       \n"
              "\nRESUMO DE CAIXA\n" +
                  kResumo + "\n\nESTATÍSTICAS\n" + kEstatisticas +
                  "\n\nGerado terça-feira, 10 de março de 2026 às 14:05:09\n\nOrvalis\n\nLema\n" + kSiteDoProduto +
                  '\n');
}

TEST_F(Saldos, TheHtmlFileEscapesWhatComesFromTheBook) {
    verMarco();
    const QString arquivo = salvar("cmdhtml").replace("\r\n", "\n");
    EXPECT_THAT(arquivo, Contem("<title>ESTATISTICAS DE CAIXA/BANCO POR PÉRIODO</title>\n<p><font face='Arial'>\n"
                                "<center><b>Estatisticas de Caixa/Banco por périodo</b>\n"));
    // The account's note contains "<A>", which a browser would take for a tag if it were not
    // escaped.
    EXPECT_THAT(arquivo,
                Contem("</table>\n<BR><B>RESUMO DE CAIXA</B><BR>\n<b>Caixa/Banco:</b> Caixa(Loja &lt;A&gt; )<br>\n"));
    EXPECT_THAT(arquivo,
                Contem("<b>Saldo total de movimentação:</b> R$ 1.439,90<br><br>\n<BR><B>ESTATÍSTICAS</B><BR>\n"));
    // The labels of the summary turn bold and gain a colon, and the lines with a single dot become
    // breaks. The amounts stay as they are in the window.
    EXPECT_THAT(arquivo, Contem("<BR><B>RESUMO DE CAIXA</B><BR>\n"
                                "<b>Caixa/Banco:</b> Caixa(Loja &lt;A&gt; )<br>\n"
                                "<b>O saldo neste banco inicio com:</b> R$ 1000<br>\n"
                                "<b>O saldo atual é:</b> R$ 2.466,90<br>\n"
                                "<b>Movimentação de:</b> R$ 1.466,90<br><br>"
                                "<b>Caixa/Banco:</b> Caixa 2( )<br>\n"
                                "<b>O saldo neste banco inicio com:</b> R$ 234,5<br>\n"
                                "<b>O saldo atual é:</b> R$ 207,50<br>\n"
                                "<b>Movimentação de:</b> R$ -27,00<br><br>"
                                "<b>REFERÊNCIAS RÁPIDAS</b><br>"
                                "<b>Valor total em caixa/banco:</b> R$ 2.674,40<br>"
                                "<b>Valor total de inicio em caixa/banco:</b> R$ 1.234,50<br>\n\n"
                                "<b>Saldo total de movimentação:</b> R$ 1.439,90<br><br>\n"));
    EXPECT_THAT(arquivo, Contem("<b>Saldo:</b> R$ 1.439,90\n<br><p><font face='Arial'><center>\nGerado "));
}

TEST_F(Saldos, ThePrintOutListsEachAccountBeforeTheTexts) {
    verMarco();
    clicar("cmdimprimir");
    ASSERT_EQ(impressos.size(), 1);
    fotografar(impressos[0], "balanco-impresso");
    const QStringList linhas = linhasDaPagina(impressos[0]);
    // The first two lines of the page are skipped; an account then takes one line for each of its
    // columns.
    EXPECT_EQ(linhas.mid(2, 5), (QStringList{"Caixa/Banco", "Caixa/Banco: Caixa", "Saldo(no período): R$ 2.466,90",
                                             "Informações: Loja <A> ", "Saldo(inicial): R$ 1.000,00"}));
    EXPECT_EQ(linhas[linhas.size() - 2], "Saldo: R$ 1.439,90");

    // Enough accounts to fill a page: none of them is split by the page break.
    for (int conta = 3; conta <= 20; ++conta)
        inserirConta(banco(), {QString("Caixa %1").arg(conta)});
    // The period is asked for again, so that the 18 new accounts get into the result before it is
    // printed.
    verMarco();
    clicar("cmdimprimir");
    ASSERT_EQ(impressos.size(), 2);
    // Without a second page the loop below would check nothing.
    ASSERT_GE(impressos[1].paginas, 2);
    fotografar(impressos[1], "balanco-impresso-2", 1);
    // Pages count from 0, so this starts at the second one, the first to follow a page break.
    for (int pagina = 1; pagina < impressos[1].paginas; ++pagina) {
        const QStringList impressas = linhasDaPagina(impressos[1], pagina);
        // A page may begin with an empty line, in which case the next one is judged.
        const QString primeira = impressas.value(0).isEmpty() ? impressas.value(1) : impressas.value(0);
        EXPECT_TRUE(primeira.startsWith("Caixa/Banco: ") || primeira == "ESTATÍSTICAS") << primeira.toStdString();
    }
}

} // namespace
} // namespace orvalis
