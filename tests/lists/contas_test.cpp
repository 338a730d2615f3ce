/*
 * Checks the accounts tab: the balances worked out from the entries, the summary beside them, and
 * the printout of both. SetUp stores accounts and entries before the window opens, but the
 * accounts list stays empty until its tab is entered, so tests call entrar before reading it. The
 * printing tests then read the lines of the captured pages.
 */
#include "abas.h"
#include "frame/impressao.h"
#include "platform/arquivo.h"
#include "store/contas.h"

namespace orvalis {
namespace {

class Contas : public TesteDasAbas {
protected:
    // Caixa comes to 1.234,50 - 50 + 80 + 100 = 1.364,50 and Banco to -100. The entries cover the
    // edge cases of that sum: an account name in other letter case counts, a pending entry of 7
    // does not, and a date in 2030 or no date at all makes no difference.
    void SetUp() override {
        inserirConta(banco(), {"Caixa", "Dinheiro ", reais("1.234,50")});
        inserirConta(banco(), {"Banco", " ", reais("0")});
        lancar(kPagar, {.valor = reais("50"), .origem = "CAIXA", .estatus = kConcluido});
        lancar(kPagar, {.valor = reais("7"), .origem = "Caixa"});
        lancar(kReceber, {.data = {2030, 1, 1}, .valor = reais("80"), .origem = "Caixa", .estatus = kConcluido});
        movimentar({{}, kTransferencia, reais("100"), "Banco", "Caixa", kConcluido});
        iniciar();
    }

    // Leaves for another tab first, so that a second call is again a change of tab and works the
    // balances out anew.
    void entrar() {
        irPara("Despesas");
        irPara("Caixa e banco");
    }
};

TEST_F(Contas, EnteringTheTabWorksOutTheBalancesUnlessSwitchedOff) {
    EXPECT_EQ(lista("lstcaixabanco")->numeroDeLinhas(), 0);
    entrar();
    EXPECT_EQ(linha("lstcaixabanco", 0), (QStringList{"Caixa", "R$ 1.364,50", "Dinheiro ", "R$ 1.234,50"}));
    EXPECT_EQ(linha("lstcaixabanco", 1), (QStringList{"Banco", "R$ -100,00", " ", "R$ 0,00"}));
    // After loading, the last account is the selected one.
    EXPECT_EQ(lista("lstcaixabanco")->linhaSelecionada(), 1);
    EXPECT_THAT(texto("txtresucaixa"), Contem("Valor total em caixa/banco\nR$ 1.264,50\n"));

    // With the setting off, entering the tab shows the opening balances as they are and reports no
    // movement.
    ctx.config.ligar(chaves::AtualizarSaldo, false);
    entrar();
    EXPECT_EQ(coluna("lstcaixabanco", 1), (QStringList{"R$ 1.234,50", "R$ 0,00"}));
    EXPECT_THAT(texto("txtresucaixa"), Contem("Saldo total de movimentação \nR$ 0,00"));
}

TEST_F(Contas, AFailedQueryKeepsTheBalancesAndTheirSummary) {
    entrar();
    const QStringList saldos = coluna("lstcaixabanco", 1);
    const QString resumo = texto("txtresucaixa");
    // Damages one of the tables that the balances are added up from. A sum without the transfers
    // must not appear, so the earlier figures have to stay as a whole.
    estragar("bancario");
    entrar();
    esperarErro(kTabelaEstragada);
    EXPECT_EQ(coluna("lstcaixabanco", 1), saldos);
    EXPECT_EQ(texto("txtresucaixa"), resumo);
}

TEST_F(Contas, RemovingAnAccountLeavesTheRowsThatNameIt) {
    entrar();
    clicarNaLinha("lstcaixabanco", 0);
    dialogos.respostas = {true};
    clicar("cmdremoverb");
    EXPECT_EQ(mensagem(), (Mensagem{"Remover", "Tem certeza que deseja remover Caixa (Dinheiro ) do banco de dados?",
                                    Icone::Pergunta, true}));
    EXPECT_EQ(coluna("lstcaixabanco", 0), QStringList{"Banco"});
    // Entries refer to an account by its name, and removing the account leaves that text in them.
    EXPECT_EQ(sql("SELECT origem FROM receber UNION ALL SELECT destino FROM bancario"),
              (QStringList{"Caixa", "Caixa"}));
}

TEST_F(Contas, ThePrintOutIsWhatTheTabShows) {
    removerConta(banco(), {"Banco", " ", reais("0")});
    entrar();
    // Added after the tab was filled, so it must be absent from the paper: the printout takes what
    // is on display and does not query again.
    inserirConta(banco(), {"Mais tarde"});
    acionar("popcaixa", {"Imprimir dados"});
    ASSERT_EQ(impressos.size(), 1);
    fotografar(impressos[0], "contas-impressas");
    QStringList linhas = linhasDaPagina(impressos[0]);
    // The length of the ruled line depends on the page, so any run of 100 dashes or more is
    // shortened before comparing.
    linhas.replaceInStrings(QRegularExpression("^-{100,}$"), "---");
    EXPECT_EQ(linhas.join('\n'), "Bancos e Caixa\n"
                                 "Caixa/Banco: Caixa\n"
                                 "Saldo: R$ 1.364,50\n"
                                 "Informações: Dinheiro \n"
                                 "Saldo (inicial): R$ 1.234,50\n"
                                 "RESUMO DE CAIXA\n"
                                 "Caixa/Banco: Caixa(Dinheiro )\n"
                                 "O saldo neste banco inicio com R$ 1234,5\n"
                                 "O saldo atual é R$ 1.364,50\n"
                                 "Movimentação de R$ 130,00\n"
                                 ".\n"
                                 " > REFERÊNCIAS RÁPIDAS\n"
                                 ".\n"
                                 "Valor total em caixa/banco\n"
                                 "R$ 1.364,50\n"
                                 "Valor total de inicio em caixa/banco\n"
                                 "R$ 1.234,50\n"
                                 "Saldo total de movimentação \n"
                                 "R$ 130,00\n"
                                 "---\n"
                                 "Gerado terça-feira, 10 de março de 2026 às 14:05:09\n"
                                 "Orvalis\n"
                                 "Suas finanças em ordem, todos os dias.");
}

TEST_F(Contas, NoAccountOrBlockOfTheSummaryIsSplitByThePageFoot) {
    for (int i = 1; i <= 40; ++i)
        inserirConta(banco(), {QString("Conta %1").arg(i, 2, 10, QChar('0')), "Corrente", reais("10")});
    entrar();
    acionar("popcaixa", {"Imprimir dados"});
    ASSERT_EQ(impressos.size(), 1);
    const Documento& impresso = impressos[0];
    // At least two page breaks are needed for the loop below to mean something.
    ASSERT_GT(impresso.paginas, 2);
    // Lines that may open a page: the first line of an account, the heading of the summary, a
    // total's caption or the closing rule. A page that opens with a balance, for example, would
    // mean that an account was split.
    const QRegularExpression comeco(R"(^(Caixa/Banco: |RESUMO DE CAIXA$|Valor total|Saldo total|-+$))");
    // Lines that may end a page: the last line of an account, a lone dot, or the amount under a
    // caption.
    const QRegularExpression fim(R"(^(Saldo \(inicial\): |\.$|R\$ ))");
    for (int pagina = 1; pagina < impresso.paginas; ++pagina) {
        const QString primeira = linhasDaPagina(impresso, pagina).first();
        const QString ultimaDaAnterior = linhasDaPagina(impresso, pagina - 1).last();
        EXPECT_TRUE(comeco.match(primeira).hasMatch()) << primeira.toStdString();
        EXPECT_TRUE(fim.match(ultimaDaAnterior).hasMatch()) << ultimaDaAnterior.toStdString();
    }
    // The pattern wants a line break before the rule, so the closing lines must stay together and
    // have something above them on the last page.
    const QString ultima = linhasDaPagina(impresso, impresso.paginas - 1).join('\n');
    EXPECT_TRUE(QRegularExpression("\n-+\nGerado .*\nOrvalis\n").match(ultima).hasMatch()) << ultima.toStdString();
}

TEST_F(Contas, AFailedPrintIsReported) {
    // A plain file in the folder's place makes writing the printout fail.
    gravarArquivo(ctx.pastas.impressao, QByteArray("a file where the folder should be"));
    entrar();
    acionar("popcaixa", {"Imprimir dados"});
    EXPECT_EQ(mensagem(), erroDeImpressao());
}

} // namespace
} // namespace orvalis
