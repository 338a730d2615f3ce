/*
 * Opens windows from the menus and the tool bar and compares what the user would see in them.
 * `folhas` flattens a menu into its items, and `oQueAbre` triggers one item and turns the window
 * into a text, so that two items can be compared as strings. The constructor fills the book and
 * starts the program, so each test begins with the main window open.
 */
#include "programa.h"
#include "store/centros.h"
#include "store/contas.h"
#include "store/contatos.h"

#include <QMenu>

namespace orvalis {
namespace {

class Menus : public Programa {
public:
    // The accounts, centres and contacts go in ahead of the entries that name them, and all of it
    // before `comecar()`.
    Menus() {
        inserirConta(banco(), {"Caixa"});
        movimentar({.valor = reais("30"), .origem = "Caixa"});
        for (const Lado& lado : {kPagar, kReceber}) {
            inserirCentro(banco(), lado, "Geral");
            inserirContato(banco(), lado, {.nome = "Ana"});
            lancar(lado, {.valor = reais("10"), .descricao = "Geral", .parte = "Ana", .origem = "Caixa"});
        }
        banco().executar("INSERT INTO compromisso VALUES ('2026/03/10', '9:00', 'Reunião', 'Loja', '')");
        comecar();
    }

    // Goes down into submenus and puts their items where the submenu stood, so the list keeps the
    // order seen on screen. Separators are left out.
    static QList<QAction*> folhas(const QWidget* menu) {
        QList<QAction*> itens;
        for (QAction* item : menu->actions()) {
            if (item->menu())
                itens << folhas(item->menu());
            else if (!item->isSeparator())
                itens << item;
        }
        return itens;
    }

    /// The name, the title and the visible panels and labels of the window that the item opens, which is closed again.
    QString oQueAbre(const QString& item) {
        menu(item);
        // The newest window is the last of the list. If that is still the main one, nothing was
        // opened and the answer is empty, which holds only while no other window is left open.
        Janela* nova = ctx.janelas().todas().last();
        if (nova == janela("frmprincipal"))
            return {};
        QStringList visto{nova->objectName(), nova->windowTitle()};
        // Windows with the same name and title may differ just in the panels they show, so hidden
        // parts are skipped. A part without a `text` property adds only its name.
        for (const QWidget* parte : nova->findChildren<QWidget*>()) {
            if (parte->isVisible())
                visto << parte->objectName() + parte->property("text").toString();
        }
        nova->close();
        processar();
        return visto.join('|');
    }
};

TEST_F(Menus, EachItemOpensAWindowOfItsOwn) {
    // These items open no window of the program, so they are left out, as are the checkable ones,
    // which switch a setting.
    const QStringList semJanela{"mnubloquearsoft", "mnusair",        "mnurealizarbak", "mnurestbak",
                                "mnublocodenotas", "mnucalculadora", "mnusoftware",    "mnumanual",
                                "mnusuporte",      "mnucontato",     "mnuboletim",     "mnuvelmora"};
    QMap<QString, QString> abertaPor;
    for (const QAction* item : folhas(achar("menus"))) {
        const QString nome = item->objectName();
        if (item->isCheckable() || semJanela.contains(nome))
            continue;
        SCOPED_TRACE(nome.toStdString());
        const QString aberto = oQueAbre(nome);
        EXPECT_NE(aberto, "");
        // The three cash flows differ only once they are generated.
        EXPECT_TRUE(!abertaPor.contains(aberto) || nome.startsWith("mnuretfx")) << abertaPor[aberto].toStdString();
        // Keyed by what was seen, so that a repeated window can name the item that opened it
        // before.
        abertaPor[aberto] = nome;
    }
}

TEST_F(Menus, ThePeriodSubmenusOfChartsAndStatisticsHoldTheThreeTables) {
    const std::pair<const char*, QStringList> submenus[] = {
        {"mnudia", {"mnugradiadesp", "mnugralucrosdia", "mnugrabancdia"}},
        {"spmov1", {"mnugradespmes", "mnugralucrosmes", "mnugrabancmes"}},
        {"spmov3", {"mnugraanualdesp", "mnugraabuallucros", "mnugrabancarioanual"}},
        {"mnudia3", {"mnuestdiadesp", "mnuestdialucros", "mnuestdiabancario"}},
        {"s54fh", {"mnuestmesdesp", "mnuestmeslucros", "mnuestmesbancario"}},
        {"sp15ffs", {"mnuestanualdesp", "mnuestanuallucros", "mnuestanualbancario"}}};
    // Compared as lists, so the order within each submenu counts too. The items are found by
    // object name, however odd it looks, so renaming one breaks this table.
    for (const auto& [nome, itens] : submenus) {
        QStringList nomes;
        for (const QAction* item : folhas(achar<QAction>("frmprincipal/" + QString::fromUtf8(nome))->menu()))
            nomes << item->objectName();
        EXPECT_EQ(nomes, itens) << nome;
    }
}

TEST_F(Menus, TheToolBarRepeatsItemsOfTheMenus) {
    QList<std::pair<QString, QString>> iguais{{"clientes", "mnuclientes"},
                                              {"fornecedores", "mnufornecedores"},
                                              {"comp", "mnucompromissos"},
                                              {"retclientes", "mnuretcliente"},
                                              {"retfornecedores", "mnuretfornecedor"}};
    // Adds nine pairs to the five above, such as `retpagar` with `mnuretpagar`.
    for (const QString& tipo : QStringList{"ret", "gra", "est"}) {
        for (const QString& tabela : QStringList{"pagar", "receber", "bancario"})
            iguais.append({tipo + tabela, "mnu" + tipo + tabela});
    }
    // Two empty answers would match as well; that the items do open something is left to
    // `EachItemOpensAWindowOfItsOwn`.
    for (const auto& [botao, item] : iguais)
        EXPECT_EQ(oQueAbre(botao), oQueAbre(item));
}

} // namespace
} // namespace orvalis
