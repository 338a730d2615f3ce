/*
 * Runs the bank movements tab against four stored movements and checks its rows, totals, filters,
 * ordering and popup menu. The fixture stores the movements and then opens the tab; a test that
 * calls abrir() again gets a restart, since the settings saved in ctx carry over. A test makes a
 * choice through a box or the popup and reads back the ids of the rows, so a string such as "2 1"
 * checks both which rows are shown and in what order.
 */
#include "abas.h"
#include "reports/reports.h"

#include <QComboBox>
#include <QMenu>

namespace orvalis {
namespace {

class Movimentos : public TesteDasAbas {
protected:
    void SetUp() override {
        // The calls number the movements 1 to 4, and the expected id strings rely on that. The
        // dates run the other way, row 4 being the oldest, so ascending by date reads "4 3 2 1".
        movimentar({{2026, 3, 3}, kDeposito, reais("1.000"), "Itaú", " - ", kConcluido, "salário "});
        movimentar({{2026, 3, 2}, kRetirada, reais("200"), "Caixa"});
        movimentar({{2026, 1, 9}, kTransferencia, reais("80"), "Banco", "Caixa"});
        // Written in lower case, yet counted as a deposit: 1.000 + 200 gives the R$ 1.200,00 of 2
        // entries. Its date is in March of the year before, so the filter for this month has to
        // compare the year as well, and its value ties with row 2.
        movimentar({{2025, 3, 10}, "depósito", reais("200"), "Águia"});
        abrir();
    }

    void abrir() {
        iniciar();
        irPara("Movimento Bancário");
    }

    QStringList marcados() {
        QStringList textos;
        for (const QAction* submenu : achar("popmovimento")->actions()) {
            // An item without a submenu has a null menu() and adds nothing.
            for (const QAction* item : submenu->menu() ? submenu->menu()->actions() : QList<QAction*>()) {
                if (item->isChecked())
                    textos << item->text();
            }
        }
        return textos;
    }
};

TEST_F(Movimentos, RowsAndTotalsByKind) {
    EXPECT_EQ(codigos("lstmovimento"), "4 3 2 1");
    EXPECT_EQ(linha("lstmovimento", 3),
              (QStringList{"1", "03/03/2026", "Depósito", "Itaú", " - ", "R$ 1.000,00", "Concluído", "salário "}));
    EXPECT_EQ(texto("lblmovimentoest"),
              "Depósitos: R$ 1.200,00 (2 cad.) - Retiradas: R$ 200,00 (1 cad.) - Transferência: R$ 80,00 (1 cad.)");
    escolher("cbofiltrom", "Apenas do dia");
    EXPECT_EQ(texto("lblmovimentoest"),
              "Depósitos: R$ 0,00 (0 cad.) - Retiradas: R$ 0,00 (0 cad.) - Transferência: R$ 0,00 (0 cad.)");
}

TEST_F(Movimentos, EachChoiceSelectsOrOrders) {
    // Box, choice and the ids expected. Seven days back still takes 3 March but not 2 March;
    // "Águia" sorts before "Banco" despite its accent; rows 2 and 4, both of 200, stay in the
    // order of their ids.
    const QStringList casos[] = {
        {"cbotipom", "Depósitos", "4 1"},
        {"cbotipom", "Retiradas", "2"},
        {"cbotipom", "Transferências", "3"},
        {"cbofiltrom", "Ultimos 7 dias", "1"},
        {"cbofiltrom", "Ultimos 15 dias", "2 1"},
        {"cbofiltrom", "Apenas deste mês", "2 1"},
        {"cbofiltrom", "Apenas deste ano", "3 2 1"},
        {"cboorgm", "Tipo de movimento", "1 4 2 3"},
        {"cboorgm", "Conta origem", "4 3 2 1"},
        {"cboorgm", "Conta destino", "1 2 4 3"},
        {"cboorgm", "Valor", "3 2 4 1"},
        {"cboorgm", "Estatus", "1 2 3 4"},
    };
    for (const QStringList& caso : casos) {
        escolher(caso[0], caso[1]);
        EXPECT_EQ(codigos("lstmovimento"), caso[2]) << qPrintable(caso[1]);
        // Back to the first item, so that one case does not narrow the next: with "Transferências"
        // left on, the 7-day case would lose row 1, a deposit.
        escolher(caso[0], achar<QComboBox>(caso[0])->itemText(0));
    }
}

TEST_F(Movimentos, TheOrderSurvivesARestartAndCannotBeBroken) {
    EXPECT_EQ(ctx.config.ler(chaves::OrdemM), "True");
    escolher("cboorgm", "Valor");
    clicar("optdescm");
    focar("cboorgm");
    // The beginning of "Estatus", typed into the box, must not replace the order by value.
    teclar("Est");
    EXPECT_EQ(ctx.config.ler(chaves::OrdemM), "False");
    abrir();
    // Descending by value, with the tie of 2 and 4 still in id order, so this is not the ascending
    // "3 2 4 1" read backwards.
    EXPECT_EQ(codigos("lstmovimento"), "1 2 4 3");

    // Unknown stored choices fall back to every row ordered by date of entry, and "TRUE" in
    // capitals still gives ascending order.
    for (const Chave& chave : {chaves::OrganizarM, chaves::FiltroM, chaves::MostrarM})
        ctx.config.salvar(chave, "xyz");
    ctx.config.salvar(chaves::OrdemM, "TRUE");
    abrir();
    EXPECT_EQ(texto("cboorgm"), "Data de cadastro");
    EXPECT_EQ(codigos("lstmovimento"), "4 3 2 1");
}

TEST_F(Movimentos, ThePopupOrdersTheViewsAndNotTheList) {
    EXPECT_THAT(marcados(), testing::IsEmpty());
    // The second "Decrescente" must leave the mark on rather than toggle it off.
    for (const char* sentido : {"Crescente", "Decrescente", "Decrescente"})
        acionar("popmovimento", {"Definir ordem", QString::fromUtf8(sentido)});
    acionar("popmovimento", {"Organizar dados por", "Conta destino"});
    EXPECT_EQ(marcados(), QStringList{"Decrescente"});
    EXPECT_EQ(sentidoordem(ctx.config), Sentido::Decrescente);
    EXPECT_EQ(abas->ordemDasVisoes().ordembancario, Campo::Destino);
    EXPECT_EQ(codigos("lstmovimento"), "4 3 2 1");
}

TEST_F(Movimentos, ThePopupPeriodFiltersTheListAsItsMessageSays) {
    const QStringList casos[] = {{"Somente deste mês", "1", "2 1", "mês de março do ano de 2026"},
                                 {"Somente deste ano", "2", "3 2 1", "ano de 2026"},
                                 {"Todos os dados (Padrão)", "0", "4 3 2 1", ""}};
    for (const QStringList& caso : casos) {
        acionar("popmovimento", {"Visualizar dados", caso[0]});
        EXPECT_EQ(ctx.config.ler(chaves::VisualizarDadosBancario), caso[1]);
        EXPECT_EQ(ctx.config.ler(chaves::FiltroM), texto("cbofiltrom"));
        EXPECT_EQ(codigos("lstmovimento"), caso[2]);
        EXPECT_EQ(marcados(), QStringList{caso[0]});
        const QString aviso =
            "Ao selecionar está opção o software ira mostrar apenas os dados referente ao " + caso[3] +
            " para visulizar todos os dados novamente basta selecionar a opção 'Todos os dados (Padrão)'";
        // The last case has no phrase, and going back to all the data brings up no message.
        EXPECT_EQ(mensagem(), (caso[3].isEmpty() ? Mensagem{} : Mensagem{"Aviso", aviso, Icone::Informacao}));
    }
}

} // namespace
} // namespace orvalis
