/*
 * Forks processes that work on the same database file as the parent, then checks from the parent
 * what they left in it. One test has four writers at once and counts their rows; the other kills a
 * child at a random moment, 200 times, and compares the file with what the child had confirmed.
 * Each process opens its own Banco after the fork, and the parent reads the result only once the
 * children have been waited for.
 */
#include "store/backup.h"
#include "store/centros.h"
#include "store/esquema.h"
#include "support/teste.h"

#include <QRandomGenerator>
#include <csignal>
#include <sys/mman.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace orvalis {
namespace {

constexpr int kParcelas = 12;

class Processos : public Teste {
protected:
    // A connection must not cross a fork.
    void SetUp() override { ctx.conexao.fechar(); }

    // Only the parent returns from here. The child leaves through _exit(), which skips the exit
    // handlers and destructors inherited from the test program; a Falha becomes code 1 for
    // esperar() to see.
    static pid_t bifurcar(const std::function<void()>& trabalho) {
        const pid_t filho = fork();
        if (filho != 0)
            return filho;
        try {
            trabalho();
        } catch (const Falha& falha) {
            std::cerr << falha.what() << '\n';
            _exit(1);
        }
        _exit(0);
    }
    // Gives the raw wait status, which WIFSIGNALED needs; it is 0 only for a child that ended by
    // itself with code 0.
    static int esperar(pid_t filho) {
        int estado = 0;
        waitpid(filho, &estado, 0);
        return estado;
    }

    // The path and the password are read as the fixture is built, before SetUp() closes the
    // connection.
    const QString arquivo = ctx.pastas.bancoLocal();
    const QString senha = ctx.conexao.senha();
    const Lancamento lancamento{.data = ctx.hoje(), .vencimento = ctx.hoje(), .valor = reais("0,01")};
};

TEST_F(Processos, FourInstancesWriteToOneFileWithoutLosingARow) {
    std::vector<pid_t> filhos;
    for (int i = 0; i < 4; ++i) {
        filhos.push_back(bifurcar([&] {
            Banco livro(arquivo, senha);
            for (int gravados = 0; gravados < 500; ++gravados)
                inserirLancamento(livro, kPagar, lancamento);
        }));
    }
    for (const pid_t filho : filhos)
        EXPECT_EQ(esperar(filho), 0);
    EXPECT_EQ(contarRegistros(banco(), Tabela::Pagar), 2000);
    EXPECT_NO_THROW(conferirBanco(banco()));
}

/// What the child was told had succeeded, in memory that outlives it.
struct Confirmado {
    // Each value is stored after the call that it reports has returned, so it may lag behind the
    // file but not run ahead of it.
    std::atomic<qint64> linhas;
    std::atomic<int> centro;
    std::atomic<bool> trabalhando;
};

int numeroDoCentro(Banco& livro) {
    return nomesDosCentros(livro, kPagar).at(0).toInt();
}

TEST_F(Processos, AKillAtAnyMomentLosesNothingConfirmedAndLeavesNothingHalfDone) {
    // Mapped before the forks, so parent and children share one page; an ordinary variable would
    // be copied into each child.
    void* memoria = mmap(nullptr, sizeof(Confirmado), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    const auto soltar = qScopeGuard([&] { munmap(memoria, sizeof(Confirmado)); });
    Confirmado& confirmado = *new (memoria) Confirmado{};
    const QString copia = caminho("copia.orvbd");
    {
        // The first backup makes the copy exist even if the first child dies before making its
        // own. The block closes the connection before any fork.
        Banco livro(arquivo, senha);
        inserirCentro(livro, kPagar, "0");
        realizarBackup(livro, copia, senha);
    }

    const auto gravar = [&] {
        Banco livro(arquivo, senha);
        std::vector serie(kParcelas, lancamento);
        for (confirmado.trabalhando = true;;) {
            const int centro = numeroDoCentro(livro);
            for (Lancamento& parcela : serie)
                parcela.descricao = QString::number(centro);
            inserirLancamentos(livro, kPagar, serie);
            confirmado.linhas = contarRegistros(livro, Tabela::Pagar);
            // Renames the centre in the rows too: 12 rows reading "0" become "1", then 12 more are
            // added as "1" and all 24 become "2".
            renomearCentro(livro, kPagar, QString::number(centro), QString::number(centro + 1));
            confirmado.centro = centro + 1;
            realizarBackup(livro, copia, senha);
        }
    };
    const auto restaurar = [&] {
        for (confirmado.trabalhando = true;;)
            restaurarBackup(copia, arquivo, senha);
    };

    QRandomGenerator acaso(7);
    for (int rodada = 0; rodada < 200; ++rodada) {
        SCOPED_TRACE(rodada);
        // Rounds 3, 7, 11 and so on restore, 50 of the 200; the others write.
        const bool deRestaurar = rodada % 4 == 3;
        auto duracao = std::chrono::microseconds(30'000);
        if (deRestaurar) {
            // With the backup up to date, the old file and the restored one owe the same rows.
            Banco livro(arquivo, senha);
            realizarBackup(livro, copia, senha);
            const auto inicio = std::chrono::steady_clock::now();
            restaurarBackup(copia, arquivo, senha);
            // A restore measured at 40 ms gives a range of 50 ms, so some kills fall in the
            // child's second restore.
            duracao = std::chrono::ceil<std::chrono::microseconds>(std::chrono::steady_clock::now() - inicio) * 5 / 4;
        }
        // Cleared before the fork, or the wait below would end at once on the previous round's
        // value.
        confirmado.trabalhando = false;
        const pid_t filho = deRestaurar ? bifurcar(restaurar) : bifurcar(gravar);
        for (const QDeadlineTimer prazo(60'000); !confirmado.trabalhando && !prazo.hasExpired();)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        std::this_thread::sleep_for(duracao * acaso.generateDouble());
        kill(filho, SIGKILL);
        // Fails if the child had already ended by itself, so every round that goes on did
        // interrupt running work.
        ASSERT_TRUE(WIFSIGNALED(esperar(filho)));

        for (const QString& caminho : {arquivo, copia}) {
            Banco livro(caminho, senha);
            conferirBanco(livro);
            const qint64 linhas = contarRegistros(livro, Tabela::Pagar);
            const int centro = numeroDoCentro(livro);
            // A series is stored whole or not at all: 30 rows would leave 6 over and betray one
            // cut short.
            ASSERT_EQ(linhas % kParcelas, 0);
            ASSERT_EQ(livro.inteiro("SELECT count(*) FROM pagar WHERE descricao = ?", {QString::number(centro)}),
                      linhas);
            // The copy is exempt because the backup is the last step of a pass, and a kill before
            // it leaves the copy behind the file.
            ASSERT_TRUE(caminho == copia || (linhas >= confirmado.linhas && centro >= confirmado.centro));
        }
    }
    // Without one confirmed rename, the checks above would have passed on a book never written to.
    EXPECT_GT(confirmado.centro, 0);
}

} // namespace
} // namespace orvalis
