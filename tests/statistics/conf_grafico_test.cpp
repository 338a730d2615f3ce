/*
 * Tests the set-up window for filtered charts against a small known set of rows, through the same
 * boxes and buttons that a user works. `SetUp` fills both sides and the bank movements, `abrir`
 * opens the window on one table's panel, a filter is set, and `total` draws the chart and reads
 * its amount. The amount then shows which rows the filter let through. Requests that are refused,
 * find nothing or meet a broken table are checked for what they leave behind in the set-up and
 * chart windows.
 */
#include "apoio.h"
#include "controls/campos.h"
#include "store/centros.h"
#include "store/contas.h"
#include "store/contatos.h"

namespace orvalis {
namespace {

using testing::Each;
using testing::ElementsAre;

const Mensagem kFaltamDatas{"Erro", "Selecione as que deseja filtrar(data de inicio e data final).", Icone::Aviso};

class ConfGrafico : public TesteDeEstatistica {
protected:
    /// Amounts are powers of two, so that a total tells which rows passed.
    void SetUp() override {
        for (const char* conta : {"Caixa", "Caixa 2"})
            inserirConta(banco(), {QString::fromUtf8(conta)});
        // Payables and receivables get the same four rows, worth 1 + 2 + 4 + 8 = 15 on each side.
        // R$ 6,00, for example, can only be 2 + 4, the rows of 2 and 3 March.
        for (const Lado& lado : {kPagar, kReceber}) {
            for (const char* nome : {"Ana", "Mariana"})
                inserirContato(banco(), lado, {.nome = QString::fromUtf8(nome)});
            inserirCentro(banco(), lado, lado.escolher("Água", "Vendas"));
            const auto entrada = [&](int dia, const char* valor, const char* descricao, const char* parte,
                                     const char* origem, const QString& estatus) {
                lancar(lado, {QDate(2026, 3, dia),
                              {},
                              reais(QString::fromUtf8(valor)),
                              QString::fromUtf8(descricao),
                              QString::fromUtf8(parte),
                              QString::fromUtf8(origem),
                              estatus});
            };
            // The texts overlap and differ in case: "Mariana" contains "ana", "Caixa 2" begins
            // with "Caixa", and "ANA" and "caixa" repeat registered names in other letters.
            // Tidying them would let a wrong comparison pass unnoticed.
            entrada(1, "1", "Água", "Ana", "Caixa", kPendente);
            entrada(2, "2", "Caixa d'ÁGUA", "Mariana", "Caixa 2", kConcluido);
            entrada(3, "4", "Luz", "ANA", "Caixa 2", kConcluido);
            // The pending filter takes this status, but the chart's own count of pending rows
            // doesn't.
            entrada(4, "8", "Luz", "Mariana", "caixa", "Pendente (boleto)");
        }
        // The transfer alone has a destination. Neither movement passes the filter for concluded
        // ones, and the test of a request without result relies on that.
        movimentar({.movimento = kRetirada, .valor = reais("1"), .origem = "Caixa"});
        movimentar({.movimento = kTransferencia, .valor = reais("2"), .origem = "Caixa 2", .destino = "Caixa"});
    }

    void abrir(Tabela tabela) {
        pedir([tabela](Contexto& ctx) { abrirConfGrafico(ctx, tabela); });
    }

    // Dates are typed as digits, day first: "02032026" is 2 March 2026. An empty `fim` leaves the
    // range unfinished, which the window refuses.
    void filtrarDatas(const QString& sufixo, const QString& inicio, const QString& fim) {
        marcar("chkdata" + sufixo);
        digitar("cbodata1" + sufixo, inicio);
        digitar("cbodata2" + sufixo, fim);
    }

    /// Draws the chart, which closes the set-up window, and returns its total amount.
    QString total(const QString& botao) {
        // A refused request leaves the set-up window open and would fail here, so tests of
        // refusals click the button directly.
        clicar(botao);
        EXPECT_FALSE(aberta("frmconfgrafico"));
        return texto("lbltotal");
    }
};

TEST_F(ConfGrafico, PanelsListTheRegistersAndKeepTheirChoicesUntilTheWindowCloses) {
    abrir(Tabela::Pagar);
    // The account boxes start disabled and on the last account, so a filter that is marked without
    // another choice means "Caixa 2".
    for (const char* caixa : {"cboorigemp", "cboorigemr", "cboorigemb", "cbodestinob", "cbocontadr"}) {
        EXPECT_THAT(achar<CaixaDeLista>(QString::fromUtf8(caixa))->itens(), ElementsAre(u"Caixa", u"Caixa 2")) << caixa;
        EXPECT_EQ(texto(QString::fromUtf8(caixa)), "Caixa 2");
        EXPECT_FALSE(achar(QString::fromUtf8(caixa))->isEnabled());
    }
    EXPECT_THAT(achar<CaixaDeLista>("cbodescricaor")->itens(), ElementsAre(u"Vendas"));
    EXPECT_FALSE(achar<QAbstractButton>("optconcluidop")->isChecked());
    marcar("chkfornecedorp");
    digitar("cbofornecedorp", "An");
    EXPECT_EQ(texto("cbofornecedorp"), "Mariana");
    fotografar("frmconfgrafico", "conf-pagar");

    // Two other panels are shown in between, and the first one must still come back with its
    // filter marked.
    abrir(Tabela::Bancario);
    fotografar("frmconfgrafico", "conf-bancario");
    pedir(abrirGraficoDespesasReceitas);
    fotografar("frmconfgrafico", "conf-despesas-receitas");
    EXPECT_FALSE(achar("picpagar")->isVisible());
    abrir(Tabela::Pagar);
    EXPECT_TRUE(achar("cbofornecedorp")->isEnabled());

    // Closing the window is what drops the choices. As the suppliers are deleted too, the box has
    // no name to show and reads "Combo1".
    clicar("cmdcancelarp");
    banco().executar("DELETE FROM fornecedor");
    abrir(Tabela::Pagar);
    EXPECT_FALSE(achar("cbofornecedorp")->isEnabled());
    EXPECT_EQ(texto("cbofornecedorp"), "Combo1");
    EXPECT_FALSE(aberta("frmgrafico"));
}

TEST_F(ConfGrafico, EachFilterNarrowsTheChartOfEitherSide) {
    for (const Lado& lado : {kReceber, kPagar}) {
        const QString s = lado.escolher("p", "r");
        const QString parte = lado.escolher("fornecedorp", "clir");
        const auto escolha = [this](const QString& filtro, const QString& item) {
            marcar("chk" + filtro);
            escolher("cbo" + filtro, item);
        };
        const auto descricao = [&](const QString& trecho) {
            marcar("chkdescricao" + s);
            digitar("cbodescricao" + s, trecho);
        };
        // Drawing closes the window after each case, so no filter carries over to the next.
        // Account and contact match the whole name in any case: "Ana" takes 1 + 4, without
        // Mariana's 2 + 8. The description matches a part, accented capitals included: "água"
        // takes 1 + 2. The status filter by itself means concluded rows, 2 + 4. An empty
        // description, or a filter unmarked again, restricts nothing and gives 15.
        const std::pair<const char*, std::function<void()>> casos[] = {
            {"R$ 6,00", [&] { filtrarDatas(s, "02032026", "03032026"); }},
            {"R$ 6,00", [&] { marcar("chkestatus" + s); }},
            {"R$ 9,00", [&] { marcar("chkestatus" + s), marcar("optpendente" + s); }},
            {"R$ 5,00", [&] { escolha(parte, "Ana"); }},
            {"R$ 9,00", [&] { escolha("origem" + s, "Caixa"); }},
            {"R$ 1,00", [&] { escolha("origem" + s, "Caixa"), escolha(parte, "Ana"); }},
            {"R$ 3,00", [&] { descricao("água"); }},
            {"R$ 2,00", [&] { descricao("d'á"); }},
            {"R$ 15,00", [&] { descricao(""); }},
            {"R$ 15,00", [&] { descricao("Luz"), marcar("chkdescricao" + s, false); }},
        };
        for (const auto& [esperado, filtrar] : casos) {
            abrir(lado.tabela);
            filtrar();
            EXPECT_EQ(total("cmdnatela" + s), QString::fromUtf8(esperado)) << lado.nome;
        }
        EXPECT_EQ(janela("frmgrafico")->windowTitle(),
                  QString("Gráfico de contas a %1(personalizado)").arg(QString::fromUtf8(lado.nome)));
        EXPECT_EQ(texto("lbl2"), lado.escolher("Total de despesas:", "Total de receitas:"));
        // The last case let all four rows through, but "Pendente (boleto)" belongs to neither
        // status bar, so 1 + 2 falls short of 4.
        EXPECT_THAT(barras(), ElementsAre(u"Total=4", u"Pendente=1", u"Concluído=2"));
    }
}

TEST_F(ConfGrafico, TheAccountBoxesOfMovementsTakeAPartOfTheName) {
    // Both account names contain "aix". As origin it takes both movements, 1 + 2; as destination
    // it takes just the transfer, 2.
    for (const auto& [filtro, esperado] : {std::pair{"origemb", "R$ 3,00"}, {"destinob", "R$ 2,00"}}) {
        abrir(Tabela::Bancario);
        marcar(QString("chk") + QString::fromUtf8(filtro));
        digitar(QString("cbo") + QString::fromUtf8(filtro), "aix");
        EXPECT_EQ(total("cmdnatelab"), QString::fromUtf8(esperado));
    }
    EXPECT_EQ(grafico()->title(), "Gráfico de movimento bancário");
}

TEST_F(ConfGrafico, ARequestWithoutResultLeavesBothWindowsAsTheyWere) {
    // A chart is opened first so that there is something to lose: the month's receivables, R$
    // 15,00, which are checked again at the end.
    pedir(gramesreceber);
    abrir(Tabela::Pagar);
    filtrarDatas("p", "04032026", "");
    clicar("cmdnatelap");
    EXPECT_EQ(mensagem(), kFaltamDatas);
    // The range now runs backwards, from 4 to 1 March. It has both its dates, so it isn't refused
    // as incomplete but finds no rows.
    digitar("cbodata2p", "01032026");
    clicar("cmdnatelap");
    EXPECT_EQ(mensagem(), (Mensagem{"Info", "A pesquisa não retonou resultados", Icone::Informacao}));

    abrir(Tabela::Bancario);
    marcar("chkestatusb");
    clicar("cmdnatelab");
    EXPECT_EQ(mensagem().texto, "A pesquisa não retornou resultados");
    estragar("bancario");
    clicar("cmdnatelab");
    esperarErro(kTabelaEstragada);

    pedir(abrirGraficoDespesasReceitas);
    estragar("receber");
    clicar("cmdgradr");
    esperarErro(kTabelaEstragada);

    EXPECT_TRUE(aberta("frmconfgrafico"));
    EXPECT_EQ(janela("frmgrafico")->windowTitle(), "Gráfico de movimento do mês (lucros)");
    EXPECT_EQ(texto("lbltotal"), "R$ 15,00");
}

TEST_F(ConfGrafico, ARefusedDateOfExpensesAgainstRevenuesFirstShowsItsChartEmptyInPlaceOfAnother) {
    pedir(gramesreceber);
    const QStringList outras = valores();
    pedir(abrirGraficoDespesasReceitas);
    filtrarDatas("dr", "01012020", "");
    QString legendaDuranteAMensagem;
    QStringList valoresDuranteAMensagem;
    // The hook runs while the message is up, the one moment that shows the order of events: the
    // new chart, with zeros, has to be in the window before the user reads the refusal.
    dialogos.duranteAMensagem = [&](const Mensagem&) {
        legendaDuranteAMensagem = janela("frmgrafico")->windowTitle();
        valoresDuranteAMensagem = valores();
    };
    clicar("cmdgradr");
    EXPECT_EQ(mensagem(), kFaltamDatas);
    EXPECT_EQ(legendaDuranteAMensagem, "Gráfico de despesas x receitas(personalizado)");
    EXPECT_NE(valoresDuranteAMensagem, outras);
    EXPECT_THAT(valoresDuranteAMensagem, Each(testing::AnyOf(u"R$ 0,00", u"0")));
    EXPECT_EQ(janela("frmgrafico")->windowTitle(), "Gráfico de despesas x receitas(personalizado)");
    EXPECT_TRUE(janela("frmconfgrafico")->isActiveWindow());
}

TEST_F(ConfGrafico, ExpensesAgainstRevenuesFiltersBothSidesAndKeepsTheCents) {
    lancar(kPagar, {.valor = reais("1.000,99"), .origem = "Caixa 2", .estatus = kConcluido});
    pedir(abrirGraficoDespesasReceitas);
    // The filter means "Caixa 2" here. Payables give 2 + 4 + 1.000,99 = 1.006,99 and receivables 2
    // + 4 = 6. Together that is 1.012,99, and the difference is 6 - 1.006,99 = -1.000,99.
    marcar("chkcontadr");
    EXPECT_EQ(total("cmdgradr"), "R$ 6,00");
    EXPECT_THAT(valores(), ElementsAre(u"R$ 1.012,99", u"R$ 6,00", u"R$ 1.006,99", u"-R$ 1.000,99"));
    EXPECT_THAT(barras(), ElementsAre(u"Total=1012.99", u"Despesas=1006.99", u"Receitas=6"));
    clicar("cmdsair");

    // The chart window was closed just now, so the refused request has to open it anew and not
    // merely change it.
    pedir(abrirGraficoDespesasReceitas);
    filtrarDatas("dr", "01012020", "");
    clicar("cmdgradr");
    EXPECT_EQ(mensagem(), kFaltamDatas);
    EXPECT_EQ(janela("frmgrafico")->windowTitle(), "Gráfico de despesas x receitas(personalizado)");
    EXPECT_TRUE(janela("frmconfgrafico")->isActiveWindow());
    digitar("cbodata2dr", "31122020");
    // No row dates from 2020. Where the payables panel reports an empty result, this one draws the
    // zeros and closes.
    total("cmdgradr");
    EXPECT_THAT(valores(), Each(u"R$ 0,00"));
}

TEST_F(ConfGrafico, ExpensesAgainstRevenuesSumsBlankNamesButNoNullStatusOrAccount) {
    // One row gets a NULL status and another a NULL account, and they drop out with their 1 and 2.
    // The third is merely blank in both, with a NULL client, and still counts: 4 + 8 = 12.
    banco().executar("UPDATE receber SET estatus = NULL WHERE Valor = '1,00'");
    banco().executar("UPDATE receber SET origem = NULL WHERE Valor = '2,00'");
    banco().executar("UPDATE receber SET estatus = '', origem = '', cliente = NULL WHERE Valor = '4,00'");
    pedir(abrirGraficoDespesasReceitas);
    EXPECT_EQ(total("cmdgradr"), "R$ 12,00");
}

} // namespace
} // namespace orvalis
