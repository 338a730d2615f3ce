/*
 * Gathers the commands of the main window's menus, tool bar and popups, triggers each, and presses
 * the buttons of whatever window comes up. percorrer() hands every command to explorar() as a
 * function that opens something; explorar() calls itself with a longer one, the same opening
 * followed by a click. Windows are closed and opened again from the command onwards before each
 * click. The set explorados_ ends the recursion and carries over from one command to the next.
 */
#include "app/passeio.h"

#include "controls/campos.h"

#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

namespace orvalis {
namespace {

// An action with a submenu is no stop itself: its text only lengthens the path of those below it,
// as in "menus: Relatórios > Movimento do dia > Despesas".
void colher(const QString& caminho, const QList<QAction*>& acoes, QList<Passeio::Parada>& paradas) {
    for (QAction* acao : acoes) {
        if (acao->menu())
            colher(caminho + acao->text() + " > ", acao->menu()->actions(), paradas);
        else if (!acao->isSeparator() && acao->text() != "Sair" && acao->text() != "Bloquear software")
            paradas << Passeio::Parada{caminho + acao->text(), acao};
    }
}

// explorar() finds a button again by its index in this list, so the order must be the same each
// time a window is reopened in the same state.
QList<QAbstractButton*> botoesDe(const QWidget& janela) {
    QList<QAbstractButton*> botoes = janela.findChildren<QAbstractButton*>();
    botoes.removeIf([](QAbstractButton* botao) {
        const bool deComando = qobject_cast<QPushButton*>(botao) || qobject_cast<QToolButton*>(botao);
        const bool doQt = botao->objectName().startsWith("qt_");
        return !deComando || doQt || botao->text().isEmpty() || !botao->isVisible() || !botao->isEnabled();
    });
    return botoes;
}

/// Gives a set-up window what it needs to come to a result.
void preencher(const QWidget& janela, QDate hoje) {
    bool primeira = true;
    for (CaixaDeData* caixa : janela.findChildren<CaixaDeData*>()) {
        // A date already present is kept, yet still counts as a turn: with the first box filled
        // and the second empty, the second gets the year's end.
        if (caixa->text().isEmpty())
            caixa->definirData(primeira ? Periodo::ano(hoje).inicio : Periodo::ano(hoje).fim);
        primeira = !primeira;
    }
    for (Lista* lista : janela.findChildren<Lista*>())
        lista->selecionar(0);
}

QTabWidget* abasDe(const QWidget& janela) {
    const auto abas = janela.findChildren<QTabWidget*>();
    const auto visivel = std::ranges::find_if(abas, &QWidget::isVisible);
    return visivel == abas.end() ? nullptr : *visivel;
}

} // namespace

void Passeio::SetUp() {
    // Neither a desktop program nor a mail server is to be reached from here.
    path_ = qgetenv("PATH");
    // PATH belongs to the whole process, so the value saved above has to be put back by TearDown()
    // for the tests that follow.
    qputenv("PATH", QFile::encodeName(caminho("nada")));
    ctx.config.salvar(chaves::EmailServidor, "127.0.0.1:1");
}

void Passeio::TearDown() {
    qputenv("PATH", path_);
    dialogos.duranteAMensagem = {};
}

QList<Passeio::Parada> Passeio::comandos() {
    QList<Parada> paradas;
    for (const QString& nome : QStringList{"menus", "tbrbarra", "poppagar", "popreceber", "popmovimento", "popcaixa"})
        colher(nome + ": ", achar("frmprincipal/" + nome)->actions(), paradas);
    return paradas;
}

// Keeps the order of the list it filters, since explorar() takes the last one as the window just
// opened.
QList<Janela*> Passeio::secundarias() {
    QList<Janela*> janelas = ctx.janelas().todas();
    janelas.removeIf([](Janela* janela) { return !janela->isVisible() || janela->objectName() == "frmprincipal"; });
    return janelas;
}

void Passeio::fecharSecundarias() {
    {
        // The inner block ends the guard before processar() handles the pending events.
        const Janelas::Ocupado ocupado(ctx.janelas());
        for (Janela* janela : secundarias())
            janela->close();
    }
    processar();
}

void Passeio::percorrer(const std::function<void(Janela&)>& aoAbrir) {
    // The account list loads when its tab is first chosen.
    escolher("xtab", "Caixa e banco");
    for (const auto& [caminho, acao] : comandos()) {
        SCOPED_TRACE(caminho.toStdString());
        // This runs many times over: a window without tabs and with three buttons that lead
        // nowhere new is opened five times, once to identify it, once to list its buttons and once
        // per button.
        explorar(
            [this, acao = acao] {
                acao->trigger();
                // A tick is put back, so that every command meets the same program.
                if (acao->isCheckable())
                    acao->trigger();
                processar();
            },
            aoAbrir);
    }
}

void Passeio::explorar(const std::function<void()>& abrir, const std::function<void(Janela&)>& aoAbrir) {
    // A button may close or change its window, so each is pressed on a window opened afresh.
    const auto reabrir = [&](int aba) -> Janela* {
        fecharSecundarias();
        abrir();
        // Null when the command showed no window, or when the button pressed closed the one that
        // it was on.
        if (secundarias().isEmpty())
            return nullptr;
        Janela* janela = secundarias().last();
        if (QTabWidget* abas = abasDe(*janela))
            abas->setCurrentIndex(aba);
        preencher(*janela, ctx.hoje());
        processar();
        return janela;
    };

    const Janela* primeira = reabrir(0);
    if (!primeira)
        return;
    // Name, title and usable buttons together: the same window with another set of buttons enabled
    // counts as new, while a click that changes none of these ends the branch.
    QString identidade = primeira->objectName() + primeira->windowTitle();
    for (const QAbstractButton* botao : botoesDe(*primeira))
        identidade += botao->objectName();
    if (explorados_.contains(identidade))
        return fecharSecundarias();
    // Recorded before any button is pressed, or two windows that open each other would recurse
    // without end.
    explorados_ << identidade;

    const int abas = abasDe(*primeira) ? abasDe(*primeira)->count() : 1;
    // The months of a year are one tab twelve times over.
    for (int aba = 0; aba < (abas == 12 ? 1 : abas); ++aba) {
        Janela* janela = reabrir(aba);
        if (aoAbrir)
            aoAbrir(*janela);
        const qsizetype botoes = botoesDe(*janela).size();
        for (qsizetype i = 0; i < botoes; ++i) {
            const auto apertar = [&, aba, i] {
                const Janela* dona = reabrir(aba);
                // A list shorter than at the count gives a null button here, and the press is
                // skipped.
                if (QAbstractButton* botao = dona ? botoesDe(*dona).value(i) : nullptr)
                    botao->click();
                processar();
            };
            explorar(apertar, aoAbrir);
        }
    }
    fecharSecundarias();
}

} // namespace orvalis
