/*
 * Tests the report that joins payables, receivables and bank movements in one list. The fixture
 * fills the three tables with seven rows and opens the generator window, where tables and filters
 * are ticked; the button cmdnatela then builds the report window, whose list, summaries, files and
 * print are compared. Names to filter by come from a separate picker window that the generator
 * opens. The amounts differ from row to row, so the tests tell by the amount alone which rows a
 * filter kept.
 */
#include "analysis/analysis.h"
#include "store/centros.h"
#include "store/contas.h"
#include "store/contatos.h"
#include "support/teste.h"

namespace orvalis {
namespace {

const QString kAbaDeReceitas = "Contas a receber - receitas";
const QString kAbaDoBanco = "Movimento bancário";

class Integrado : public Teste {
protected:
    // Runs before each test body and opens the generator last, once the accounts, contacts and
    // centres it offers are stored. The rows are chosen to catch loose matching: LUZ & FORÇA
    // differs from its contact in case, AxB would match A_B if the underscore worked as an SQL
    // wildcard, and Caixa is the beginning of Caixa 2.
    Integrado() {
        for (const char* conta : {"Caixa", "Caixa 2"})
            inserirConta(banco(), {QString::fromUtf8(conta)});
        for (const char* nome : {"Luz & Força", "A_B"})
            inserirContato(banco(), kPagar, {.nome = QString::fromUtf8(nome)});
        inserirContato(banco(), kReceber, {.nome = "Ana"});
        inserirCentro(banco(), kPagar, "Energia");
        inserirCentro(banco(), kReceber, "Vendas");

        lancar(kPagar,
               {{2026, 1, 5}, {2026, 2, 5}, reais("1.200,50"), "Energia", "LUZ & FORÇA", "Caixa", kPendente, "NF 1 "});
        lancar(kPagar, {{2026, 2, 1}, {2026, 3, 1}, reais("30"), "Papel", "A_B", "Caixa 2", kConcluido, " ", " ", "$"});
        lancar(kPagar, {{2026, 2, 2}, {2026, 3, 2}, reais("4"), "Papel", "AxB", "Caixa"});
        lancar(kReceber, {{2026, 3, 1}, {2026, 3, 9}, reais("12.900"), "Vendas", "Ana", "Caixa", kConcluido});
        lancar(kReceber, {{2026, 3, 2}, {2026, 3, 9}, reais("1"), "Juros", "Zeca", "Caixa 2"});
        movimentar({{2026, 3, 3}, kRetirada, reais("10"), "Caixa 2"});
        movimentar({{2026, 3, 4}, kTransferencia, reais("25"), "Caixa", "Caixa 2", kConcluido});
        abrirRelatorioIntegrado(ctx);
    }

    // The button opens the picker for its own list, so it has to be clicked before a name is
    // chosen there.
    void adicionar(const QString& botao, const QString& nome) {
        clicar(botao);
        escolher("cbolista", nome);
        clicar("cmdadicionar");
    }

    // Leaves the bank tab in front, so a test that goes on to use another tab must select it
    // again.
    void incluirTudo() {
        marcar("chkpagar");
        escolher("frmgeradorret/XTab1", kAbaDeReceitas);
        marcar("chkreceber");
        escolher("frmgeradorret/XTab1", kAbaDoBanco);
        marcar("chkbancario");
    }

    QStringList valores() { return coluna("lstrelatorio", 4); }
};

TEST_F(Integrado, ListsTheThreeTablesInTurnWithATotalEach) {
    // This row has just a date and a value. It appears neither in the list nor in the total of
    // expenses below.
    banco().executar("INSERT INTO pagar (data, Valor) VALUES ('2026/01/01', '7,00')");
    incluirTudo();
    fotografar("frmgeradorret", "gerador-banco");
    clicar("cmdnatela");
    EXPECT_FALSE(aberta("frmgeradorret"));
    fotografar("frmrelatorioint");
    const QFont titulo = achar("frmrelatorioint/LBLTIPO")->font();
    EXPECT_TRUE(titulo.bold() && titulo.underline());
    EXPECT_EQ(titulo.pointSizeF(), 15.6);

    // The tables follow one another as payables, receivables and movements. The currency sign
    // belongs to the entry, and movements show none.
    EXPECT_EQ(valores(),
              (QStringList{"R$ 1.200,50", "$ 30,00", "R$ 4,00", "R$ 12.900,00", "R$ 1,00", "10,00", "25,00"}));
    EXPECT_EQ(linha("lstrelatorio", 0).join('|'),
              "05/01/2026|Energia|NF 1 |LUZ & FORÇA|R$ 1.200,50|05/02/2026|Pendente|Caixa|DÉBITO");
    EXPECT_EQ(linha("lstrelatorio", 5).join('|'),
              "03/03/2026|Retirada|-|-|10,00|-|Pendente|Caixa 2|Movimento Bancário");
    // A transfer names both accounts in the one column, origin first; the withdrawal above names a
    // single account.
    EXPECT_EQ(linha("lstrelatorio", 6).value(7), "Caixa / Caixa 2");
    EXPECT_EQ(texto("txtreceber"), "Datas incluídas: Todas, não filtrada.\nclientes Incluídos: Todos, não filtrado.\n"
                                   "Conta origem incluídas: Todas, não filtrada.\n"
                                   "Centro de lucros incluídos: Todos, não filtrado.\nEstatus: Pendentes e Conluídos");
    // The totals go by the figures alone: 1.200,50 + 30 + 4 = 1.234,50, whatever the currency sign
    // of the row, and 10 + 25 = 35 for the bank, where withdrawal and transfer are added up alike.
    EXPECT_EQ(texto("txtfinanceiro"),
              "Total de despesa: R$ 1.234,50\nTotal de receitas: R$ 12.901,00\nTotal bancário: R$ 35,00");
    escolher("XTab1", "ESTATÍSTICA");
    fotografar("frmrelatorioint", "integrado-estatistica");

    // A generator opened anew has no table ticked, and it still gives a report: an empty list,
    // summaries that say what was left out, and no totals.
    abrirRelatorioIntegrado(ctx);
    clicar("cmdnatela");
    EXPECT_THAT(valores(), testing::IsEmpty());
    EXPECT_EQ(texto("txtpagar"), "Contas a pagar - débitos, não incluído no relatório!");
    EXPECT_EQ(texto("txtfinanceiro"), "");
}

TEST_F(Integrado, EachListFiltersByWholeNamesAndOnlyWhenTicked) {
    // saem holds the amounts that must vanish when nome is the one name in the list. An empty aba
    // stands for the payables tab, and an empty marcador leaves the filter unticked, in which case
    // the name is listed but removes nothing. In the destination case the withdrawal of 10,00 goes
    // because it has no destination account, while the transfer into Caixa 2 stays.
    const struct {
        QString aba, botao, marcador, nome;
        QStringList saem;
    } casos[] = {
        {"", "cmdfornecedor", "chkfornecedor", "A_B", {"R$ 1.200,50", "R$ 4,00"}},
        {"", "cmdorigemp", "chkorigemp", "Caixa", {"$ 30,00"}},
        {"", "cmdcusto", "chkcusto", "Energia", {"$ 30,00", "R$ 4,00"}},
        {"", "cmdcusto", "", "Energia", {}},
        {kAbaDeReceitas, "cmdcliente", "chkcliente", "Ana", {"R$ 1,00"}},
        {kAbaDeReceitas, "cmdorigemr", "chkorigemr", "Caixa 2", {"R$ 12.900,00"}},
        {kAbaDeReceitas, "cmdlucros", "chklucros", "Vendas", {"R$ 1,00"}},
        {kAbaDoBanco, "cmddestino", "chkdestinob", "Caixa 2", {"10,00"}},
        {kAbaDoBanco, "cmdorigemb", "chkorigemb", "Caixa 2", {"25,00"}},
    };
    for (const auto& caso : casos) {
        abrirRelatorioIntegrado(ctx);
        incluirTudo();
        escolher("frmgeradorret/XTab1", caso.aba.isEmpty() ? "Contas a pagar - Despesas" : caso.aba);
        adicionar(caso.botao, caso.nome);
        if (!caso.marcador.isEmpty())
            marcar(caso.marcador);
        clicar("cmdnatela");
        QStringList ficam{"R$ 1.200,50", "$ 30,00", "R$ 4,00", "R$ 12.900,00", "R$ 1,00", "10,00", "25,00"};
        // A filter touches its own table only, so the expected list is the full one less saem: for
        // A_B, five of the seven rows remain.
        ficam.removeIf([&](const QString& valor) { return caso.saem.contains(valor); });
        EXPECT_EQ(valores(), ficam) << caso.botao.toStdString();
    }
}

TEST_F(Integrado, DatesAndStatusNarrowTheRowsAndAreToldInTheSummary) {
    // chkorigemp is ticked but its list stays empty. Such a filter removes nothing, and the
    // summary reports it as not filtered.
    for (const char* caixa : {"chkpagar", "chkdatap", "optvencp", "optpendentep", "chkfornecedor", "chkorigemp"})
        marcar(QString::fromUtf8(caixa));
    adicionar("cmdfornecedor", "Luz & Força");
    adicionar("cmdfornecedor", "A_B");
    // With the end date missing the generator refuses and stays open, so the test completes the
    // same form below.
    digitar("cbodata1p", "05022026");
    clicar("cmdnatela");
    EXPECT_EQ(mensagem(), (Mensagem{"Erro", "As datas que deseja filtrar devem ser definidas!", Icone::Aviso}));
    EXPECT_FALSE(aberta("frmrelatorioint"));

    digitar("cbodata2p", "31032026");
    fotografar("frmgeradorret");
    clicar("cmdnatela");
    // Due on 05/02, the first day of the range, which is included. A_B also falls due within the
    // range but is already settled, and AxB is not among the names.
    EXPECT_EQ(coluna("lstrelatorio", 0), QStringList{"05/01/2026"});
    EXPECT_EQ(texto("txtpagar"), "Datas incluídas: 05/02/2026 à 31/03/2026\nFornecedores Incluídos: Luz & Força, A_B\n"
                                 "Conta origem incluídas: Todas, não filtrada.\n"
                                 "Centro de custos incluídos: Todos, não filtrado.\nEstatus: Apenas pendentes");
}

TEST_F(Integrado, ThePickerServesTheListThatAskedLastAndGoesWithTheGenerator) {
    clicar("cmdfornecedor");
    clicar("cmdcusto");
    fotografar("frmgeradorad");
    EXPECT_EQ(texto("frmgeradorad"), "Adicionado centro de custo");
    // Nothing was chosen in the picker, so the name it already shows is added. Adding it again
    // below gives a second Energia, as the list does not reject duplicates, and it takes names
    // even while its filter is unticked and the list disabled.
    clicar("cmdadicionar");
    adicionar("cmdcusto", "Energia");
    EXPECT_EQ(coluna("lstcusto", 0), (QStringList{"Energia", "Energia"}));
    EXPECT_THAT(coluna("lstfornecedor", 0), testing::IsEmpty());
    EXPECT_FALSE(achar("lstcusto")->isEnabled());
    clicar("cmdlimpacusto");
    EXPECT_THAT(coluna("lstcusto", 0), testing::IsEmpty());

    // The picker is opened again here to show that closing the generator takes it along.
    clicar("cmdorigemp");
    janela("frmgeradorret")->close();
    EXPECT_FALSE(aberta("frmgeradorad"));
}

TEST_F(Integrado, TabFollowsTheGeneratorFromTopToBottom) {
    // Ticking these two enables their fields, which then take part in the tab order. The lists of
    // the filters left unticked are disabled and skipped, and a group of radio buttons is a single
    // stop, at its chosen button.
    marcar("chkdatap");
    marcar("chkfornecedor");
    focar("chkpagar");
    for (const char* nome : {"chkdatap", "optdatap", "cbodata1p", "cbodata2p", "opttudop", "chkfornecedor",
                             "lstfornecedor", "cmdfornecedor", "lstlimparforn", "chkorigemp", "cmdorigemp",
                             "cmdlimpaorigemp", "chkcusto", "cmdcusto", "cmdlimpacusto", "cmdnatela"}) {
        teclar("\t");
        EXPECT_EQ(foco(), QString::fromUtf8(nome));
    }
}

TEST_F(Integrado, AFailedQueryLeavesTheOpenReportAndTheGenerator) {
    marcar("chkpagar");
    clicar("cmdnatela");
    // Payables and receivables can still be read, so the failure comes at the last of the three
    // tables. The report already open must keep its three payables rather than show a partly
    // filled list.
    estragar("bancario");
    abrirRelatorioIntegrado(ctx);
    incluirTudo();
    clicar("cmdnatela");
    esperarErro(kTabelaEstragada);
    EXPECT_TRUE(aberta("frmgeradorret"));
    EXPECT_EQ(valores().size(), 3);
}

TEST_F(Integrado, FilesCarryTheListAndTheFourSummaries) {
    marcar("chkpagar");
    marcar("chkfornecedor");
    adicionar("cmdfornecedor", "Luz & Força");
    clicar("cmdnatela");

    const QStringList txt = salvar("cmdtxt").split("\r\n");
    EXPECT_EQ(txt.first(), "RELATÓRIO - INTEGRADO  - Despesas, Receitas e Movimento Bancário");
    EXPECT_THAT(txt.value(6), Contem("05/01/2026  Energia"));
    // The summaries begin after the list, and index 13 is the last line of the payables one. The
    // financial part has just the total of expenses, as no other table was included.
    EXPECT_EQ(txt.mid(13, 12), (QStringList{"Estatus: Pendentes e Conluídos", "", "Contas a receber:",
                                            "Contas a receber - créditos, não incluído no relatório!", "",
                                            "Movimento bancário:", "Movimento bancário, não incluído no relatório!", "",
                                            "Dados financeiros:", "Total de despesa: R$ 1.200,50", "", ""}));
    // The ampersand of the name must be escaped in the HTML file, while the text file and the
    // windows show it as it is.
    EXPECT_THAT(
        salvar("cmdhtml"),
        testing::AllOf(Contem("</table>\r\n<p><font face='Arial'><center>\r\n<br><b>Estatísticas</b><hr>"),
                       Contem("\r\nFornecedores Incluídos: Luz &amp; Força\r\n"),
                       Contem("<br><br><b>DADOS FINANCEIROS</b><BR>Total de despesa: R$ 1.200,50\r\n<hr><br>")));
}

TEST_F(Integrado, PrintShowsDueDatesAndAMovementsOwnDate) {
    // Twelve more rows bring the list to 19 and push the print onto a second page. They also raise
    // the bank total from 35 to 47.
    for (int i = 0; i < 12; ++i)
        movimentar({.valor = reais("1")});
    incluirTudo();
    clicar("cmdnatela");
    clicar("cmdimprimir");
    ASSERT_EQ(impressos.size(), 1);
    ASSERT_EQ(impressos[0].paginas, 2);
    fotografar(impressos[0], "integrado-1");
    fotografar(impressos[0], "integrado-2", 1);
    // The print shows the due date, 05/02, where the list on screen starts with the entry date,
    // 05/01. A movement has no due date and prints its own.
    EXPECT_THAT(
        linhasDaPagina(impressos[0]),
        testing::IsSupersetOf({u"05/02/2026 | Energia | NF 1 | LUZ & FORÇA", u"Valor: R$ 1.200,50 | Estatus: Pendente",
                               u"Conta: Caixa | Tipo: DÉBITO", u"03/03/2026 | Retirada | - | -"}));
    EXPECT_THAT(
        linhasDaPagina(impressos[0], 1),
        testing::IsSupersetOf({u"RELATÓRIO INTEGRADO", u"CONTAS A PAGAR - DESPESA", u"Total bancário: R$ 47,00"}));
}

} // namespace
} // namespace orvalis
