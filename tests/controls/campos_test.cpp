/*
 * Drives one sample form through simulated keys, pastes, drops, input-method events and menus, and
 * checks what its boxes then hold. The fixture opens a new form for each test, so no text, focus
 * or recorded amount passes from one test to the next. The tables hold UTF-8 texts that are turned
 * into `QString` at use, and the helpers act on a box found by its name. Keys go to whatever has
 * the focus, so a box must be focused before a key or a keyboard paste is meant for it.
 */
#include "controls/campos.h"
#include "controls/controles.h"
#include "support/arrasto.h"
#include "support/teste.h"

#include <QCalendarWidget>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>

namespace orvalis {
namespace {

// The form under test: one box of each kind, a check mark, and a button whose handler reads the
// amount box. It keeps the amounts it reads so that a test can count the runs of the handler.
class Ficha : public Janela {
public:
    explicit Ficha(Contexto& ctx) : Janela(ctx, "Ficha", {{6000, 3000}}) {
        auto* conta = new CaixaDeEscolha("conta", {"Caixa", "Banco"});
        auto* nome = new CaixaDeSugestao("nome");
        // Two items begin with the same letters in different case, so a match that ignores case
        // has to choose between them, and the box can be seen taking over the spelling of the
        // item.
        nome->definirItens({"Água", "Banco do Brasil", "banco Real"});
        auto* valor = new CaixaDeValor("valor");
        // The date box gets its clock from the context, so "today" is the day of the test's clock
        // and not that of the machine.
        auto* data = new CaixaDeData("data", ctx.relogio);
        auto* notas = caixaDeNotas("notas");
        auto* continuar = marcador("continuar", "Continuar");
        auto* inserir = botao("inserir", "&Inserir", "dialog-ok-apply");
        setLayout(
            comMargens(pilha({titulo("Ficha"), fileira({rotulado("Conta", conta), rotulado("Nome", nome)}),
                              fileira({rotulado("Valor", valor), rotulado("Data", data)}), notas, continuar,
                              linhaDeTotais("Total: R$ 0,00", "total"), fileira({kMola, inserir, botaoSair()})})));
        // This order is the one in which Enter walks the fields.
        // `EnterWalksTheFormAndTheFocusedFieldIsYellow` expects exactly this list.
        formulario({conta, nome, valor, data, notas, continuar});
        // The exit button is looked up by its object name among the form's descendants, so this
        // has to come after `setLayout`, which makes the widgets children of the form. With both
        // buttons out of the tab order, Tab goes from "continuar" back to "conta".
        foraDaTabulacao({inserir, findChild<QWidget*>("cmdsair")});
        // `valor()` throws on a text that is no amount, before anything is appended. The failure
        // is then reported under `kErroAoCadastrar`, and `gravados` stays as it was.
        aoClicar(
            inserir, [this, valor] { gravados << valor->valor(); }, kErroAoCadastrar);
    }

    // One entry for each run of the button that could read the amount, in the order of the runs.
    QList<Dinheiro> gravados;
};

// The fixture: the ways of bringing a text into a box, and the form that each test starts from.
class Campos : public Teste {
protected:
    /// A way of bringing a text into a box, as a user can.
    using Trazer = std::function<void(QLineEdit*, const QString&)>;

    /// A paste from the clipboard through that key.
    Trazer colarCom(Qt::Key tecla, Qt::KeyboardModifier modificador) {
        // The box parameter has no name because the key goes to the focused widget, so the caller
        // must have focused the box first. The lambda holds `this` and must not outlive the test.
        return [this, tecla, modificador](QLineEdit*, const QString& texto) {
            QGuiApplication::clipboard()->setText(texto);
            teclar(tecla, modificador);
        };
    }

    /// Into the box `campo`, which holds `antes`, all of it selected when `selecionado` holds, `trazer` brings
    /// `trazido`: the box must then hold `depois`, and one Ctrl+Z give back `antes`.
    void trazerEDesfazer(const char* forma, const Trazer& trazer, const char* campo, const char* antes,
                         bool selecionado, const char* trazido, const char* depois) {
        focar(QString::fromUtf8(campo));
        auto* caixa = achar<QLineEdit>(QString::fromUtf8(campo));
        // `setText` clears the undo history, drops any selection and puts the cursor at the end.
        // The later Ctrl+Z can therefore reach back no further than what `trazer` did, and an
        // unselected text is continued at its end.
        caixa->setText(QString::fromUtf8(antes));
        if (selecionado)
            teclar(Qt::Key_A, Qt::ControlModifier);
        trazer(caixa, QString::fromUtf8(trazido));
        EXPECT_EQ(caixa->text(), QString::fromUtf8(depois)) << forma << ": " << trazido;
        // After a refusal there must be nothing to undo, and after an accepted text a single step
        // must be enough, even where the box changed separators on the way in. Both cases end at
        // `antes`.
        teclar(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(caixa->text(), QString::fromUtf8(antes)) << forma << ": " << trazido;
    }

    // Opened as the fixture is built, so the window exists before the body of a test begins. It is
    // a reference: the window is not owned here.
    Ficha& ficha = ctx.janelas().abrir<Ficha>("ficha");
};

/// The paste item of a box's context menu.
QAction* itemColar(const QMenu* menu) {
    // Qt writes the shortcut after a tab in the text of these items, so the item is found whatever
    // language its caption is in.
    const QString atalho = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    for (QAction* item : menu->actions()) {
        if (item->text().endsWith('\t' + atalho))
            return item;
    }
    // Throwing fails the test here, where a null result would crash in the caller's `trigger()`.
    throw std::logic_error("no paste item");
}

// Commits a text as an input method does, with no key press, so a filter that sits in key handling
// alone would not see it. `sendEvent` returns once the box has handled the event.
void comprometer(QWidget* caixa, const QString& texto) {
    QInputMethodEvent evento;
    evento.setCommitString(texto);
    QCoreApplication::sendEvent(caixa, &evento);
}

/// The first point of the box where a drop lands before its letter `posicao`.
QPoint pontoAntesDe(QLineEdit* caixa, int posicao) {
    // Tries each pixel along the middle line from the left, since letter widths depend on the
    // font. `cursorPositionAt` gives the gap between letters nearest to the point, so position 2
    // in "12" is found near or after the end of the text.
    for (QPoint ponto(0, caixa->height() / 2); ponto.x() < caixa->width(); ++ponto.rx()) {
        if (caixa->cursorPositionAt(ponto) == posicao)
            return ponto;
    }
    throw std::logic_error("no such letter");
}

/// Drags `texto` out of the form's notes onto the box.
Qt::DropAction arrastarDasNotas(QPlainTextEdit* notas, QWidget* caixa, const QString& texto) {
    notas->setPlainText(texto);
    // A text edit starts a drag from its selection, so the whole text has to be selected first.
    notas->selectAll();
    return arrastar(notas, caixa);
}

TEST_F(Campos, EnterWalksTheFormAndTheFocusedFieldIsYellow) {
    fotografar("ficha");
    QStringList caminho;
    // Five presses of Enter pass through six fields; the sixth is read after the loop. Each field
    // must be yellow while it has the focus and white again as soon as Enter has moved on.
    for (int passo = 0; passo < 5; ++passo) {
        const QString campo = foco();
        caminho << campo;
        EXPECT_EQ(achar(campo)->palette().base().color(), kAmarelo);
        teclar("\n");
        EXPECT_EQ(achar(campo)->palette().base().color(), Qt::white);
    }
    EXPECT_EQ(caminho << foco(), (QStringList{"conta", "nome", "valor", "data", "notas", "continuar"}));
    // In the notes, Enter both breaks the line and moves on, so the walk leaves one line break
    // behind.
    EXPECT_EQ(texto("notas"), "\n");
    teclar("\t");
    EXPECT_EQ(foco(), "conta");
}

TEST_F(Campos, MoneyAndDateBoxesFilterKeysAndTidyUpOnLeaving) {
    // Each row is box, keys typed, text after leaving. In "-1a2,3,45" the sign, the letter, the
    // second comma and the third decimal are dropped, which leaves "12,34". "31022026" gets its
    // slashes though no such day exists: leaving the box tidies the form of a date and does not
    // check the calendar.
    const char* const casos[][3] = {
        {"valor", "1234,5", "1.234,50"},
        {"valor", "", "0,00"},
        {"valor", ",", "0,00"},
        {"valor", "-1a2,3,45", "12,34"},
        {"valor", "1.500", "1.500,00"},
        // Left as typed, for the save to refuse: it is no amount, and "15,00" would be a tenfold misreading.
        {"valor", "1.5", "1.5"},
        {"data", "05032027", "05/03/2027"},
        {"data", "5/3/2027", "05/03/2027"},
        {"data", "05/03/20271x", "05/03/2027"},
        {"data", "31022026", "31/02/2026"},
        {"data", "", ""},
    };
    for (const auto& [campo, teclas, mostrado] : casos) {
        digitar(QString::fromUtf8(campo), QString::fromUtf8(teclas));
        teclar("\t");
        EXPECT_EQ(texto(QString::fromUtf8(campo)), QString::fromUtf8(mostrado)) << teclas;
    }
}

TEST_F(Campos, APasteOrADropBringsInOnlyWhatTheKeysWould) {
    const std::pair<const char*, Trazer> formas[] = {
        {"Ctrl+V", colarCom(Qt::Key_V, Qt::ControlModifier)},
        {"Shift+Insert", colarCom(Qt::Key_Insert, Qt::ShiftModifier)},
        {"menu Colar",
         [](QLineEdit* caixa, const QString& texto) {
             QGuiApplication::clipboard()->setText(texto);
             // The caller owns the menu that `createStandardContextMenu` returns, so the pointer
             // frees it after the item has run.
             const std::unique_ptr<QMenu> menu(caixa->createStandardContextMenu());
             itemColar(menu.get())->trigger();
         }},
        {"soltar",
         [](QLineEdit* caixa, const QString& texto) {
             QMimeData dados;
             dados.setText(texto);
             // The right edge of the box is past the text, so the drop lands at the end, where the
             // cursor also stands for the pastes. One table can then serve all four forms.
             const QPointF fim(caixa->width() - 1, caixa->height() / 2.0);
             QDragEnterEvent entrada(fim.toPoint(), Qt::CopyAction, &dados, Qt::LeftButton, {});
             QCoreApplication::sendEvent(caixa, &entrada);
             QDropEvent soltura(fim, Qt::CopyAction, &dados, Qt::LeftButton, {});
             QCoreApplication::sendEvent(caixa, &soltura);
         }},
    };
    // A text is taken whole or not at all, judged by what the box would then hold: "2a" after "1"
    // does not leave "12". "0" after "12,5" gives "12,50", but "01" would make three decimals and
    // is refused. In dates, points become slashes.
    const char* const casos[][4] = {
        {"valor", "", "-5", ""},
        {"valor", "12", "-5", "12"},
        {"valor", "", "1.234,56", "1.234,56"},
        {"valor", "", "R$ 5", ""},
        {"valor", "1", "2a", "1"},
        {"valor", "12,5", ",3", "12,5"},
        {"valor", "12,5", "01", "12,5"},
        {"valor", "12,5", "0", "12,50"},
        {"data", "", "05/03/2027", "05/03/2027"},
        {"data", "", "05.03.2027", "05/03/2027"},
        {"data", "", "-5", ""},
        {"data", "05", "//03", "05"},
        {"data", "", "5 de março", ""},
        {"data", "05/03/", "20271", "05/03/"},
        {"data", "05/", "03/20/27", "05/"},
    };
    for (const auto& [forma, trazer] : formas) {
        for (const auto& [campo, digitado, trazido, depois] : casos) {
            digitar(QString::fromUtf8(campo), QString::fromUtf8(digitado));
            trazer(achar<QLineEdit>(QString::fromUtf8(campo)), QString::fromUtf8(trazido));
            EXPECT_EQ(texto(QString::fromUtf8(campo)), QString::fromUtf8(depois)) << forma << ": " << trazido;
        }
    }
    // What the program puts in is its own: a stored negative amount stays, and a paste still may not add a sign.
    auto* valor = achar<CaixaDeValor>("valor");
    // `definirValor` does not pass through the filter that refuses a typed or pasted sign, so the
    // box can show "-5,00".
    valor->definirValor(reais("-5"));
    focar("valor");
    QGuiApplication::clipboard()->setText("-");
    // Home drops any selection and puts the cursor before the sign, so the paste would make
    // "--5,00" if it were taken.
    teclar(Qt::Key_Home);
    teclar(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(valor->text(), "-5,00");
}

TEST_F(Campos, ADragThatTheBoxRefusesWhereItWouldLandIsRefusedWhileItHovers) {
    // Another program's box: its window takes the activation from the form, as the press that starts a drag does.
    QPlainTextEdit outro;
    outro.show();
    struct Caso {
        const char* campo;
        const char* teclas;
        const char* arrastado;
        /// The letter of the box before which it is let go.
        int onde;
        const char* depois;
    };
    const Caso casos[] = {
        {"valor", "12", "R$ 5", 2, "12"},
        {"valor", "12", "-5", 2, "12"},
        {"valor", "", "1.234,56", 0, "1.234,56"},
        {"valor", "12", ",5", 2, "12,5"},
        {"valor", "12", ",5", 0, "12"},
        {"valor", "12", "3", 1, "132"},
        {"valor", "12,50", "3", 2, "123,50"},
        {"valor", "12,50", "3", 3, "12,50"},
        {"data", "05", "x", 2, "05"},
        {"data", "05032027", "1", 10, "05/03/2027"},
        {"data", "", "05.03.2027", 0, "05/03/2027"},
        {"data", "1503", ".2024", 5, "15/03/2024"},
        {"data", "1503", ".2024", 0, "15/03"},
    };
    for (const auto& [campo, teclas, arrastado, onde, depois] : casos) {
        const QString nome = QString::fromUtf8(campo);
        digitar(nome, QString::fromUtf8(teclas));
        // Read before the drag: each accepted case changes the text, so a difference between the
        // present and the expected text means that the drop is to be taken.
        const bool tomado = texto(nome) != QString::fromUtf8(depois);
        outro.setPlainText(QString::fromUtf8(arrastado));
        outro.selectAll();
        // Activating the other window takes the focus from the box without tidying it. The table
        // relies on this: "12" must still be "12" and not "12,00" when the drag arrives.
        outro.activateWindow();
        processar();
        auto* caixa = achar<QLineEdit>(nome);
        ASSERT_FALSE(caixa->hasFocus());

        // The landing point decides as much as the text does. ",5" before letter 2 of "12" gives
        // "12,5", but before letter 0 it would give ",512", with three decimals. "3" fits before
        // the comma of "12,50" and not after it.
        const Arrasto arrasto = arrastarAte(&outro, caixa, pontoAntesDe(caixa, onde));
        // Enter, move and drop must all give the same answer, so the refusal already shows while
        // the text hovers.
        const Qt::DropAction esperada = tomado ? Qt::MoveAction : Qt::IgnoreAction;
        EXPECT_EQ(arrasto.entrada, esperada) << arrastado << " at " << onde;
        EXPECT_EQ(arrasto.movimento, esperada) << arrastado << " at " << onde;
        EXPECT_EQ(arrasto.soltura, esperada) << arrastado << " at " << onde;
        EXPECT_EQ(texto(nome), QString::fromUtf8(depois)) << arrastado << " at " << onde;
        // A move takes the text out of its source, so a refused drag has to leave the other box
        // untouched.
        EXPECT_EQ(outro.toPlainText(), tomado ? "" : QString::fromUtf8(arrastado)) << arrastado << " at " << onde;
    }
}

TEST_F(Campos, WhatComesInIsJudgedAsItsPasteIsAndOneUndoTakesItBack) {
    auto* notas = achar<QPlainTextEdit>("notas");
    struct Forma {
        const char* nome;
        Trazer trazer;
        /// A drop lands where it is let go, here the box's end, and takes the place of no selection.
        bool soltura = false;
    };
    const Forma formas[] = {
        {"Ctrl+V", colarCom(Qt::Key_V, Qt::ControlModifier)},
        {"Shift+Insert", colarCom(Qt::Key_Insert, Qt::ShiftModifier)},
        {"menu Colar",
         [](QLineEdit* caixa, const QString& texto) {
             QGuiApplication::clipboard()->setText(texto);
             const QPoint meio = caixa->rect().center();
             QContextMenuEvent pedido(QContextMenuEvent::Keyboard, meio, caixa->mapToGlobal(meio));
             QCoreApplication::sendEvent(caixa, &pedido);
             auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
             // A failed `ASSERT_TRUE` leaves this lambda alone; `trazerEDesfazer` goes on and its
             // own checks then run on an unchanged box.
             ASSERT_TRUE(menu);
             itemColar(menu)->trigger();
             menu->close();
             // The screenless platform gives no window back its activation once a popup closes.
             caixa->activateWindow();
             // The activation has to be handled before the Ctrl+Z that follows, or that key would
             // not reach the box.
             processar();
         }},
        {"soltar", [notas](QLineEdit* caixa, const QString& texto) { arrastarDasNotas(notas, caixa, texto); }, true},
        {"método de entrada", comprometer},
    };
    struct Caso {
        const char* campo;
        const char* antes;
        bool selecionado;
        /// Over the selection, or at the box's end.
        const char* trazido;
        const char* depois;
        /// Where a drop, which replaces no selection, leaves another text.
        const char* soltado = nullptr;
    };
    // Fullwidth digits are refused although Unicode counts them as digits: "１５" over "12,50"
    // leaves "12,50". "2024-03-15" fits an empty date box by its characters alone and becomes
    // "2024/03/15".
    const Caso casos[] = {
        {"data", "15/03/2024", true, "１５/０３/２０２４", "15/03/2024"},
        {"data", "15/03/2024", true, "ab/c", "15/03/2024"},
        {"data", "15/03/2024", true, "/", "15/03/2024"},
        {"data", "15/03/2024", true, "05.03.2027", "05/03/2027", "15/03/2024"},
        {"data", "", true, "2024-03-15", "2024/03/15"},
        {"valor", "12,50", true, "１５", "12,50"},
        {"valor", "12,50", true, "3,4", "3,4", "12,50"},
        // What the rule tidies is still one edit.
        {"data", "15/03", false, ".2024", "15/03/2024"},
        {"data", "15", false, "-03-2024", "15/03/2024"},
        {"valor", "12", false, ",5", "12,5"},
    };
    // Taken or not, one Ctrl+Z gives back what the box held.
    for (const auto& [forma, trazer, soltura] : formas) {
        for (const Caso& caso : casos) {
            // For a drop, `soltado` comes before `depois` where a row has it. "3,4" pasted over
            // the selected "12,50" replaces it, but dropped at the end it would make "12,503,4",
            // so "12,50" stays.
            trazerEDesfazer(forma, trazer, caso.campo, caso.antes, caso.selecionado, caso.trazido,
                            soltura && caso.soltado ? caso.soltado : caso.depois);
        }
    }
}

TEST_F(Campos, CalendarOpensOnTodayAndFillsTheBox) {
    focar("data");
    teclar(Qt::Key_F4);
    auto* calendario = ficha.findChild<QCalendarWidget*>();
    ASSERT_TRUE(calendario && calendario->isVisible());
    fotografar(*calendario->window(), "calendario");
    // Right moves one day on and Return takes that day, so the calendar must have opened on
    // 10/03/2026, the day of the test's clock.
    teclar(Qt::Key_Right);
    teclar(Qt::Key_Return);
    EXPECT_EQ(texto("data"), "11/03/2026");
}

TEST_F(Campos, TypeAheadTakesTheFirstMatchAndCanBeErased) {
    const QLineEdit* linha = achar<QComboBox>("nome")->lineEdit();
    digitar("nome", "b");
    // The completed rest is selected, so the next key replaces it and typing goes on as if it were
    // not there.
    EXPECT_EQ(linha->selectedText(), "anco do Brasil");
    // "banco r" no longer fits "Banco do Brasil", so the second item is taken, with its own
    // capitals in place of the typed ones.
    teclar("ANCO r");
    EXPECT_EQ(texto("nome"), "banco Real");
    // Backspace removes the selected "eal" and must not complete it again, or the user could never
    // shorten the text.
    teclar(Qt::Key_Backspace);
    EXPECT_EQ(texto("nome"), "banco R");
    teclar("x\t");
    EXPECT_EQ(texto("nome"), "banco Rx");
    digitar("nome", "á");
    EXPECT_EQ(texto("nome"), "Água");
}

TEST_F(Campos, ComposedLettersAreCompletedOrFilteredLikeTypedOnes) {
    // Each row is box, keys typed, committed text, result. After "b" the box holds "Banco do
    // Brasil" with all but the "B" selected, so "ã" replaces that rest and gives "Bã". "0" after
    // "05" brings in the slash, as a typed digit would.
    const char* const casos[][4] = {
        {"nome", "", "á", "Água"}, {"nome", "b", "ã", "Bã"},  {"valor", "1", "ã", "1"},
        {"valor", "1", "2", "12"}, {"data", "05", "é", "05"}, {"data", "05", "0", "05/0"},
    };
    for (const auto& [campo, teclas, composta, mostrado] : casos) {
        digitar(QString::fromUtf8(campo), QString::fromUtf8(teclas));
        QInputMethodEvent evento;
        evento.setCommitString(QString::fromUtf8(composta));
        QCoreApplication::sendEvent(achar(QString::fromUtf8(campo)), &evento);
        EXPECT_EQ(texto(QString::fromUtf8(campo)), QString::fromUtf8(mostrado)) << campo << ' ' << composta;
    }
}

TEST_F(Campos, AnAmountStaysSelectedForItsContextMenu) {
    auto* valor = achar<CaixaDeValor>("valor");
    valor->definirValor(reais("12,34"));
    focar("nome");
    // The box is entered by Tab because that selects its text, and the popup must not undo this
    // selection.
    teclar("\t");
    // The menu is on the stack and also a child of the box. It is destroyed first, at the end of
    // the test, and leaves its parent then, so it is not deleted twice.
    QMenu menu(valor);
    menu.addAction("Copiar");
    menu.popup({});
    menu.close();
    EXPECT_EQ(valor->selectedText(), "12,34");
}

TEST_F(Campos, PickOnlyBoxIgnoresTypingAndKeepsAForeignText) {
    auto* conta = achar<CaixaDeEscolha>("conta");
    // "conta" has the focus when the form opens, so the key reaches it without a click or a Tab.
    // It must not pick "Banco".
    teclar("B");
    EXPECT_EQ(conta->texto(), "Caixa");
    conta->definirTexto("Antiga");
    // The new items do not include "Antiga". The box keeps it all the same, so a stored value that
    // has left the list is not replaced without the user's doing.
    conta->definirItens({"Nova", "Outra"});
    EXPECT_EQ(conta->texto(), "Antiga");
    fotografar("ficha", "ficha-texto-avulso");
    // A text outside the list has no place in it, so Down goes to the first item.
    teclar(Qt::Key_Down);
    EXPECT_EQ(conta->texto(), "Nova");
}

TEST_F(Campos, AnAltLetterWithoutAButtonTypesNothing) {
    // No item of "nome" begins with "z", so no completion is added to the text that is compared.
    for (const char* campo : {"nome", "notas"}) {
        digitar(QString::fromUtf8(campo), "z");
        teclar(Qt::Key_X, Qt::AltModifier);
        EXPECT_EQ(texto(QString::fromUtf8(campo)), "z");
    }
}

TEST_F(Campos, AltLetterRunsItsButtonOnceAndPastedRubbishIsRefused) {
    digitar("valor", "15,9");
    teclar(Qt::Key_I, Qt::AltModifier | Qt::ShiftModifier);
    teclar(Qt::Key_I, Qt::AltModifier);
    // The two presses together must leave one record. The amount is read as 15,90 though "15,9"
    // was typed.
    EXPECT_EQ(ficha.gravados, QList{reais("15,90")});

    // `setText` goes past the key filter, which is how letters get into the box. The click must
    // then report the text, record nothing and leave it there to be corrected.
    achar<QLineEdit>("valor")->setText("quinze");
    clicar("inserir");
    esperarErro("\"quinze\" não é um valor válido.", kErroAoCadastrar);
    EXPECT_EQ(texto("valor"), "quinze");
}

} // namespace
} // namespace orvalis
