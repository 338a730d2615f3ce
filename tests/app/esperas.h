#pragma once

#include "store/banco.h"
#include "store/trabalho_a_parte.h"
#include "support/teste.h"
#include "support/testemunha.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace orvalis {

using namespace std::chrono_literals;

/// A second process with a step that both processes read and write through shared memory. It is forked before the
/// test's own connection opens, since a connection must not cross a fork.
class OutroProcesso {
public:
    Q_DISABLE_COPY_MOVE(OutroProcesso)

protected:
    /// Runs `filho` in the other process, which then ends with the code that it returns.
    explicit OutroProcesso(const std::function<int()>& filho) {
        memoria_ = mmap(nullptr, sizeof(Passo), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        passo_ = new (memoria_) Passo{};
        filho_ = fork();
        if (filho_ == 0) {
            // Whatever the other process throws ends it there: unwound, it would go on to run the rest of the suite.
            int codigo = 1;
            try {
                codigo = filho();
            } catch (...) {
            }
            _exit(codigo);
        }
    }
    ~OutroProcesso() {
        terminar();
        munmap(memoria_, sizeof(Passo));
    }

    /// Waits for the other process to end, and gives its status.
    int terminar() {
        if (filho_ > 0)
            waitpid(std::exchange(filho_, -1), &saida_, 0);
        return saida_;
    }
    /// Until the step has reached `passo`, for a minute at most.
    void aguardar(int passo) const {
        for (const QDeadlineTimer prazo(60'000); *passo_ < passo && !prazo.hasExpired();)
            std::this_thread::sleep_for(200us);
    }

    using Passo = std::atomic<int>;
    Passo& passo() { return *passo_; }

private:
    void* memoria_;
    Passo* passo_;
    pid_t filho_ = -1;
    int saida_ = 0;
};

/// Another process that holds the book's write lock, as another user's long save would.
class Trava : OutroProcesso {
public:
    /// An exclusive lock keeps out the readers too, as a long commit does.
    Trava(const QString& arquivo, const QString& senha, bool exclusiva = false)
        : OutroProcesso([this, arquivo, senha, exclusiva] {
              Banco livro(arquivo, senha);
              aguardar(Pedido);
              if (exclusiva) {
                  livro.consultar("BEGIN EXCLUSIVE").proxima();
                  passo() = Tomada;
                  aguardar(Liberar);
                  livro.consultar("ROLLBACK").proxima();
              } else {
                  const Transacao demorada(livro);
                  passo() = Tomada;
                  aguardar(Liberar);
              }
              passo() = Liberada;
              return 0;
          }) {}
    ~Trava() {
        soltar();
        EXPECT_EQ(terminar(), 0);
    }
    Q_DISABLE_COPY_MOVE(Trava)

    /// Returns once the other process holds the lock, which it keeps for that long or until soltar().
    void tomar(std::chrono::milliseconds duracao) {
        passo() = Pedido;
        aguardar(Tomada);
        QTimer::singleShot(duracao, [this] { passo() = Liberar; });
    }
    void soltar() {
        if (passo() == Tomada)
            passo() = Liberar;
        aguardar(Liberada);
    }

private:
    enum { Parada, Pedido, Tomada, Liberar, Liberada };
};

/// Another process that holds a lease on the file, as a file server or a program that syncs a folder can: anyone
/// else's open of the file then waits until the lease goes, or until the kernel breaks it after
/// /proc/sys/fs/lease-break-time seconds. The file must be open nowhere else.
class Arrendamento : OutroProcesso {
public:
    explicit Arrendamento(const QString& arquivo)
        : OutroProcesso([this, arquivo] {
              // Told that another process waits to open the file, the holder keeps its lease all the same.
              std::signal(SIGIO, SIG_IGN);
              const int arquivoAberto = ::open(QFile::encodeName(arquivo).constData(), O_RDONLY);
              if (arquivoAberto < 0 || ::fcntl(arquivoAberto, F_SETLEASE, F_WRLCK) != 0) {
                  passo() = Recusado;
                  return 1;
              }
              passo() = Tomado;
              aguardar(Liberar);
              ::fcntl(arquivoAberto, F_SETLEASE, F_UNLCK);
              return 0;
          }) {
        aguardar(Tomado);
    }
    ~Arrendamento() { soltar(); }
    Q_DISABLE_COPY_MOVE(Arrendamento)

    bool tomado() { return passo() == Tomado; }
    void soltar() {
        if (passo() == Tomado)
            passo() = Liberar;
    }

private:
    enum { Parado, Tomado, Liberar, Recusado };
};

/// Ticks every 5 ms while the program waits, so that the longest pause between two ticks is the longest time for
/// which the event loop did not run, less what a busy machine kept the thread waiting for a processor (Cronometro).
class Pulso {
public:
    /// Also runs `aoTique` at each tick with the time since the start.
    explicit Pulso(std::function<void(qint64)> aoTique = {}) : aoTique_(std::move(aoTique)) {
        relogio_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&relogio_, &QTimer::timeout, [this] {
            maior_ = std::max(maior_, ultimo_.restart());
            if (aoTique_)
                aoTique_(inicio_.elapsed());
        });
        inicio_.start();
        ultimo_.start();
        relogio_.start(5);
    }

    qint64 maiorIntervalo() const { return std::max(maior_, ultimo_.elapsed()); }
    qint64 decorrido() const { return inicio_.elapsed(); }

private:
    std::function<void(qint64)> aoTique_;
    QTimer relogio_;
    QElapsedTimer inicio_;
    Cronometro ultimo_;
    qint64 maior_ = 0;
};

/// As it reads, without the breaks that let a long word wrap.
inline QString textoDo(const QString& controle) {
    QWidget* janela = progresso();
    return janela ? janela->findChild<QLabel*>(controle)->text().remove(QChar(0x200B)) : QString();
}

inline void cancelar() {
    QTest::mouseClick(progresso()->findChild<QPushButton*>("cmdcancelar"), Qt::LeftButton);
}

} // namespace orvalis
