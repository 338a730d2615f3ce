/*
 * Drives the program's windows while another process holds the database lock, a shared database
 * cannot be reached, or a mail is being sent, and checks what the user sees and what is stored. A
 * test sets up the obstacle, builds a Pulso, and then runs the command, which returns once it is
 * done. The Pulso's callback, or a QTimer's, runs in the event loop that the command keeps
 * turning: there the test looks at the progress window, clicks, types or closes, and notes the
 * results in local variables. The expectations read those variables after the command returns. The
 * lock has to be taken and the callback in place before the command starts.
 */
#include "app/esperas.h"
#include "frame/progresso.h"
#include "lists/lists.h"
#include "mail/mail.h"
#include "mail/servidor.h"
#include "shell/principal.h"
#include "shell/programa.h"
#include "support/livro.h"
#include "support/testemunha.h"

#include <QCloseEvent>
#include <QElapsedTimer>
#include <QKeySequence>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QtTest/qtestspontaneevent.h>
#include <deque>
#include <iostream>
#include <sys/mman.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace orvalis {
namespace {

using namespace std::chrono_literals;

class Espera : public Programa {
protected:
    // Fills the book through the fixture's own connection and then closes it, so each test begins
    // with the connection closed and the program has to open the book itself.
    void SetUp() override {
        gerarLivro(banco(), 100, ctx.hoje());
        ctx.conexao.fechar();
    }

    // Starts the program and leaves the add form open with a value and a due date typed but not
    // saved; the tests click cmdinserir themselves once the lock is in place.
    void digitarDespesa() {
        comecar();
        clicar("cmdadicionard");
        digitar("frmadicionar/txtvalor", "77,7");
        digitar("frmadicionar/txtvencimento", "01042026");
    }
    // The generated book uses códigos up to 40 here, so a higher one belongs to a row the test
    // added. The typed 77,7 and 01042026 come back as "77,70|2026/04/01".
    QStringList gravadas() { return sql("SELECT Valor, vencimento FROM pagar WHERE código > 40"); }

    // Both members are set as the fixture is constructed, before SetUp closes the connection, and
    // serve to build the Trava objects.
    const QString arquivo = ctx.pastas.bancoLocal();
    const QString senha = ctx.conexao.senha();
};

TEST_F(Espera, ASaveWaitsOutAnotherProcesssLockWhileTheWindowsRepaintAndTakeNoOtherCommand) {
    Trava trava(arquivo, senha);
    digitarDespesa();
    // Taken first: the measure counts the program's waits alone, not this thread's wait for the other process.
    trava.tomar(4s);
    QString titulo;
    // This flag and the next start at the value that fails, so a callback that never reaches its
    // probes cannot pass the test.
    bool fechada = true;
    bool atalho = true;
    QString digitado;
    Pulso pulso([&](qint64 decorrido) {
        // Lets the probes run once, at the first pulse from 1000 ms on: the title read below is no
        // longer empty afterwards and shuts the gate.
        if (decorrido < 1000 || !titulo.isEmpty())
            return;
        titulo = textoDo("lbltitulo");
        fotografar(*progresso(), "aguardando");
        // A second save, and the window's close box.
        clicar("frmadicionar/cmdinserir");
        QCloseEvent fechar;
        // Marks the event as coming from the window system. It then goes through notify directly,
        // because sendEvent would clear the mark.
        QSpontaneKeyEvent::setSpontaneous(&fechar);
        qApp->notify(janela("frmadicionar"), &fechar);
        fechada = !aberta("frmadicionar");
        // Text from an input method, which arrives as its own event.
        QInputMethodEvent metodo;
        metodo.setCommitString("9");
        QSpontaneKeyEvent::setSpontaneous(&metodo);
        // The text before and after the event, joined by a bar. "Centro 1|Centro 1" means the 9
        // was dropped; had it been taken, the second half would differ from the first.
        digitado = texto("frmadicionar/txtdescricao");
        qApp->notify(achar<QWidget>("frmadicionar/txtdescricao"), &metodo);
        digitado += "|" + texto("frmadicionar/txtdescricao");
        // A shortcut of the main window, which would read the book from inside this wait.
        QApplication::setActiveWindow(janela("frmprincipal"));
        QTest::keyClick(janela("frmprincipal"), Qt::Key_M, Qt::ControlModifier);
        atalho = aberta("frmmovimentobanc");
    });
    // The longest gap allowed in the event loop is asked of this object instead of being a fixed
    // number of milliseconds.
    const Testemunha maquina;
    // Returns only when the save is over, so the callback above runs inside this call and the time
    // read next is the length of the whole command.
    clicar("frmadicionar/cmdinserir");
    const qint64 espera = pulso.decorrido();

    EXPECT_EQ(titulo, "Aguardando o banco de dados ...");
    EXPECT_FALSE(fechada);
    EXPECT_FALSE(atalho);
    EXPECT_EQ(digitado, "Centro 1|Centro 1");
    EXPECT_FALSE(aberta("frmmovimentobanc"));
    // Less than the full 4 s, because the lock was taken before the pulse began to count and part
    // of its time had already gone.
    EXPECT_GT(espera, 3500);
    EXPECT_LT(pulso.maiorIntervalo(), maquina.limite());
    // One entry also shows that the second click on cmdinserir, made during the wait, stored no
    // second row.
    EXPECT_EQ(gravadas(), QStringList{"77,70|2026/04/01"});
    EXPECT_FALSE(aberta("frmadicionar"));
    EXPECT_FALSE(progresso());
    std::cout << "lock of 4 s: saved after " << espera << " ms, longest gap of the event loop "
              << pulso.maiorIntervalo() << " ms, allowed " << maquina.limite() << " ms\n";
}

TEST_F(Espera, AWaitTakesTheKeyboardWithCancelarWhichEnterSpaceAndEscPressAndThenGivesItBack) {
    const Qt::Key teclas[] = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Escape};
    // One other process for each key, each taking the lock once.
    std::deque<Trava> travas;
    for (size_t i = 0; i < std::size(teclas); ++i)
        travas.emplace_back(arquivo, senha);
    digitarDespesa();
    for (size_t i = 0; i < std::size(teclas); ++i) {
        const Qt::Key tecla = teclas[i];
        SCOPED_TRACE(QKeySequence(tecla).toString().toStdString());
        // An hour outlasts the round, so the save cannot end by getting the lock.
        travas[i].tomar(1h);
        janela("frmadicionar")->activateWindow();
        focar("frmadicionar/txtdescricao");
        // A QPointer turns null if the widget is destroyed, so the check after the command also
        // shows that the focused widget survived the wait.
        QPointer<QWidget> antes;
        QString ativa;
        QString comFoco;
        qint64 mostrada = -1;
        bool teclada = false;
        Pulso pulso([&](qint64 decorrido) {
            if (!progresso()) {
                // Where the save left the keyboard, before the wait.
                if (mostrada < 0 && !antes)
                    antes = QApplication::focusWidget();
                return;
            }
            if (mostrada < 0)
                mostrada = decorrido;
            // The window system gives the keyboard a moment after the window shows.
            if (decorrido - mostrada < 100 || std::exchange(teclada, true))
                return;
            ativa = QApplication::activeWindow() ? QApplication::activeWindow()->objectName() : "";
            comFoco = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : "";
            // The key goes to whatever has the focus, not to cmdcancelar by name; otherwise it
            // would work even if the wait had not taken the keyboard.
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow(),
                            tecla);
        });
        // A key that went nowhere is not to hold the test.
        QTimer reserva;
        reserva.setSingleShot(true);
        reserva.callOnTimeout([] {
            if (progresso())
                cancelar();
        });
        reserva.start(3000);
        QTest::mouseClick(achar<QWidget>("frmadicionar/cmdinserir"), Qt::LeftButton);
        const qint64 comando = pulso.decorrido();
        // Whatever the command left to the event loop.
        QTest::qWait(200);

        EXPECT_EQ(ativa, "frmcarregando");
        EXPECT_EQ(comFoco, "cmdcancelar");
        // Well under the 3000 ms of the reserve timer, so a round ended by that timer and not by
        // the key fails here.
        EXPECT_LT(comando - mostrada, 1000);
        EXPECT_EQ(mensagem(), Mensagem{});
        EXPECT_FALSE(progresso());
        EXPECT_TRUE(aberta("frmadicionar"));
        // Read with the lock still held: a Trava built without the third argument leaves readers
        // alone.
        EXPECT_TRUE(gravadas().isEmpty());
        // Back where it was, in the window that asked.
        EXPECT_TRUE(antes);
        EXPECT_EQ(QApplication::activeWindow(), janela("frmadicionar"));
        EXPECT_EQ(QApplication::focusWidget(), antes.data());
        std::cout << QKeySequence(tecla).toString().toStdString() << " on the wait's Cancelar: ended "
                  << comando - mostrada << " ms after the window showed; the keyboard back on "
                  << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none")
                  << "\n";
        // Given back before the next round, whose own process has to take the same lock.
        travas[i].soltar();
    }
}

/// Takes the lock as the window closes, which it does once the row is stored and before the list reloads.
class TravaAoFechar : public QObject {
public:
    // Keeps a reference and does not own the lock, so the Trava must outlive this filter; the test
    // declares naRecarga first for that reason.
    explicit TravaAoFechar(Trava& trava) : trava_(trava) {}

    bool eventFilter(QObject* janela, QEvent* evento) override {
        if (evento->type() == QEvent::Close) {
            // Removed before the lock is taken, so a further Close event on the same window cannot
            // take it a second time.
            janela->removeEventFilter(this);
            trava_.tomar(1h);
        }
        // Lets the event go on to the window, which closes as usual with the lock now held.
        return false;
    }

private:
    Trava& trava_;
};

// Each case has two or more steps that could meet the lock. Cancelling the first wait must end
// them all, so a later step may neither show a wait of its own nor leave a message.
TEST_F(Espera, CancelarEndsTheWholeCommandAndNothingThatFollowsWaitsOrTells) {
    // Another program's long commit, which keeps the readers out too: each round's own, taken once.
    Trava naBaixa(arquivo, senha, true);
    Trava naRecarga(arquivo, senha, true);
    comecar();
    struct Caso {
        const char* nome;
        std::function<void()> comando;
        QStringList gravadas;
    };
    TravaAoFechar aoFechar(naRecarga);
    const QString kEstatus = "SELECT estatus FROM pagar WHERE código <= 40 ORDER BY código";
    // Read before a lock is taken, as the reference for showing that the cancelled settle changed
    // no row.
    const QStringList estatus = sql(kEstatus);
    const Caso casos[] = {
        {"a settle waits, and then its list's reload",
         [&] {
             naBaixa.tomar(1h);
             dialogos.respostas = {true};
             acionar("poppagar", {"Recursos adicionais", "Efetuar Baixa"});
             // The question.
             mensagem();
         },
         {}},
        {"an add is stored, and then its list's reload and the main window's activation wait",
         [&] {
             clicar("cmdadicionard");
             digitar("frmadicionar/txtvalor", "77,7");
             digitar("frmadicionar/txtvencimento", "01042026");
             // The lock is not held yet when the save runs. It is taken as the form closes, so the
             // insert goes through and the reload is the step that waits.
             janela("frmadicionar")->installEventFilter(&aoFechar);
             clicar("frmadicionar/cmdinserir");
         },
         {"77,70|2026/04/01"}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        int esperas = 0;
        Pulso pulso([&](qint64) {
            // The window can exist before its button is visible, and a wait counts only when it
            // can be cancelled. A second wait would be cancelled as well, so the test ends, but
            // esperas would then be 2.
            if (progresso() && progresso()->findChild<QPushButton*>("cmdcancelar")->isVisible()) {
                ++esperas;
                // As the window system does once a window has gone, while the command still runs.
                QApplication::setActiveWindow(janela("frmprincipal"));
                cancelar();
            }
        });
        caso.comando();
        const qint64 comando = pulso.decorrido();
        // Whatever the command left to the event loop.
        QTest::qWait(1000);

        EXPECT_EQ(esperas, 1);
        EXPECT_LT(comando, 2000);
        EXPECT_EQ(mensagem(), Mensagem{});
        EXPECT_FALSE(progresso());
        std::cout << caso.nome << ": " << esperas << " waits cancelled, the command ended after " << comando << " ms\n";
        (caso.gravadas.isEmpty() ? naBaixa : naRecarga).soltar();
        // Both queries come after the release, because this kind of lock would keep them waiting
        // too. The first case expects no new row, the second the one stored before its reload was
        // cancelled.
        EXPECT_EQ(gravadas(), caso.gravadas);
        EXPECT_EQ(sql(kEstatus), estatus);
    }
}

TEST_F(Espera, ACancelarTakenAsTheLimitRunsOutIsTheLastWordAndNothingIsToldAfterIt) {
    Trava trava(arquivo, senha, true);
    comecar();
    trava.tomar(1h);
    banco().definirEspera(1s);
    // Puts the limit back to 10 s however the test is left, an early return included.
    const auto voltar = qScopeGuard([&] { banco().definirEspera(10s); });
    // A user's click lasts a tenth of a second or so: pressed before the limit, the button is let go after it.
    bool apertado = false;
    bool solto = false;
    qint64 soltoEm = 0;
    Pulso pulso([&](qint64 decorrido) {
        QPushButton* cmdcancelar = progresso() ? progresso()->findChild<QPushButton*>("cmdcancelar") : nullptr;
        if (!cmdcancelar || !cmdcancelar->isVisible())
            return;
        // The limit is 1000 ms, so a press from 930 and a release from 1080 fall on either side of
        // it. The else keeps them in separate pulses, with the limit running out while the button
        // is down.
        if (!apertado && decorrido >= 930) {
            apertado = true;
            QTest::mousePress(cmdcancelar, Qt::LeftButton);
        } else if (apertado && !solto && decorrido >= 1080) {
            solto = true;
            soltoEm = decorrido;
            // A push button reports its click on release, so the cancel is complete only here,
            // after the limit has passed.
            QTest::mouseRelease(cmdcancelar, Qt::LeftButton);
        }
    });
    escolher("cbofiltrop", "Apenas deste mês");
    const qint64 comando = pulso.decorrido();
    QTest::qWait(300);

    // The release needs the button to be visible still, so this also shows that the progress
    // window stayed up past the limit while the button was held down.
    EXPECT_TRUE(solto);
    EXPECT_EQ(mensagem(), Mensagem{});
    EXPECT_FALSE(progresso());
    EXPECT_LT(comando, soltoEm + 200);
    std::cout << "Cancelar pressed 70 ms before the limit and let go 80 ms after it: the command ended after "
              << comando << " ms\n";
}

TEST_F(Espera, ASettleRefusedByAnotherProgramsLockIsToldOnceAndItsReloadWaitsNoMore) {
    Trava trava(arquivo, senha, true);
    comecar();
    const QStringList estatus = sql("SELECT estatus FROM pagar WHERE código <= 40 ORDER BY código");
    trava.tomar(1h);
    banco().definirEspera(300ms);
    const auto voltar = qScopeGuard([&] { banco().definirEspera(10s); });
    int esperas = 0;
    bool emEspera = false;
    Pulso pulso([&](qint64) {
        const bool agora = progresso() != nullptr;
        // Counts a wait when the window appears, not at each pulse that sees it. Pulses of no,
        // yes, yes, no, yes give 2. When agora is false the exchange is skipped, so the next line
        // resets the flag.
        esperas += agora && !std::exchange(emEspera, agora);
        emEspera = agora;
    });
    dialogos.respostas = {true};
    acionar("poppagar", {"Recursos adicionais", "Efetuar Baixa"});
    const qint64 comando = pulso.decorrido();
    QTest::qWait(500);

    // The question, then the one refusal.
    mensagem();
    esperarErro("O banco de dados está em uso por outro usuário, tente novamente.");
    EXPECT_EQ(mensagem(), Mensagem{});
    // The count is what proves the reload did not wait: a second wait of 300 ms would still fit in
    // the time allowed below.
    EXPECT_EQ(esperas, 1);
    EXPECT_LT(comando, 2000);
    std::cout << "a settle refused by another program's lock: " << esperas << " wait, the command ended after "
              << comando << " ms\n";
    // The query after this reads the book, which the lock would prevent.
    trava.soltar();
    EXPECT_EQ(sql("SELECT estatus FROM pagar WHERE código <= 40 ORDER BY código"), estatus);
}

TEST_F(Espera, WhatFollowsASettleRefusedAtTheLocksLimitNeverWaitsForThatLockAgainNorCoversTheMessage) {
    // As the window system gives the main window the keyboard at one moment or another of the command.
    enum class Quando { NaPergunta, NaEspera, NaRecusa, Depois };
    const std::pair<const char*, Quando> casos[] = {{"activated under the question", Quando::NaPergunta},
                                                    {"activated during the wait", Quando::NaEspera},
                                                    {"activated under the refusal", Quando::NaRecusa},
                                                    {"activated after the command", Quando::Depois}};
    // Another program's long commit, which keeps the readers out too: one for each round, each taken once.
    std::deque<Trava> travas;
    for (size_t i = 0; i < std::size(casos); ++i)
        travas.emplace_back(arquivo, senha, true);
    comecar();
    const QString kEstatus = "SELECT estatus FROM pagar WHERE código <= 40 ORDER BY código";
    const QStringList estatus = sql(kEstatus);
    // With this in place the messages come up as real message boxes that hold the command until
    // they are answered, so the timer below has to find and click them.
    const DialogosDaTelaNoLugar daTela(ctx);
    auto& principal = dynamic_cast<Principal&>(*janela("frmprincipal"));
    for (size_t i = 0; i < std::size(casos); ++i) {
        const auto& [nome, quando] = casos[i];
        SCOPED_TRACE(nome);
        travas[i].tomar(1h);
        banco().definirEspera(1s);
        int esperas = 0;
        bool emEspera = false;
        bool coberta = false;
        bool ativada = false;
        QStringList ditos;
        QPointer<QMessageBox> atual;
        QElapsedTimer aberta;
        QTimer vigia;
        // Fires inside the event loops of the question, the wait and the refusal alike. It refers
        // to this round's variables, all declared before the timer, so the timer is gone before
        // they are.
        vigia.callOnTimeout([&] {
            const bool agora = progresso() != nullptr;
            esperas += agora && !emEspera;
            emEspera = agora;
            if (agora && quando == Quando::NaEspera && !std::exchange(ativada, true))
                QApplication::setActiveWindow(&principal);
            auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!caixa)
                return;
            // Tells the two boxes apart by their buttons: the question has a Yes, the refusal only
            // needs its Ok.
            const bool pergunta = caixa->button(QMessageBox::Yes) != nullptr;
            // A box is handled as new once. As atual turns null when its box is destroyed, a later
            // box is recognised even if it were given the same address.
            if (caixa != atual) {
                atual = caixa;
                aberta.start();
                ditos << caixa->text();
                // The box on screen picks the moment to compare with: the question matches
                // NaPergunta, the refusal NaRecusa. In the other two rounds neither box activates
                // the main window.
                if (quando == (pergunta ? Quando::NaPergunta : Quando::NaRecusa))
                    QApplication::setActiveWindow(&principal);
            }
            // No window may cover a message.
            coberta = coberta || progresso();
            // The 400 ms give the activation time to act while the box is up, so that a progress
            // window it brought would be seen by the line above.
            if (aberta.elapsed() >= 400)
                QTest::mouseClick(caixa->button(pergunta ? QMessageBox::Yes : QMessageBox::Ok), Qt::LeftButton);
        });
        vigia.start(20);
        QElapsedTimer relogio;
        relogio.start();
        acionar("poppagar", {"Recursos adicionais", "Efetuar Baixa"});
        const qint64 comando = relogio.elapsed();
        if (quando == Quando::Depois)
            reativar();
        // Whatever the command left to the event loop.
        QTest::qWait(1500);

        EXPECT_EQ(esperas, 1);
        EXPECT_FALSE(coberta);
        EXPECT_EQ(ditos.size(), 2);
        // value(1) gives an empty string when there was no second message, so the check fails
        // instead of reading past the end of the list.
        EXPECT_EQ(ditos.value(1),
                  QString::fromUtf8(kErro.texto) + "O banco de dados está em uso por outro usuário, tente novamente.");
        // The question and the refusal, each answered after 400 ms, and one wait of 1 s.
        EXPECT_LT(comando, 3000);
        EXPECT_FALSE(progresso());
        std::cout << nome << ": " << esperas << " wait, " << ditos.size() << " messages, the command ended after "
                  << comando << " ms\n";
        // Released before the status query and the reload of the list, which both read the book.
        travas[i].soltar();
        banco().definirEspera(10s);
        EXPECT_EQ(sql(kEstatus), estatus);
        // The next round settles the first row again.
        ctx.tentar(nullptr, [&] { principal.abas().listarpagar(); });
    }
}

TEST_F(Espera, TheMainWindowsActivationWaitsForNoOtherUsersLockEvenWhereTheBookIsClosed) {
    Trava trava(arquivo, senha, true);
    comecar();
    // The activation opens a closed book, as the end of the test shows. Here that opening would
    // meet a lock that shuts readers out.
    ctx.conexao.fechar();
    trava.tomar(1h);
    bool mostrado = false;
    Pulso pulso([&](qint64) { mostrado = mostrado || progresso(); });
    const Testemunha maquina;
    reativar();
    QTest::qWait(300);

    EXPECT_FALSE(mostrado);
    EXPECT_LT(pulso.maiorIntervalo(), maquina.limite());
    EXPECT_EQ(mensagem(), Mensagem{});
    std::cout << "activated with the book closed under another program's lock: longest gap of the event loop "
              << pulso.maiorIntervalo() << " ms, allowed " << maquina.limite() << " ms\n";
    trava.soltar();
    // Once the lock goes, the next activation opens it again.
    reativar();
    EXPECT_TRUE(ctx.conexao.aberta());
}

TEST_F(Espera, ARefusalMetDuringAWaitIsToldOnceAndTheWaitComesBackWithItsCancelarOnceItIsAnswered) {
    // One other process for each round, each taking the lock once.
    Trava primeira(arquivo, senha);
    Trava segunda(arquivo, senha);
    digitarDespesa();
    const DialogosDaTelaNoLugar daTela(ctx);
    // Given up first, which leaves the form as it was typed for the second round.
    for (const bool cancelando : {true, false}) {
        SCOPED_TRACE(cancelando ? "Esc on the wait after the answer" : "the lock goes after the answer");
        Trava& trava = cancelando ? segunda : primeira;
        QStringList ditos;
        int cliques = 0;
        QElapsedTimer respondida;
        QTimer vigia;
        vigia.callOnTimeout([&] {
            auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!caixa)
                return;
            // The text is kept at the first click alone, while every click is counted, so a box
            // that needs more than one shows up in cliques.
            if (cliques++ == 0)
                ditos << caixa->text();
            QTest::mouseClick(caixa->button(QMessageBox::Ok), Qt::LeftButton);
            if (!caixa->isVisible())
                respondida.start();
            // A box that stays after a few clicks cannot be closed: put out of the way, so that the test goes on.
            if (caixa->isVisible() && cliques >= 5)
                caixa->hide();
        });
        vigia.start(50);
        // In the cancelled round only Esc can end the wait in time; in the other the lock goes
        // after 2 s and the save has to finish by itself.
        trava.tomar(cancelando ? 1h : 2s);
        bool pedido = false;
        QString devolta;
        Pulso pulso([&](qint64 decorrido) {
            if (decorrido >= 600 && !std::exchange(pedido, true)) {
                // A command that reaches the book from the events of the wait, which the book refuses.
                QMetaObject::invokeMethod(achar<QAction>("frmprincipal/mnuclientes"), &QAction::trigger,
                                          Qt::QueuedConnection);
            }
            // A moment after the answer, as the window system passes the keyboard on.
            if (!respondida.isValid() || respondida.elapsed() < 100 || !devolta.isNull())
                return;
            const QPushButton* botao = progresso() ? progresso()->findChild<QPushButton*>("cmdcancelar") : nullptr;
            devolta = QStringList{botao && botao->isVisible() ? QString("Cancelar") : QString("none"),
                                  QApplication::activeWindow() ? QApplication::activeWindow()->objectName() : "",
                                  QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : ""}
                          .join('|');
            // Sent to the focused widget, so it cancels only if the keyboard came back to the wait
            // after the box closed.
            if (cancelando && botao)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        });
        clicar("frmadicionar/cmdinserir");
        const qint64 comando = pulso.decorrido();

        EXPECT_EQ(cliques, 1);
        EXPECT_EQ(ditos, QStringList{QString::fromUtf8(kErro.texto) +
                                     "O banco de dados está em uso por outra operação, tente novamente."});
        EXPECT_EQ(devolta, "Cancelar|frmcarregando|cmdcancelar");
        EXPECT_FALSE(progresso());
        if (cancelando) {
            // Given up: the form stays as it was typed, with the keyboard.
            EXPECT_LT(comando, 1500);
            EXPECT_TRUE(gravadas().isEmpty());
            EXPECT_EQ(QApplication::activeWindow(), janela("frmadicionar"));
            trava.soltar();
        } else {
            // The lock was taken for 2 s shortly before the count began, so a shorter command
            // would not have waited for it to go.
            EXPECT_GT(comando, 1500);
            EXPECT_EQ(gravadas(), QStringList{"77,70|2026/04/01"});
            EXPECT_FALSE(aberta("frmadicionar"));
        }
        // Nothing comes back by itself, and the next click is the user's.
        QTest::qWait(500);
        EXPECT_EQ(cliques, 1);
        // The saved form has closed and is opened again; the cancelled one is still open and is
        // used as it stands by the second round.
        if (!cancelando)
            clicar("cmdadicionard");
        EXPECT_TRUE(aberta("frmadicionar"));
        std::cout << "a refusal during a lock: answered with " << cliques << " click, the wait back as "
                  << devolta.toStdString() << ", the command ended after " << comando << " ms\n";
    }
}

/// Closing it from its title bar, as the window manager would.
void fecharPelaMoldura(QWidget& janela) {
    QCloseEvent fechar;
    QSpontaneKeyEvent::setSpontaneous(&fechar);
    qApp->notify(&janela, &fechar);
}

TEST_F(Espera, CancelarOrClosingTheProgressWindowEndsTheLockWaitAloneAndKeepsWhatWasTyped) {
    // One other process for each round, each taking the lock once.
    Trava primeira(arquivo, senha);
    Trava segunda(arquivo, senha);
    digitarDespesa();
    for (const bool pelaMoldura : {false, true}) {
        SCOPED_TRACE(pelaMoldura);
        Trava& trava = pelaMoldura ? segunda : primeira;
        trava.tomar(1h);
        QStringList vistos;
        bool aVista = false;
        Pulso pulso([&](qint64 decorrido) {
            if (decorrido < 600 || !vistos.isEmpty())
                return;
            // Two entries go in even if the texts are empty, so the attempt is made once per
            // round.
            vistos << textoDo("lbltitulo") << textoDo("lbltexto");
            if (!progresso())
                return;
            QWidget& janela = *progresso();
            if (pelaMoldura) {
                fecharPelaMoldura(janela);
                // Read right after the close event: the window is still visible, so the event did
                // not close it on the spot but ended the wait, which then takes the window away.
                // In the cancelled round this stays false.
                aVista = janela.isVisible();
            } else {
                cancelar();
            }
        });
        const Testemunha maquina;
        clicar("frmadicionar/cmdinserir");

        EXPECT_LT(pulso.decorrido(), 2000);
        EXPECT_LT(pulso.maiorIntervalo(), maquina.limite());
        std::cout << (pelaMoldura ? "closed" : "cancelled") << " lock wait: ended after " << pulso.decorrido()
                  << " ms, longest gap of the event loop " << pulso.maiorIntervalo() << " ms, allowed "
                  << maquina.limite() << " ms\n";
        EXPECT_EQ(vistos, (QStringList{"Aguardando o banco de dados ...",
                                       "O banco de dados está em uso por outro usuário. O software aguarda até que "
                                       "ele seja liberado; para desistir, clique em Cancelar."}));
        EXPECT_EQ(aVista, pelaMoldura);
        // The user's own choice: no message blames anyone, and the form stays as it was typed.
        EXPECT_EQ(mensagem(), Mensagem{});
        EXPECT_FALSE(progresso());
        EXPECT_TRUE(aberta("frmadicionar"));
        EXPECT_EQ(texto("frmadicionar/txtvalor"), "77,70");
        EXPECT_TRUE(gravadas().isEmpty());
        trava.soltar();
    }
    // With no lock held, the same form now saves what was typed before both rounds. The single row
    // shows that neither given-up save was stored later.
    clicar("frmadicionar/cmdinserir");
    EXPECT_EQ(gravadas(), QStringList{"77,70|2026/04/01"});
}

TEST_F(Espera, TheMainWindowsActivationWaitsForEveryJobEvenOneInItsOwnBar) {
    comecar();
    QWidget outra;
    outra.show();
    // Moves the activation away from the main window, so that setting it active later is a real
    // change and sends the event under test.
    QApplication::setActiveWindow(&outra);
    processar();
    QProgressBar barra;
    ctx.conexao.fechar();
    {
        // A save that shows its progress in its window's own bar.
        Progresso salvando(ctx, &barra);
        QApplication::setActiveWindow(janela("frmprincipal"));
        processar();
        // Reconnecting now would pull the book from under the save.
        EXPECT_FALSE(ctx.conexao.aberta());
    }
    // No new activation is sent here: the one put off during the job is what opens the book once
    // the job has ended.
    processar();
    EXPECT_TRUE(ctx.conexao.aberta());
}

TEST_F(Espera, ClosingTheMainWindowAsASendBeginsClosesNothingAndShowsTheSendAtOnce) {
    Servidor servidor({"--delay", "0.6"});
    comecar();
    menu("mnuretviaemail");
    digitar("frmviaemail/txtnome", "Zé");
    digitar("frmviaemail/txtemail", "ze@exemplo.test");
    digitar("frmviaemail/txtservidor", servidor.endereco());
    Cronometro enviando;
    qint64 fechada = -1;
    qint64 mostrada = -1;
    bool principalAVista = false;
    Pulso pulso([&](qint64) {
        if (!aberta("frmenviando") || mostrada >= 0)
            return;
        if (!enviando.isValid())
            enviando.start();
        // Closes once, at the first pulse at least 50 ms after frmenviando was seen, when the send
        // is under way. The same pulse may already find the progress window, so mostrada can equal
        // fechada.
        if (fechada < 0 && enviando.elapsed() >= 50) {
            // As the window system sends it: to the window's own handle.
            QCloseEvent fechar;
            QSpontaneKeyEvent::setSpontaneous(&fechar);
            qApp->notify(janela("frmprincipal")->windowHandle(), &fechar);
            fechada = enviando.elapsed();
        }
        if (fechada >= 0 && progresso() && progresso()->isVisible()) {
            mostrada = enviando.elapsed();
            principalAVista = aberta("frmprincipal") && janela("frmprincipal")->isVisible();
        }
    });
    const Testemunha maquina;
    clicar("frmviaemail/cmdenviarret");

    // Stops the test if the close was never sent, since the times below would then be differences
    // from -1 and mean nothing.
    ASSERT_GE(fechada, 0);
    // The close is held, as while the progress window is up, and that window comes at once to say what holds it.
    EXPECT_GE(mostrada, fechada);
    EXPECT_LT(mostrada - fechada, maquina.limite());
    EXPECT_TRUE(principalAVista);
    EXPECT_LT(pulso.maiorIntervalo(), maquina.limite());
    EXPECT_EQ(mensagem(), (Mensagem{"Via e-mail", "O e-mail foi enviado com sucesso para o endereço especificado!",
                                    Icone::Informacao}));
    // The server received one message, so the held close neither broke off the send nor repeated
    // it.
    EXPECT_EQ(servidor.parar().size(), 1);
    EXPECT_FALSE(progresso());
    EXPECT_TRUE(aberta("frmprincipal"));
    EXPECT_TRUE(janela("frmprincipal")->isVisible());
    std::cout << "main window closed 50 ms into a send: the progress window showed " << mostrada - fechada
              << " ms later, longest gap of the event loop " << pulso.maiorIntervalo() << " ms, allowed "
              << maquina.limite() << " ms\n";
}

// Builds the expected connection error: a fixed text with the cause put after its last colon.
Mensagem semConexao(const QString& motivo) {
    return {"Erro",
            "Não foi possível conectar ao banco de dados, verifique se você está conectado a internet ou rede local e "
            "tente novamente. Caso o erro persista entre em contato com o administrador da rede. \r\nErro: " +
                motivo,
            Icone::Erro};
}
const Mensagem kSemConexao =
    semConexao("Não foi possível abrir ou gravar o arquivo do banco de dados, verifique a pasta e as permissões.");

TEST_F(Espera, TheAttemptsToReachASharedBookCountOnScreenWhileTheWindowsRepaint) {
    comecar();
    usarEmRede(caminho("rede/dados.orvbd"));
    // Makes the pauses between attempts last their real time, which the least duration checked
    // below relies on.
    pausar = &esperar;
    QStringList contagens;
    Pulso pulso([&](qint64) {
        // Keeps each count once, in the order seen, although many pulses read the same one.
        if (const QString contagem = textoDo("lblandamento"); !contagem.isEmpty() && !contagens.contains(contagem))
            contagens << contagem;
    });
    const Testemunha maquina;
    // tentar gives false when the action did not go through; here the attempts ran out and the
    // message was shown.
    EXPECT_FALSE(ctx.tentar(nullptr, [&] { banco(); }));
    const qint64 duracao = pulso.decorrido();

    EXPECT_EQ(mensagem(), kSemConexao);
    // 19 pauses of 800 ms, 15200 ms in all, as a lower bound; the attempts themselves add to it.
    EXPECT_GE(duracao, 19 * 800);
    EXPECT_LT(pulso.maiorIntervalo(), maquina.limite());
    QStringList todas;
    // The counts on screen begin at the third attempt, so 3 to 21 gives 19 texts. A skipped one
    // would fail the comparison.
    for (int tentativa = 3; tentativa <= 21; ++tentativa)
        todas << QString("Tentativa %1 de 21").arg(tentativa);
    EXPECT_EQ(contagens, todas);
    // Three settings read as one string: once the attempts have run out, the shared book is no
    // longer the one in use. A cancel, tested next, leaves them alone.
    EXPECT_EQ(ctx.config.ler(chaves::RedeLocal) + ctx.config.ler(chaves::EmRede) + ctx.config.ler(chaves::BackupID),
              "SemRede00");
    std::cout << "21 attempts at a missing shared book: " << duracao << " ms, longest gap of the event loop "
              << pulso.maiorIntervalo() << " ms, allowed " << maquina.limite() << " ms\n";
}

TEST_F(Espera, CancelarEndsTheAttemptsAndChangesNoSetting) {
    const QString rede = caminho("rede/dados.orvbd");
    usarEmRede(rede);
    // Values unlike the zeros that a full failure leaves behind, so a reset after the cancel would
    // be noticed.
    ctx.config.salvar(chaves::EmRede, "1");
    ctx.config.salvar(chaves::BackupID, "7");
    pausar = &esperar;
    QString contagem;
    Pulso pulso([&](qint64) {
        if (!contagem.isEmpty() || textoDo("lblandamento") != "Tentativa 4 de 21")
            return;
        contagem = textoDo("lblandamento");
        fotografar(*progresso(), "conectando");
        cancelar();
    });
    // The start cannot go on without the book, and asks, without blaming the network; the share is back meanwhile.
    dialogos.escolhas = {"Tentar novamente"};
    // Runs while the message is up, so the shared file is in place before "Tentar novamente" is
    // acted on. The ASSERT leaves only this lambda, not the test.
    dialogos.duranteAMensagem = [&](const Mensagem&) {
        QDir().mkpath(caminho("rede"));
        ASSERT_TRUE(QFile::copy(arquivo, rede));
    };
    comecar();

    EXPECT_EQ(contagem, "Tentativa 4 de 21");
    // Far below the 15200 ms that all the pauses would take, so the cancel cut the attempts short.
    EXPECT_LT(pulso.decorrido(), 4000);
    EXPECT_EQ(dialogos.botoes, (QList<QStringList>{{"Tentar novamente", "Sair"}}));
    EXPECT_EQ(mensagem(), (Mensagem{"Erro", "O banco de dados " + rede + " não foi encontrado.", Icone::Erro}));
    EXPECT_EQ(ctx.config.ler(chaves::RedeLocal), rede);
    // "1" and "7" side by side, as they were saved before the start.
    EXPECT_EQ(ctx.config.ler(chaves::EmRede) + ctx.config.ler(chaves::BackupID), "17");
    EXPECT_EQ(ctx.conexao.caminho(), rede);
    EXPECT_FALSE(progresso());
    EXPECT_TRUE(aberta("frmprincipal"));
    EXPECT_EQ(despesas().size(), 40);
}

} // namespace
} // namespace orvalis

namespace orvalis {
namespace {

TEST_F(Espera, AnOpenThatTakesLongLetsTheWindowsRepaintAndCanBeCancelled) {
    // Opening waits, as for a share whose server does not answer, while another process commits at length.
    const QString rede = outroLivro("rede.orvbd", "Da rede");
    // The lock is on the shared book and shuts readers out, so opening that file is what waits,
    // while the local book stays free.
    Trava trava(rede, senha, true);
    comecar();
    usarEmRede(rede);
    pausar = &esperar;
    trava.tomar(1h);
    QString contagem;
    Pulso pulso([&](qint64 decorrido) {
        if (decorrido < 1000 || !contagem.isEmpty())
            return;
        contagem = textoDo("lblandamento");
        cancelar();
    });
    const Testemunha maquina;
    EXPECT_FALSE(ctx.tentar(nullptr, [&] { banco(); }));

    // Still the first attempt after a second, so the cancel took effect inside an opening that was
    // blocked, not in a pause between two attempts.
    EXPECT_EQ(contagem, "Tentativa 1 de 21");
    EXPECT_LT(pulso.decorrido(), 2000);
    EXPECT_LT(pulso.maiorIntervalo(), maquina.limite());
    EXPECT_EQ(mensagem(), Mensagem{});
    // The program still points at the shared book: giving up the opening does not switch it back
    // to the local one.
    EXPECT_EQ(ctx.config.ler(chaves::RedeLocal), rede);
    EXPECT_FALSE(progresso());
    std::cout << "cancelled open of a locked shared book: longest gap of the event loop " << pulso.maiorIntervalo()
              << " ms, allowed " << maquina.limite() << " ms\n";
}

} // namespace
} // namespace orvalis
