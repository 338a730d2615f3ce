/*
 * Checks the cash flow, which lists entries by due date for one side or for both, from the dialog
 * that asks for period, account and status to the window, the HTML file and the print. Data goes
 * in through vencer and preencher, and visualizar opens the dialog and confirms it. The dialog
 * closes on success and the flow window is reused by later flows, so tests run several flows in a
 * row to catch leftovers. A single side is printed by way of a preview, the general flow directly.
 */
#include "analysis/analysis.h"
#include "frame/impressao.h"
#include "platform/arquivo.h"
#include "store/contas.h"
#include "support/teste.h"

#include <QLabel>
#include <QTabWidget>

namespace orvalis {
namespace {

// The period is the preset one. Its 31 days are the distance between the dates, while both end
// dates count: an entry due on day 0 or day 31 is listed, one on day -1 or 32 is not.
const QString kPeriodo = "Previsão entre os vencimentos de 10/03/2026 até 10/04/2026 - Período de: 31 dias";
const QString kVerifique =
    ", verifique se os dados informados estão corretos e se existem cadastros entre as datas informadas!";

class FluxoDeCaixa : public Teste {
protected:
    // The entry date is fixed far before the period, so an entry can be selected by its due date
    // alone. The values are given by position and must follow the field order of the entry. The
    // trailing blanks in the last two texts show up on screen but are trimmed in print.
    void vencer(const Lado& lado, int dias, const char* valor, const QString& descricao,
                const QString& estatus = kPendente, const QString& conta = "Caixa") {
        lancar(lado, {{2025, 1, 2},
                      ctx.hoje().addDays(dias),
                      reais(QString::fromUtf8(valor)),
                      descricao,
                      "Silva & Filhos",
                      conta,
                      estatus,
                      "NF 7 ",
                      "Boleto "});
    }

    // Expenses inside the period add up to 1.000,10 + 0,20 + 34 = 1.034,30 and income to 700,05.
    // Ontem and Depois lie one day outside at either end. Aluguel is stored first but due last, so
    // a list in order of storage would be noticed.
    void preencher() {
        for (const char* conta : {"Caixa", "Caixa 2"})
            inserirConta(banco(), {QString::fromUtf8(conta)});
        vencer(kPagar, 31, "1.000,10", "Aluguel");
        vencer(kPagar, 0, "0,20", "Tarifa", kConcluido, "Caixa 2");
        vencer(kPagar, 0, "34", "Luz", "pendente");
        vencer(kPagar, -1, "5", "Ontem");
        vencer(kPagar, 32, "5", "Depois");
        vencer(kReceber, 3, "700", "Vendas", kConcluido);
        vencer(kReceber, 4, "0,05", "Juros");
    }

    // An empty optional stands for the general flow. The dialog takes its presets here, unless it
    // was left open with other values.
    void visualizar(const std::optional<Lado>& lado) {
        lado ? abrirFluxo(ctx, *lado) : abrirFluxoGeral(ctx);
        clicar("cmdnatela");
    }

    // Joined without a separator because each cell already ends in a blank.
    QString despesas() { return coluna("lstpagar", 1).join(""); }

    QStringList abasEmUso() {
        QStringList titulos;
        const auto* abas = achar<QTabWidget>("XTab");
        for (int aba = 0; aba < abas->count(); ++aba) {
            if (abas->isTabVisible(aba) && abas->isTabEnabled(aba))
                titulos << abas->tabText(aba);
        }
        return titulos;
    }
};

TEST_F(FluxoDeCaixa, OneSideListsWhatFallsDueInThePeriodWithItsTotals) {
    preencher();
    vencer(kPagar, 1, "9", "Sem fornecedor");
    // An entry whose supplier is NULL appears neither in the list nor in the totals: its 9 is
    // missing from 1.034,30 and the count stays at 3.
    sql("UPDATE pagar SET fornecedor = NULL WHERE descricao = 'Sem fornecedor'");
    abrirFluxo(ctx, kPagar);
    fotografar("frmconfluxo");
    clicar("cmdnatela");
    fotografar("frmfluxo", "fluxo-pagar");

    EXPECT_FALSE(aberta("frmconfluxo"));
    EXPECT_EQ(texto("frmfluxo"), "FLUXO DE CAIXA - CONTAS A PAGAR");
    EXPECT_EQ(despesas(), "Tarifa Luz Aluguel ");
    EXPECT_EQ(linha("lstpagar", 2), (QStringList{"02/01/2025", "Aluguel ", "NF 7  ", "Silva & Filhos ", "10/04/2026 ",
                                                 "R$ 1.000,10 ", "Pendente ", "Caixa ", "Boleto  "}));
    EXPECT_EQ(texto("lbldata"), kPeriodo);
    EXPECT_TRUE(achar("lbldata")->font().bold());
    // Compares a ratio of 1.125 rather than a fixed size, so the check holds whatever the base
    // font is.
    EXPECT_DOUBLE_EQ(achar("lbldata")->font().pointSizeF(), achar("lblest")->font().pointSizeF() * 10.8 / 9.6);
    // The totals take only the exact spelling as pending: Luz, stored as "pendente", goes into the
    // paid sum, 0,20 + 34 = 34,20. The status filter ignores case and lists Luz among the pending
    // ones.
    const QString totais = "Total de despesas: R$ 1.034,30 - Total pago: R$ 34,20 - Total pendente: R$ 1.000,10";
    EXPECT_EQ(texto("lblest"), totais);
    clicar("cmdInfo");
    EXPECT_EQ(mensagem(),
              (Mensagem{"Informações",
                        kPeriodo + " \nExibindo do Banco: Todos os bancos\n" +
                            "Exibindo com o estatus: Pendentes e Concluidas\n" + totais + "\nTotal de cadastros: 3",
                        Icone::Informacao}));
}

TEST_F(FluxoDeCaixa, TheAccountIsMatchedWholeAndTheStatusNarrows) {
    preencher();
    // "Caixa" must not pick up "Caixa 2", which a match on the beginning or on a part of the name
    // would do.
    const struct {
        const char *banco, *estatus, *esperadas;
    } casos[] = {{"Caixa", "Pendentes e Concluidas", "Luz Aluguel "},
                 {"Caixa 2", "Pendentes e Concluidas", "Tarifa "},
                 {"Todos os bancos", "Concluidas", "Tarifa "},
                 {"Todos os bancos", "Pendentes", "Luz Aluguel "}};
    for (const auto& caso : casos) {
        // The dialog has to be opened for each case, since it closes once a result is shown.
        abrirFluxo(ctx, kPagar);
        escolher("cbobanco", QString::fromUtf8(caso.banco));
        escolher("cboestatus", QString::fromUtf8(caso.estatus));
        clicar("cmdnatela");
        EXPECT_EQ(despesas(), QString::fromUtf8(caso.esperadas)) << caso.banco << ", " << caso.estatus;
    }
}

TEST_F(FluxoDeCaixa, EveryFlowSetsBothTabsOfTheReusedWindow) {
    preencher();
    visualizar(kPagar);
    EXPECT_EQ(abasEmUso(), QStringList{"CONTAS A PAGAR"});

    visualizar(kReceber);
    fotografar("frmfluxo", "fluxo-receber");
    EXPECT_EQ(abasEmUso(), QStringList{"CONTAS A RECEBER"});
    EXPECT_TRUE(achar("lstreceber")->isVisible());
    // Switching sides must also empty the list of the side that is no longer shown.
    EXPECT_EQ(despesas(), "");
    EXPECT_EQ(texto("lblest"), "Total de receitas: R$ 700,05 - Total recebido: R$ 700,00 - Total pendente: R$ 0,05");

    visualizar({});
    fotografar("frmfluxo", "fluxo-geral");
    EXPECT_EQ(abasEmUso(), (QStringList{"CONTAS A PAGAR", "CONTAS A RECEBER"}));
    EXPECT_TRUE(achar("lstpagar")->isVisible());
    EXPECT_EQ(texto("frmfluxo"), "FLUXO DE CAIXA - GERAL");
    // The balance is 700,05 - 1.034,30 = -334,25. Here the minus sign follows the currency symbol,
    // unlike in the comparison window.
    EXPECT_EQ(texto("lblest"), "Total de receitas: R$ 700,05 - Total de despesas: R$ 1.034,30 - Saldo: R$ -334,25");
    EXPECT_EQ(texto("lblest2"), "Total de cadastros: 5");
}

TEST_F(FluxoDeCaixa, TheDialogsPromptsAndDatesAreBold) {
    abrirFluxo(ctx, kPagar);
    QStringList negritos;
    for (const QLabel* legenda : janela("frmconfluxo")->findChildren<QLabel*>()) {
        if (legenda->isVisible() && legenda->font().bold())
            negritos << legenda->text();
    }
    EXPECT_EQ(negritos, (QStringList{"Data inicial:", "Data final:", "Selecione o Banco:", "Exibir contas:"}));
    for (const char* data : {"cbodata1", "cbodata2"})
        EXPECT_TRUE(achar(QString::fromUtf8(data))->font().bold()) << data;
    EXPECT_FALSE(achar("cbobanco")->font().bold());
}

TEST_F(FluxoDeCaixa, WithoutAResultTheDialogStaysAndTheOpenFlowIsUntouched) {
    preencher();
    visualizar(kPagar);
    abrirFluxo(ctx, kPagar);
    digitar("cbodata2", "");
    clicar("cmdnatela");
    EXPECT_EQ(mensagem().texto, "As datas devem ser preenchidas!");

    // The end date now lies before the start date, which gives no rows instead of a message of its
    // own. As the dialog stays open, the date is still there for the income and general flows
    // below.
    digitar("cbodata2", "01012026");
    clicar("cmdnatela");
    EXPECT_EQ(mensagem(), (Mensagem{"Info", "A pesquisa não retornou resultados", Icone::Informacao}));
    visualizar(kReceber);
    EXPECT_EQ(mensagem().texto, "A pesquisa não retornou resultados" + kVerifique);

    // Only the income table is broken, yet neither the period nor the expense list already on
    // screen may change.
    estragar("receber");
    visualizar({});
    esperarErro(kTabelaEstragada);
    EXPECT_TRUE(aberta("frmconfluxo"));
    EXPECT_EQ(texto("cbodata2"), "01/01/2026");
    EXPECT_EQ(texto("lbldata"), kPeriodo);
    EXPECT_EQ(despesas(), "Tarifa Luz Aluguel ");
}

TEST_F(FluxoDeCaixa, TheGeneralFlowRemarksOnEmptySidesAndGoesOn) {
    QList<bool> jaAberta;
    // Records at each message whether the flow window is open: the remark on expenses comes before
    // it opens, the one on income after.
    dialogos.duranteAMensagem = [&](const Mensagem&) { jaAberta << aberta("frmfluxo"); };
    visualizar({});
    EXPECT_EQ(mensagem().texto, "A pesquisa não retornou resultados em contas a pagar" + kVerifique);
    EXPECT_EQ(mensagem().texto, "A pesquisa não retornou resultados em contas a receber" + kVerifique);
    EXPECT_EQ(jaAberta, (QList<bool>{false, true}));
    EXPECT_FALSE(aberta("frmconfluxo"));
    EXPECT_EQ(texto("lblest"), "Total de receitas: R$ 0,00 - Total de despesas: R$ 0,00 - Saldo: R$ 0,00");

    clicar("cmdimprimir");
    ASSERT_EQ(impressos.size(), 1);
    // An empty side still takes a page of its own.
    EXPECT_EQ(impressos[0].paginas, 2);
}

TEST_F(FluxoDeCaixa, TheHtmlFileHasATableForEachSideAndEscapesNames) {
    inserirConta(banco(), {"<Cofre>"});
    vencer(kPagar, 1, "0,30", "Luz", kPendente, "<Cofre>");
    vencer(kReceber, 1, "0,10", "Juros", kPendente, "<Cofre>");
    vencer(kReceber, 2, "0,20", "Vendas", kConcluido, "<Cofre>");
    abrirFluxoGeral(ctx);
    escolher("cbobanco", "<Cofre>");
    clicar("cmdnatela");
    const QString geral = salvar("cmdhtml");
    EXPECT_FALSE(dialogos.pedidosDeArquivo.last().confirmarSubstituicao);
    EXPECT_THAT(geral, Contem("<center><b>FLUXO DE CAIXA - GERAL</b>\r\n<hr>\r\n" + kPeriodo +
                              "\r\n<br>\r\nOrvalis organizando a sua vida financeira!<br><br>\r\n"
                              "</center></font></p>\r\n<br><b>CONTAS A PAGAR:<br><br></b>\r\n<table"));
    EXPECT_THAT(geral, Contem("</table>\r\n<br><b>CONTAS A RECEBER:<br><br></b>\r\n<table"));
    // Income of 0,10 + 0,20 against an expense of 0,30 leaves a balance of exactly zero. The
    // account name is escaped here too, since it comes from the user's data.
    EXPECT_THAT(geral,
                Contem("<br><b>Estatísticas</b><hr>Previsão entre os vencimentos de 10/03/2026 até 10/04/2026<br>"
                       "<b>Período de:</b> 31 dias <br><b>Exibindo do Banco:</b> &lt;Cofre&gt;<br>"
                       "<b>Exibindo com o estatus:</b> Pendentes e Concluidas<br>"
                       "<b>Total receitas:</b> R$ 0,30<br><b>Total de despesas:</b> R$ 0,30<br>"
                       "<b>Saldo:</b> R$ 0,00<br><b>Total de cadastros no período:</b> 3 cadastros<hr><br>\r\n"));

    visualizar(kReceber);
    const QString receitas = salvar("cmdhtml");
    EXPECT_EQ(receitas.count("<table"), 1);
    EXPECT_FALSE(receitas.contains("CONTAS A PAGAR"));
    EXPECT_THAT(receitas, Contem("<b>Total de receitas:</b> R$ 0,30<br><b>Total recebido:</b> R$ 0,20<br>"));
}

TEST_F(FluxoDeCaixa, OneSideIsPreviewedInLandscapeWithAllItsColumns) {
    preencher();
    visualizar(kReceber);
    clicar("cmdimprimir");
    const Documento documento = visualizado();
    fotografar(documento, "fluxo-receber-pagina");
    EXPECT_EQ(documento.papel.orientacao, QPageLayout::Landscape);
    const QString pagina = linhasDaPagina(documento).join('\n');
    for (const QString& trecho : {texto("frmfluxo"), kPeriodo, QString("Vendas"), QString("Boleto"), texto("lblest")})
        EXPECT_THAT(pagina, Contem(trecho));
}

TEST_F(FluxoDeCaixa, AFailedPrintIsReportedAlikeDirectlyAndFromThePreview) {
    preencher();
    // A file at the path where the print folder belongs makes printing fail.
    gravarArquivo(ctx.pastas.impressao, "not a folder");
    visualizar({});
    clicar("cmdimprimir");
    EXPECT_EQ(mensagem(), erroDeImpressao());

    visualizar(kPagar);
    clicar("cmdimprimir");
    // The window name in front is needed because the flow window has a button of the same name.
    clicar("frmvisualizar/cmdimprimir");
    EXPECT_EQ(mensagem(), erroDeImpressao());
}

TEST_F(FluxoDeCaixa, TheGeneralPrintNumbersItsPagesAcrossBothSidesAndLosesNoText) {
    // The due dates run from day 0 to day 19, all inside the period, and the rows are too many for
    // one page.
    for (int i = 0; i < 20; ++i)
        vencer(kPagar, i, "10", QString("Parcela %1").arg(i));
    // The 40 repeated words are more than one line holds, so the text must wrap; counting them
    // over the joined pages shows that none was dropped.
    lancar(kReceber, {.valor = reais("5"),
                      .descricao = "Vendas",
                      .parte = "Ana",
                      .informacoes = QString("palavra ").repeated(40) + "fim"});
    visualizar({});
    clicar("cmdimprimir");
    ASSERT_EQ(impressos.size(), 1);
    const Documento& documento = impressos[0];
    ASSERT_EQ(documento.paginas, 3);
    QStringList tudo;
    for (int pagina = 0; pagina < 3; ++pagina) {
        fotografar(documento, QString("fluxo-geral-pagina%1").arg(pagina), pagina);
        const QStringList linhas = linhasDaPagina(documento, pagina);
        // Page numbers run on from expenses to income: pages 1 and 2 belong to the former, page 3
        // to the latter.
        EXPECT_EQ(linhas.first(), pagina < 2 ? u"FLUXO DE CAIXA - GERAL (contas a pagar)"
                                             : u"FLUXO DE CAIXA - GERAL (contas a receber)");
        EXPECT_THAT(linhas.last(), Contem(QString("PÁGINA: %1").arg(pagina + 1)));
        tudo << linhas;
    }
    EXPECT_EQ(tudo.filter("Parcela").size(), 20);
    EXPECT_TRUE(tudo.contains("02/01/2025 | Parcela 19 | NF 7 | Silva & Filhos"));
    EXPECT_EQ(tudo.join(' ').count("palavra"), 40);
    EXPECT_GT(tudo.filter("palavra").size(), 1);
    EXPECT_EQ(tudo.count(QString(87, '_')), 2);
    EXPECT_TRUE(tudo.contains(texto("lblest")));
    // Row numbers start at 0, so after printing the selection stands on the last of the 20 rows.
    EXPECT_EQ(achar<Lista>("lstpagar")->linhaSelecionada(), 19);
}

} // namespace
} // namespace orvalis
