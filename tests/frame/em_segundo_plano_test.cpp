/*
 * Runs slow jobs through emSegundoPlano and looks at the progress window while the calling test is
 * still held in that call. Timers are started before the call, and their ticks, which need events
 * to run during the wait, read the window or press its cancel button. The delay before the window
 * shows is set first, through esperaDoProgresso. The tests then check what reaches the caller: the
 * job's own exception, or Cancelado when the user gives up.
 */
#include "frame/em_segundo_plano.h"
#include "frame/progresso.h"
#include "support/teste.h"
#include "support/testemunha.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest/qtestspontaneevent.h>
#include <thread>

namespace orvalis {
namespace {

using namespace std::chrono_literals;

using SegundoPlano = Teste;

TEST_F(SegundoPlano, AJobApartShowsItsProgressWhileTheWindowsRunAndGivesBackWhatItThrew) {
    ctx.janelas().trabalhos().esperaDoProgresso = 50ms;
    Cronometro relogio;
    qint64 maiorPausa = 0;
    QTimer pulso;
    // restart() gives the milliseconds since the last tick, so maiorPausa ends as the longest time
    // that the event loop was held up.
    QObject::connect(&pulso, &QTimer::timeout, [&] { maiorPausa = std::max(maiorPausa, relogio.restart()); });
    QString titulo;
    int barra = -1;
    QTimer observador;
    QObject::connect(&observador, &QTimer::timeout, [&] {
        if (QWidget* janela = progresso()) {
            titulo = janela->findChild<QLabel*>("lbltitulo")->text();
            barra = janela->findChild<QProgressBar*>("progressobarra")->value();
        }
    });
    const Testemunha maquina;
    relogio.start();
    pulso.start(1);
    observador.start(20);
    emSegundoPlano(ctx, "Copiando ...", "Aguarde.", [](std::stop_token, const Andamento& andamento) {
        // One of two steps must read 500, as the bar counts in thousandths.
        andamento(1, 2);
        std::this_thread::sleep_for(400ms);
    });
    pulso.stop();
    EXPECT_EQ(titulo, "Copiando ...");
    EXPECT_EQ(barra, 500);
    EXPECT_LT(maiorPausa, maquina.limite());
    EXPECT_FALSE(progresso());

    EXPECT_THROW(emSegundoPlano(ctx, "Copiando ...", "Aguarde.",
                                [](std::stop_token, const Andamento&) { throw Falha("Disco cheio."); }),
                 Falha);
}

TEST_F(SegundoPlano, CancelarAsksTheJobToStopAndEndsTheWaitWithoutAMessage) {
    ctx.janelas().trabalhos().esperaDoProgresso = 0ms;
    // Shared with the job by value, so the flag stays valid for as long as the job's thread holds
    // it.
    const auto parou = std::make_shared<std::atomic<bool>>(false);
    QTimer observador;
    QObject::connect(&observador, &QTimer::timeout, [&] {
        if (QWidget* janela = progresso())
            QTest::mouseClick(janela->findChild<QPushButton*>("cmdcancelar"), Qt::LeftButton);
    });
    observador.start(50);
    QElapsedTimer relogio;
    relogio.start();
    EXPECT_THROW(emSegundoPlano(ctx, "Copiando ...", "Aguarde.",
                                [parou](std::stop_token parada, const Andamento&) {
                                    while (!parada.stop_requested())
                                        std::this_thread::sleep_for(1ms);
                                    *parou = true;
                                }),
                 Cancelado);
    // Set as the job's last act, so a job that obeys the stop has already finished when Cancelado
    // arrives.
    EXPECT_TRUE(*parou);
    EXPECT_LT(relogio.elapsed(), 1000);
}

TEST_F(SegundoPlano, CancelarOrTheCloseBoxLeavesAJobThatCannotStopAtOnceAndItEndsAlone) {
    ctx.janelas().trabalhos().esperaDoProgresso = 0ms;
    for (const bool pelaMoldura : {false, true}) {
        SCOPED_TRACE(pelaMoldura);
        Cronometro pedido;
        QTimer observador;
        QObject::connect(&observador, &QTimer::timeout, [&] {
            QWidget* janela = progresso();
            // The timer ticks every 50 ms; once the clock is started, later ticks ask nothing
            // more.
            if (!janela || pedido.isValid())
                return;
            pedido.start();
            if (pelaMoldura) {
                QCloseEvent fechar;
                // A close event built by hand does not count as spontaneous. The mark makes it
                // look like one from the window system, and notify() is called because sendEvent()
                // would clear the mark.
                QSpontaneKeyEvent::setSpontaneous(&fechar);
                qApp->notify(janela, &fechar);
            } else {
                QTest::mouseClick(janela->findChild<QPushButton*>("cmdcancelar"), Qt::LeftButton);
            }
        });
        observador.start(50);
        const Testemunha maquina;
        // Such as an open held by a share that does not answer.
        const auto solta = std::make_shared<std::atomic<bool>>(false);
        EXPECT_THROW(emSegundoPlano(ctx, "Abrindo ...", "Aguarde.",
                                    [solta](std::stop_token, const Andamento&) {
                                        // The stop token is ignored here, so nothing but `solta`
                                        // ends this job.
                                        while (!*solta)
                                            std::this_thread::sleep_for(1ms);
                                    }),
                     Cancelado);
        ASSERT_TRUE(pedido.isValid());
        EXPECT_LT(pedido.elapsed(), maquina.limite());
        EXPECT_FALSE(progresso());
        // It is left to end alone, and the program can still tell when it has.
        EXPECT_FALSE(terminarTrabalhosAParte(0ms));
        *solta = true;
        // Waits for the released job to end, so that the next round starts with none left running.
        EXPECT_TRUE(terminarTrabalhosAParte(5s));
    }
}

} // namespace
} // namespace orvalis
