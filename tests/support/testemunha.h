#pragma once

#include <QtGlobal>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <thread>
#include <unistd.h>
#include <utility>

namespace orvalis {

/// How long the thread `tid` of this process has waited, ready to run, for a processor since it began: time that only
/// a machine too busy for it takes, never the program's own work or waits. Empty where the system does not tell.
inline std::optional<std::chrono::nanoseconds> esperaPorProcessador(pid_t tid) {
    char caminho[64];
    std::snprintf(caminho, sizeof caminho, "/proc/self/task/%d/schedstat", tid);
    const int arquivo = ::open(caminho, O_RDONLY | O_CLOEXEC);
    if (arquivo < 0)
        return std::nullopt;
    // Time on a processor, time waiting for one, and how many turns it had, in nanoseconds.
    char texto[96];
    const ssize_t lidos = ::read(arquivo, texto, sizeof texto - 1);
    ::close(arquivo);
    unsigned long long executando = 0;
    unsigned long long esperando = 0;
    if (lidos <= 0)
        return std::nullopt;
    texto[lidos] = '\0';
    if (std::sscanf(texto, "%llu %llu", &executando, &esperando) != 2)
        return std::nullopt;
    return std::chrono::nanoseconds(esperando);
}

/// Times spans of the thread that starts it, as QElapsedTimer does, less the time for which the machine kept that
/// thread waiting for a processor meanwhile. What it gives is the thread's own time, its work and its own waits, which
/// no other load on the machine stretches, however long a busy machine or a slow build makes the span on the wall.
class Cronometro {
public:
    void start() {
        tid_ = gettid();
        espera_ = {};
        inicio_ = agora();
    }
    qint64 restart() {
        const auto antes = std::exchange(inicio_, agora());
        return std::chrono::duration_cast<std::chrono::milliseconds>(inicio_ - antes).count();
    }
    qint64 elapsed() const { return std::chrono::duration_cast<std::chrono::milliseconds>(agora() - inicio_).count(); }
    bool isValid() const { return tid_ != 0; }

private:
    std::chrono::nanoseconds agora() const {
        const auto relogio = std::chrono::steady_clock::now().time_since_epoch();
        // Where the system cannot tell for a moment, the thread is taken not to have waited since it last could.
        espera_ = esperaPorProcessador(tid_).value_or(espera_);
        return relogio - espera_;
    }

    pid_t tid_ = 0;
    mutable std::chrono::nanoseconds espera_{};
    std::chrono::nanoseconds inicio_{};
};

/// The program may keep its windows still for 100 ms of its own at most. A gap of the windows' thread is timed with
/// a Cronometro, which already leaves out that thread's own wait for a processor; what a busy machine does to the
/// other threads that it may wait on is measured by a second thread, which naps 2 ms at a time and notes how late it
/// woke at worst, and is allowed on top.
class Testemunha {
public:
    Testemunha()
        : vigia_([this] {
              while (!parar_) {
                  const auto antes = std::chrono::steady_clock::now();
                  std::this_thread::sleep_for(std::chrono::milliseconds(2));
                  const auto atraso = std::chrono::steady_clock::now() - antes - std::chrono::milliseconds(2);
                  pior_ =
                      std::max<qint64>(pior_, std::chrono::duration_cast<std::chrono::milliseconds>(atraso).count());
              }
          }) {}
    ~Testemunha() {
        parar_ = true;
        vigia_.join();
    }
    Q_DISABLE_COPY_MOVE(Testemunha)

    qint64 limite() const { return 100 + pior_; }

private:
    std::atomic<bool> parar_ = false;
    std::atomic<qint64> pior_ = 0;
    std::thread vigia_;
};

} // namespace orvalis
