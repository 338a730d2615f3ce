/*
 * Triggers the items of the tabs' popup menus, and the buttons that repeat them, and checks which
 * window opens or which setting changes. Most tests are tables: a path of menu texts or object
 * names leads to an item, the item is triggered, and ultimaAberta() reads the object name and
 * title of the newest window and closes it before the next case. The remaining tests follow the
 * order settings that the popups write, through the reports and through the marks on the menu
 * items.
 */
#include "abas.h"
#include "store/centros.h"
#include "store/contatos.h"

#include <QMenu>

namespace orvalis {
namespace {

class Popups : public TesteDasAbas {
protected:
    void SetUp() override {
        // One movement, and on each side one account of 5 whose centre and contact are also stored
        // as records of their own. These accounts get id 1 on their side, which the ordering test
        // counts on.
        movimentar({});
        for (const Lado& lado : {kPagar, kReceber}) {
            inserirCentro(banco(), lado, "Luz");
            inserirContato(banco(), lado, {.nome = "Ana"});
            lancar(lado, {.valor = reais("5"), .descricao = "Luz", .parte = "Ana"});
        }
        iniciar();
    }

    /// The name and the title of the window that was opened, which it closes.
    QString ultimaAberta() {
        // The newest window stands last. The list must not be empty, as QList::last() has no
        // defined result then.
        Janela* nova = ctx.janelas().todas().last();
        // Read before the close, after which the window may be gone.
        const QString descricao = nova->objectName() + ' ' + nova->windowTitle();
        nova->close();
        return descricao;
    }
};

TEST_F(Popups, PeriodItemsAreOfTheirSideAndPeriod) {
    // The side is the word that the title carries in brackets at its end, so a payables item that
    // opened the receivables window would not match.
    const std::pair<QString, QString> lados[] = {{"poppagar", "despesas"}, {"popreceber", "lucros"}};
    // Alternatives for a regular expression, as some windows say "mês" and others "mensal".
    const std::pair<QString, QString> periodos[] = {
        {"Do dia", "dia"}, {"Do mês", "mês|mensal"}, {"Do ano", "ano|anual"}};
    const std::pair<QString, QString> tipos[] = {
        {"Relatório", "frmrelatorio"}, {"Gráfico", "frmgrafico"}, {"Estatística", "frmestatisticas"}};
    for (const auto& [popup, lado] : lados) {
        for (const auto& [submenu, nome] : tipos) {
            for (const auto& [item, periodo] : periodos) {
                acionar(popup, {submenu, item});
                // For "Do mês" of the payables' report this gives "frmrelatorio .* (mês|mensal)
                // ?\(despesas\)". MatchesRegex needs the whole string to match, so nothing may
                // follow the closing bracket.
                const QString padrao = QString("%1 .* (%2) ?\\(%3\\)").arg(nome, periodo, lado);
                EXPECT_THAT(ultimaAberta().toStdString(), testing::MatchesRegex(padrao.toStdString()));
            }
        }
    }
}

TEST_F(Popups, TheOtherItemsOpenTheirWindows) {
    // The part before the first slash names the popup and the rest is the path of texts through
    // its menus. The second string need only occur somewhere in the window's name and title.
    const std::pair<QString, QString> casos[] = {
        {"poppagar/Adicionar multiplas despesas", "a pagar / multiplas"},
        {"poppagar/Adicionar centro de custo", "frmcentrocusto"},
        {"poppagar/Recursos adicionais/Gerenciamento de despesas", "Gerenciamento de despesas"},
        {"poppagar/Recursos adicionais/Comparativo entre meses e anos", "frmcomparadesp"},
        {"poppagar/Recursos adicionais/Histórico por fornecedor", "frmfinforn"},
        {"poppagar/Recursos adicionais/Visualizar contas por mês", "frmpormes Visualizando contas a pagar"},
        {"poppagar/Relatório/Fornecedor", "Relatório de fornecedores"},
        {"poppagar/Relatório/Centro de custo", "Relatório de centro de custo"},
        {"poppagar/Estatística/Centro de custo", "plano de contas (contas a pagar)"},
        {"popreceber/Alterar receita", "frmeditar Adicionar Contas a receber"},
        {"popreceber/Recursos Adicionais/Projeções e Metas", "Metas - Receitas"},
        {"popreceber/Recursos Adicionais/Gerar Ordem de Serviço", "frmordemserv"},
        {"popreceber/Recursos Adicionais/Vencimento do mês", "Vencimento do mês - Contas a receber"},
        {"popreceber/Estatística/Personalizado", "Estatistica de contas a receber"},
        {"popreceber/Estatística/Cliente", "Estatística de cliente"},
        {"popmovimento/Adicionar", "frmmovimentobanc"},
        {"popmovimento/Relatório", "frmconfrelatorio"},
        {"popmovimento/Gráfico", "frmconfgrafico"},
        {"popcaixa/Extrato bancário", "frmconfextrato"},
        {"popcaixa/Estatística por período", "frmdatabanco"},
        {"popcaixa/Saldo no dia definido", "frmsaldodia"},
    };
    for (const auto& [caminho, esperada] : casos) {
        // "poppagar/Relatório/Fornecedor" becomes the popup "poppagar" and the path "Relatório",
        // "Fornecedor".
        acionar(caminho.section('/', 0, 0), caminho.split('/').sliced(1));
        EXPECT_THAT(ultimaAberta(), Contem(esperada));
    }
    // Settings are counted by the fixture instead of being looked up among the open windows.
    acionar("popreceber", {"Configurações do software"});
    EXPECT_EQ(configuracoesAbertas, 1);
}

TEST_F(Popups, TheCentreAndAccountItemsCarryTheirNames) {
    // Here the items are found by object name rather than by text, and the window's name and title
    // must match in full.
    const std::pair<QString, QString> casos[] = {
        {"poppagar/popadcentrocusto", "frmcentrocusto Centro de custo"},
        {"popreceber/popadcentroluco", "frmcentrolucro Centro de lucro"},
        {"popcaixa/mnuextrato", "frmconfextrato Extrato bancário"},
        {"popcaixa/mnuestbanco", "frmdatabanco Selecionar data"},
        {"popcaixa/mnusaldobanco", "frmsaldodia Selecione o dia final"},
    };
    for (const auto& [caminho, esperada] : casos) {
        // trigger() runs the item without its menu being open.
        achar<QAction>(caminho)->trigger();
        EXPECT_EQ(ultimaAberta(), esperada) << caminho.toStdString();
    }
}

TEST_F(Popups, TheOrderItemsOfTheReceivablesOrderTheirReportsAlone) {
    // With the account from SetUp each side now holds 1 Luz, Ana, 5; 2 Água, Zeca, 1.000; 3 Obra,
    // Bia, 200. Value, description and party each put the three in an order that differs from that
    // of the ids.
    for (const Lado& lado : {kPagar, kReceber}) {
        lancar(lado, {.valor = reais("1.000"), .descricao = "Água", .parte = "Zeca"});
        lancar(lado, {.valor = reais("200"), .descricao = "Obra", .parte = "Bia"});
    }
    acionar("popreceber", {"Personalizar", "Definir ordem", "Decrescente"});
    // Descending: by value 1.000, 200, 5; by description Obra, Luz, Água, the accented word
    // sorting under A. The accounts were given no date of their own, so by date they tie and stay
    // in id order even when descending.
    const std::pair<QString, QString> casos[] = {{"Valor", "Zeca Bia Ana"},
                                                 {"Descrição", "Bia Ana Zeca"},
                                                 {"Data (Padrão)", "Ana Zeca Bia"},
                                                 {"Cliente", "Zeca Bia Ana"}};
    for (const auto& [item, clientes] : casos) {
        acionar("popreceber", {"Personalizar", "Organizador por", item});
        acionar("popreceber", {"Relatório", "Do mês"});
        EXPECT_EQ(coluna("frmrelatorio/lstreceber", 3).join(' '), clientes);
    }
    // The tab's list keeps its own order, whatever was chosen for the reports.
    EXPECT_EQ(codigos("lstreceber"), "1 2 3");
    acionar("poppagar", {"Relatório", "Do mês"});
    // The last choice was "Cliente", which would read "Zeca Bia Ana" if the payables' report
    // followed it too.
    EXPECT_EQ(coluna("frmrelatorio/lstpagar", 3).join(' '), "Ana Zeca Bia");
}

TEST_F(Popups, ADirectionLosesItsMarkWhenTheOtherPopupChangesIt) {
    acionar("popreceber", {"Personalizar", "Definir ordem", "Decrescente"});
    const auto submenus = achar("abas")->findChildren<QMenu*>();
    const auto marcados = [&] {
        QStringList textos;
        for (QMenu* menu : submenus) {
            // popup() returns at once, unlike exec(), and emits aboutToShow, so marks that are set
            // as a menu opens are up to date when read.
            menu->popup({});
            for (const QAction* item : menu->actions()) {
                if (item->isChecked())
                    textos << item->text();
            }
            menu->close();
        }
        return textos;
    };
    EXPECT_EQ(marcados(), QStringList{"Decrescente"});
    acionar("popmovimento", {"Definir ordem", "Crescente"});
    // The direction is shared but the mark is not: a "Crescente" marked in the receivables' popup
    // as well would put the word in the list twice.
    EXPECT_EQ(marcados(), QStringList{"Crescente"});
}

TEST_F(Popups, TheButtonsOfATabRepeatItsItems) {
    // Tab, button and a part of the name and title of the window that the button opens.
    const QStringList casos[] = {{"Despesas", "cmdadicionard", "frmadicionar Adicionar Contas a pagar"},
                                 {"Despesas", "cmdmesp", "vencimentos de contas a pagar"},
                                 {"Despesas", "cmdprojecaop", "Metas - Despesas"},
                                 {"Receitas", "cmdmultiplosr", "a receber / multiplas"},
                                 {"Receitas", "cmdhistoricocli", "frmfincli"},
                                 {"Receitas", "cmdprojecoesr", "Metas - Receitas"}};
    for (const QStringList& caso : casos) {
        irPara(caso[0]);
        clicar(caso[1]);
        EXPECT_THAT(ultimaAberta(), Contem(caso[2]));
    }
    irPara("Movimento Bancário");
    clicar("cmdconfbanc");
    EXPECT_EQ(configuracoesAbertas, 1);
}

} // namespace
} // namespace orvalis
