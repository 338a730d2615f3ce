/*
 * Drives the bank statement of one account through its windows and checks what reaches the screen,
 * the HTML file and the printed pages. The figures come from the book that ComLivro fills, so a
 * changed amount there moves the totals expected here. A test first calls pedir, which fills in
 * and submits the request form, and then reads the statement or clicks one of its export buttons.
 * Print tests go on to inspect the recorded document or the PDF.
 */
#include "frame/impressao.h"
#include "livro.h"
#include "support/impresso.h"

#include <QFile>

namespace orvalis {
namespace {

class Extratos : public ComLivro {
protected:
    // Asks for March 2026; comDestino also brings in movements that have the account as their
    // destination.
    void pedir(const QString& conta, bool comDestino = false) {
        abrirExtrato(ctx);
        digitarPeriodo();
        escolher("cboorigem", conta);
        marcar("chkdestino", comDestino);
        fotografar("frmconfextrato");
        clicar("cmdvisualizar");
    }

    QStringList totais() { return {texto("lbldespesa"), texto("lblreceita"), texto("lblmovimento")}; }
};

TEST_F(Extratos, ListsTheSettledRowsOfOneAccountAndAddsThemUnsigned) {
    pedir("Caixa");
    EXPECT_FALSE(aberta("frmconfextrato"));
    fotografar("frmextrato");
    // The row was booked under CAIXA, so accounts match without regard to case, while the rows of
    // Caixa 2 must stay out.
    EXPECT_EQ(linha("lstpagar", 0), (QStringList{"1", "01/03/2026", "Aluguel", "NF 1 ", "Silva & Filhos", "15/03/2026",
                                                 "R$ 100,10", "Concluído", "CAIXA"}));
    // The length is the difference of the two dates, 31 - 1 = 30, not a count that includes both
    // ends.
    EXPECT_EQ(texto("lblfiltro"), "Entre 01/03/2026 e 31/03/2026 - Período de 30 dias");
    // Deposit and withdrawal add up without sign, 100 + 40 = 140; a net figure would be 60.
    EXPECT_EQ(totais(), (QStringList{"R$ 100,10", "R$ 1.500,00", "R$ 140,00"}));

    pedir("Caixa", true);
    escolher("XTab1", "Movimento bancário");
    fotografar("frmextrato", "frmextrato-movimentos");
    // The transfer of 7 from Caixa 2 joins the list only because the destination was asked for.
    EXPECT_EQ(coluna("lstmovimento", 5), (QStringList{"R$ 100,00", "R$ 40,00", "R$ 7,00"}));

    escolher("XTab1", "Estatísticas");
    pedir("Caixa 2");
    fotografar("frmextrato", "frmextrato-estatisticas");
    EXPECT_EQ(texto("frmextrato"), "Extrato bancário: Caixa 2");
    EXPECT_EQ(totais(), (QStringList{"R$ 20,00", "R$ 0,00", "R$ 7,00"}));
    EXPECT_TRUE(achar("lblfiltro")->isVisible());
}

TEST_F(Extratos, ARequestThatFailsLeavesTheOpenStatement) {
    pedir("Caixa");
    abrirExtrato(ctx);
    digitarPeriodo();
    // Typing the name, where pedir chooses it from the list, has to end in the request for all
    // data.
    digitar("cboorigem", "Caixa");
    clicar("cmdvisualizar");
    EXPECT_EQ(mensagem(), (Mensagem{"Extrato", "Preencha todos os dados!", Icone::Aviso}));
    // The damaged table makes the next request fail, and the statement must go on showing Caixa,
    // not a half-loaded Caixa 2.
    estragar("receber");
    pedir("Caixa 2");
    esperarErro(kTabelaEstragada);
    EXPECT_EQ(texto("frmextrato"), "Extrato bancário: Caixa");
    EXPECT_EQ(texto("lbldespesa"), "R$ 100,10");
}

TEST_F(Extratos, TheHtmlFileHasATableForEachListWithRows) {
    pedir("Caixa 2");
    const QString arquivo = salvar("cmdhtml").replace("\r\n", "\n");
    EXPECT_THAT(arquivo, Contem("<center><b>EXTRATO BANCÁRIO: CAIXA 2</b>"));
    EXPECT_THAT(arquivo, Contem("<td nowrap>Silva &amp; Filhos&nbsp;</td>"));
    // Caixa 2 has no revenue, so that heading is followed directly by the next one, with no table
    // between.
    EXPECT_THAT(arquivo,
                Contem("</table>\n<br><br><b>Receitas:</b><br>\n<br><br><b>Movimento bancário:</b><br>\n<table"));
    EXPECT_THAT(arquivo, Contem("<b>Total de receitas:</b> R$ 0,00<br>\n"
                                "<b>Total de movimento bancário:</b> R$ 7,00<hr>\n<center>Gerado terça-feira"));
}

TEST_F(Extratos, EachSectionIsPrintedOnItsOwnPagesUnderItsHeader) {
    // Twenty rows and the one from the book make 21 expenses, enough to run over to a second page.
    for (int i = 0; i < 20; ++i)
        quitar(kPagar, {2026, 3, 2}, "1", "Caixa");
    pedir("Caixa", true);
    clicar("cmdimprimir");
    ASSERT_EQ(impressos.size(), 1);
    const Documento& documento = impressos[0];
    ASSERT_EQ(documento.paginas, 4);
    fotografar(documento, "extrato-despesas");
    fotografar(documento, "extrato-movimentos", 3);
    const char* titulos[] = {"DA DESPESA", "DA DESPESA", "DA RECEITA", "TIPO DE MOVIMENTO"};
    int despesas = 0;
    for (int pagina = 0; pagina < 4; ++pagina) {
        EXPECT_THAT(linhasDaPagina(documento, pagina), testing::Contains(Contem(titulos[pagina])));
        despesas += linhasDaPagina(documento, pagina).filter("Aluguel").size();
    }
    EXPECT_EQ(despesas, 21);
    EXPECT_THAT(linhasDaPagina(documento).join('\n'),
                Contem("01/03/2026 | Aluguel | NF 1 | Silva & Filhos\n"
                       "Vencimento: 15/03/2026 | Valor: R$ 100,10 | Conta origem: CAIXA\n"
                       "Estatus: Concluído | Informações Adicionais: à vista\n"));
    // Rows from mover are given no date and come out as 10/03/2026, a Tuesday, the same weekday as
    // in the closing line.
    const QString ultima = linhasDaPagina(documento, 3).join('\n');
    EXPECT_THAT(ultima, Contem("10/03/2026 | Transferência entre contas | Caixa 2 | Caixa | R$ 7,00\n"));
    EXPECT_THAT(ultima, Contem("Gerado terça-feira"));
}

TEST_F(Extratos, APrintKeepsEachAmountWholeOnOneLineAndClearOfTheSheetsEdges) {
    const QString grande = "R$ 999.999.999.999,99";
    for (const QString& tipo : {kDeposito, kRetirada, kTransferencia})
        mover(tipo, grande, "Caixa", tipo == kTransferencia ? QString("Caixa 2") : QString(" - "));
    quitar(kPagar, {2026, 3, 2}, grande, "Caixa");
    pedir("Caixa", true);
    clicar("cmdimprimir");
    fotografar(impressos.value(0), "extrato-valores-inteiros", 2);
    const Impresso impresso = lerImpresso(ultimoPdf(ctx.pastas.impressao));
    EXPECT_EQ(impresso.vezes(grande), 4);
    EXPECT_THAT(impresso.valoresPartidos(), testing::IsEmpty());
    EXPECT_THAT(impresso.foraDasMargens(), testing::IsEmpty());
}

TEST_F(Extratos, AFailedPrintIsReported) {
    pedir("Caixa");
    // A plain file takes the path of the print folder, so nothing can be written inside it. The
    // folder must not exist yet, or open would fail.
    QFile noLugarDaPasta(ctx.pastas.impressao);
    ASSERT_TRUE(noLugarDaPasta.open(QIODevice::WriteOnly));
    clicar("cmdimprimir");
    EXPECT_EQ(mensagem(), erroDeImpressao());
}

} // namespace
} // namespace orvalis
