/*
 * Checks that the time limit used for the windows' event loop forgives delays caused by other
 * programs, but not a slot that itself works or sleeps too long. Each case pins the test's thread
 * to one processor, sets busy threads beside it and blocks the event loop once from a timer. The
 * longest gap that Pulso reports is then compared with the limit that Testemunha gives.
 */
#include "app/esperas.h"

#include <iostream>
#include <pthread.h>
#include <sched.h>
#include <time.h>

namespace orvalis {
namespace {

using Testemunhas = Teste;

/// Keeps the calling thread busy until it has had that much time on a processor, however long that takes.
void trabalhar(std::chrono::nanoseconds duracao) {
    // The clock counts only this thread's processor time, so it stands still while a neighbour has
    // the processor.
    const auto gasto = [] {
        timespec agora{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &agora);
        return std::chrono::seconds(agora.tv_sec) + std::chrono::nanoseconds(agora.tv_nsec);
    };
    for (const auto fim = gasto() + duracao; gasto() < fim;) {
    }
}

/// Threads that never rest, on one processor only, as other programs keep a busy machine's processors.
class Vizinhos {
public:
    Vizinhos(int quantos, int processador) {
        for (int i = 0; i < quantos; ++i) {
            // Each thread captures this and reads parar_ until the end, so the object must neither
            // move nor go before its threads do.
            fios_.emplace_back([this, processador] {
                cpu_set_t so{};
                CPU_SET(processador, &so);
                pthread_setaffinity_np(pthread_self(), sizeof so, &so);
                while (!parar_)
                    ;
            });
        }
    }
    ~Vizinhos() {
        // The flag has to be set before the joins, or they would wait for ever on loops that never
        // end.
        parar_ = true;
        for (std::thread& fio : fios_)
            fio.join();
    }
    Q_DISABLE_COPY_MOVE(Vizinhos)

private:
    std::atomic<bool> parar_ = false;
    std::vector<std::thread> fios_;
};

TEST_F(Testemunhas, TheAllowanceTakesInWhatABusyProcessorCostsTheWindowsButNeverAThreadThatStops) {
    struct Caso {
        const char* nome;
        std::chrono::milliseconds trabalho;
        bool dormindo;
        /// Threads that share the windows' processor meanwhile.
        int vizinhos;
        // Whether the longest gap is expected to stay below the limit.
        bool cabe;
    };
    // Work of 300 ms must fail even beside four neighbours, where it takes about 1500 ms on the
    // wall. The sleeping case uses hardly any processor time, so counting that time alone would
    // miss it.
    const Caso casos[] = {
        // A fifth of a processor stretches 60 ms of work to about 300 ms on the wall.
        {"a slot of 60 ms on a processor shared with four busy threads", 60ms, false, 4, true},
        {"a slot that works 300 ms", 300ms, false, 0, false},
        {"a slot that works 300 ms on a processor shared with four busy threads", 300ms, false, 4, false},
        {"a slot that sleeps 300 ms", 300ms, true, 0, false},
    };
    cpu_set_t antes{};
    ASSERT_EQ(pthread_getaffinity_np(pthread_self(), sizeof antes, &antes), 0);
    // An ASSERT leaves the function at once; the guard gives the thread its processors back on
    // that path too.
    const auto devolver = qScopeGuard([&] { pthread_setaffinity_np(pthread_self(), sizeof antes, &antes); });
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const Testemunha maquina;
        const int processador = sched_getcpu();
        cpu_set_t so{};
        CPU_SET(processador, &so);
        ASSERT_EQ(pthread_setaffinity_np(pthread_self(), sizeof so, &so), 0);
        const Vizinhos vizinhos(caso.vizinhos, processador);
        const Pulso pulso;
        QElapsedTimer parede;
        parede.start();
        bool feito = false;
        // The slot runs inside the event loop, so the loop stands still until it returns.
        QTimer::singleShot(20, [&] {
            if (caso.dormindo)
                std::this_thread::sleep_for(caso.trabalho);
            else
                trabalhar(caso.trabalho);
            feito = true;
        });
        ASSERT_TRUE(QTest::qWaitFor([&] { return feito; }, 60'000));
        QTest::qWait(50);
        // The thread is freed before the next round, which picks its processor anew. The
        // neighbours spin on until the end of this round's scope.
        ASSERT_EQ(pthread_setaffinity_np(pthread_self(), sizeof antes, &antes), 0);

        EXPECT_EQ(pulso.maiorIntervalo() < maquina.limite(), caso.cabe);
        std::cout << caso.nome << ": longest gap of the event loop " << pulso.maiorIntervalo() << " ms of its own, "
                  << parede.elapsed() << " ms in all on the wall, allowed " << maquina.limite() << " ms\n";
    }
}

} // namespace
} // namespace orvalis
