#pragma once

#include "store/banco.h"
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
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace orvalis {

using namespace std::chrono_literals;

/// Another process that holds the book's write lock, as another user's long save would.
class Trava {
public:
    /// Before the test's own connection opens: a connection must not cross a fork. An exclusive lock keeps out the
    /// readers too, as a long commit does.
    Trava(const QString& arquivo, const QString& senha, bool exclusiva = false) {
        memoria_ = mmap(nullptr, sizeof(Estado), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        estado_ = new (memoria_) Estado{};
        filho_ = fork();
        if (filho_ != 0)
            return;
        Banco livro(arquivo, senha);
        aguardar(Pedido);
        if (exclusiva) {
            livro.consultar("BEGIN EXCLUSIVE").proxima();
            *estado_ = Tomada;
            aguardar(Liberar);
            livro.consultar("ROLLBACK").proxima();
        } else {
            const Transacao demorada(livro);
            *estado_ = Tomada;
            aguardar(Liberar);
        }
        *estado_ = Liberada;
        _exit(0);
    }
    ~Trava() {
        soltar();
        int saida = 0;
        waitpid(filho_, &saida, 0);
        EXPECT_EQ(saida, 0);
        munmap(memoria_, sizeof(Estado));
    }
    Q_DISABLE_COPY_MOVE(Trava)

    /// Returns once the other process holds the lock, which it keeps for that long or until soltar().
    void tomar(std::chrono::milliseconds duracao) {
        *estado_ = Pedido;
        aguardar(Tomada);
        QTimer::singleShot(duracao, [this] { *estado_ = Liberar; });
    }
    void soltar() {
        if (*estado_ == Tomada)
            *estado_ = Liberar;
        aguardar(Liberada);
    }

private:
    enum Passo { Parada, Pedido, Tomada, Liberar, Liberada };
    using Estado = std::atomic<int>;

    void aguardar(Passo passo) const {
        for (const QDeadlineTimer prazo(60'000); *estado_ < passo && !prazo.hasExpired();)
            std::this_thread::sleep_for(200us);
    }

    void* memoria_;
    Estado* estado_;
    pid_t filho_;
};

/// Another process that holds a lease on the file, as a file server or a program that syncs a folder can: anyone
/// else's open of the file then waits until the lease goes, or until the kernel breaks it after
/// /proc/sys/fs/lease-break-time seconds. The file must be open nowhere else.
class Arrendamento {
public:
    explicit Arrendamento(const QString& arquivo) {
        memoria_ = mmap(nullptr, sizeof(Estado), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        estado_ = new (memoria_) Estado{};
        filho_ = fork();
        if (filho_ == 0) {
            // Told that another process waits to open the file, the holder keeps its lease all the same.
            std::signal(SIGIO, SIG_IGN);
            const int arquivoAberto = ::open(QFile::encodeName(arquivo).constData(), O_RDONLY);
            if (arquivoAberto < 0 || ::fcntl(arquivoAberto, F_SETLEASE, F_WRLCK) != 0) {
                *estado_ = Recusado;
                _exit(1);
            }
            *estado_ = Tomado;
            aguardar(Liberar);
            ::fcntl(arquivoAberto, F_SETLEASE, F_UNLCK);
            _exit(0);
        }
        aguardar(Tomado);
    }
    ~Arrendamento() {
        soltar();
        waitpid(filho_, nullptr, 0);
        munmap(memoria_, sizeof(Estado));
    }
    Q_DISABLE_COPY_MOVE(Arrendamento)

    bool tomado() const { return *estado_ == Tomado; }
    void soltar() {
        if (*estado_ == Tomado)
            *estado_ = Liberar;
    }

private:
    enum Passo { Parado, Tomado, Liberar, Recusado };
    using Estado = std::atomic<int>;

    void aguardar(Passo passo) const {
        for (const QDeadlineTimer prazo(60'000); *estado_ < passo && !prazo.hasExpired();)
            std::this_thread::sleep_for(200us);
    }

    void* memoria_;
    Estado* estado_;
    pid_t filho_;
};

/// Ticks every 5 ms while the program waits, so that the longest pause between two ticks is the longest time for
/// which the event loop did not run.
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
    QElapsedTimer ultimo_;
    qint64 maior_ = 0;
};

inline QWidget* progresso() {
    for (QWidget* janela : QApplication::topLevelWidgets()) {
        if (janela->objectName() == "frmcarregando" && janela->isVisible())
            return janela;
    }
    return nullptr;
}

inline QString textoDo(const QString& controle) {
    QWidget* janela = progresso();
    return janela ? janela->findChild<QLabel*>(controle)->text() : QString();
}

inline void cancelar() {
    QTest::mouseClick(progresso()->findChild<QPushButton*>("cmdcancelar"), Qt::LeftButton);
}

} // namespace orvalis
