/*
 * Pins down two rules of a database connection: it runs one statement at a time, and it waits for
 * another connection's lock by calling an `Espera` repeatedly instead of blocking inside the
 * engine. The tests open their own connections on one file, `livro` being the one observed and
 * `outro` the one that holds the lock. The reason text tells the two kinds of busy apart: another
 * operation on the same connection, or another user.
 */
#include "store/esquema.h"
#include "support/teste.h"

#include <thread>

namespace orvalis {
namespace {

using namespace std::chrono_literals;

const QString kEmUso = "O banco de dados está em uso por outra operação, tente novamente.";

/// What an event handler would try while the connection waits: a statement of its own on the same connection.
class EsperaIntrometida : public Espera {
public:
    // `vezes` starts at 0 and grows before it is compared, so the default -1 never matches and the
    // wait goes on until the lock or the limit ends it.
    explicit EsperaIntrometida(Banco& banco, int desistirApos = -1) : banco_(banco), desistirApos_(desistirApos) {}

    bool aguardar(const Aguardo& aguardo) override {
        ++vezes;
        limite = aguardo.limite;
        try {
            banco_.inteiro("SELECT count(*) FROM pagar");
            // An empty entry marks a statement that got through; it keeps the list as long as
            // `vezes` but drops out of the filter on `kEmUso`.
            recusas << QString();
        } catch (const Falha& falha) {
            recusas << falha.motivo();
        }
        // False gives the wait up: with 5, the fifth call ends it and the waiting statement throws
        // `Desistencia`.
        return vezes != desistirApos_;
    }
    void terminar() noexcept override { ++terminadas; }

    int vezes = 0;
    int terminadas = 0;
    std::chrono::milliseconds limite{};
    QStringList recusas;

private:
    Banco& banco_;
    int desistirApos_;
};

class UmComandoPorVez : public Teste {
protected:
    // The members below are initialised before this runs, so path and password are taken while the
    // fixture's connection is still there.
    void SetUp() override { ctx.conexao.fechar(); }

    const QString arquivo = ctx.pastas.bancoLocal();
    const QString senha = ctx.conexao.senha();
    const Lancamento lancamento{.data = ctx.hoje(), .vencimento = ctx.hoje(), .valor = reais("0,01")};
};

TEST_F(UmComandoPorVez, NoStatementStartsWhileAnotherHasRowsToGive) {
    Banco livro(arquivo, senha);
    for (int i = 0; i < 3; ++i)
        inserirLancamento(livro, kPagar, lancamento);

    Consulta linhas = livro.consultar("SELECT código FROM pagar ORDER BY código");
    ASSERT_TRUE(linhas.proxima());
    // A read, a write and the start of a transaction are all refused while `linhas` stands on its
    // first row.
    for (const auto& outra : std::initializer_list<std::function<void()>>{
             [&] { livro.inteiro("SELECT count(*) FROM pagar"); },
             [&] { inserirLancamento(livro, kPagar, lancamento); },
             [&] { const Transacao transacao(livro); },
         }) {
        try {
            outra();
            ADD_FAILURE() << "a second statement ran in the middle of the first";
        } catch (const Falha& falha) {
            EXPECT_EQ(falha.motivo(), kEmUso);
        }
    }
    // The first goes on, and once it has given its last row the connection is free again.
    int lidas = 1;
    while (linhas.proxima())
        ++lidas;
    EXPECT_EQ(lidas, 3);
    // Still 3 and not 4: the refused insert was not queued to run later.
    EXPECT_EQ(livro.inteiro("SELECT count(*) FROM pagar"), 3);
    // So is it when a statement is left before its end.
    Consulta abandonada = livro.consultar("SELECT código FROM pagar ORDER BY código");
    ASSERT_TRUE(abandonada.proxima());
    // One row of three was read; resetting the query frees the connection without reading the
    // other two.
    abandonada.reiniciar({});
    EXPECT_EQ(livro.inteiro("SELECT count(*) FROM pagar"), 3);
}

TEST_F(UmComandoPorVez, ALockIsAwaitedOutsideTheEngineWhereNoOtherStatementMayStart) {
    Banco livro(arquivo, senha);
    Banco outro(arquivo, senha);
    EsperaIntrometida espera(livro);
    livro.esperarCom(&espera);
    livro.definirEspera(2s);
    {
        Transacao demorada(outro);
        std::thread soltar;
        QElapsedTimer relogio;
        // Started before the thread, so that its whole sleep falls inside the measured time.
        relogio.start();
        // The other connection lets go after 300 ms, as another user's save would end.
        soltar = std::thread([&] {
            std::this_thread::sleep_for(300ms);
            demorada.confirmar();
        });
        inserirLancamento(livro, kPagar, lancamento);
        // The thread uses `demorada`, so it has to end before the block destroys the transaction.
        soltar.join();
        EXPECT_GE(relogio.elapsed(), 250);
    }
    // More than ten calls while the lock is held for some 300 ms show that the wait is made of
    // short pauses, not one long block.
    EXPECT_GT(espera.vezes, 10);
    EXPECT_EQ(espera.limite, 2s);
    EXPECT_EQ(espera.recusas.size(), espera.vezes);
    EXPECT_EQ(espera.recusas.filter(kEmUso).size(), espera.vezes);
    // Called once for the whole wait, however many times `aguardar` ran.
    EXPECT_EQ(espera.terminadas, 1);
    EXPECT_EQ(livro.inteiro("SELECT count(*) FROM pagar"), 1);
}

TEST_F(UmComandoPorVez, GivingUpALockWaitWritesNothingAndTheLimitFailsAsBusy) {
    Banco livro(arquivo, senha);
    Banco outro(arquivo, senha);
    EsperaIntrometida desiste(livro, 5);
    livro.esperarCom(&desiste);
    Transacao demorada(outro);
    EXPECT_THROW(inserirLancamento(livro, kPagar, lancamento), Desistencia);
    EXPECT_EQ(desiste.vezes, 5);
    // The closing call comes after giving up too, so whatever a wait has shown can be taken down.
    EXPECT_EQ(desiste.terminadas, 1);

    // With no `Espera` set nobody can give up, and the limit alone ends the wait.
    livro.esperarCom(nullptr);
    livro.definirEspera(200ms);
    QElapsedTimer relogio;
    relogio.start();
    try {
        inserirLancamento(livro, kPagar, lancamento);
        ADD_FAILURE() << "written under another connection's lock";
    } catch (const Falha& falha) {
        EXPECT_EQ(falha.motivo(), "O banco de dados está em uso por outro usuário, tente novamente.");
    }
    EXPECT_GE(relogio.elapsed(), 200);
    EXPECT_LT(relogio.elapsed(), 1000);
    demorada.confirmar();
    // The lock holder wrote nothing itself, so 0 proves that neither the abandoned insert nor the
    // timed-out one left a row.
    EXPECT_EQ(livro.inteiro("SELECT count(*) FROM pagar"), 0);
}

} // namespace
} // namespace orvalis
