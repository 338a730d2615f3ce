/*
 * Tests how the program starts while its book is locked, slow to open or being replaced. The
 * fixture writes a book and closes the connection, so that comecar has to open it itself. As
 * comecar returns only when the start is over, the tests act through the callback of a Pulso,
 * which runs meanwhile, presses cancel or frees an obstacle, and measures how long the event loop
 * stood still. Answers to the dialogs are laid down beforehand in dialogos.
 */
#include "app/esperas.h"
#include "shell/programa.h"
#include "store/usuarios.h"
#include "support/livro.h"

#include <iostream>

namespace orvalis {
namespace {

const QStringList kTentarOuSair{"Tentar novamente", "Sair"};

class Abertura : public Programa {
protected:
    // A book of this size holds the 40 expenses that the tests later count in the main window.
    void SetUp() override {
        gerarLivro(banco(), 100, ctx.hoje());
        ctx.conexao.fechar();
    }

    /// The longest time for which the event loop did not run while the book was being opened, as the start goes on
    /// to build the main window afterwards.
    qint64 ateAbrir(const Pulso& pulso) {
        // The value freezes once the connection is open. It therefore has to be sampled from the
        // pulse during the start; a first call made afterwards would return 0.
        if (!ctx.conexao.aberta())
            maiorAteAbrir_ = pulso.maiorIntervalo();
        return maiorAteAbrir_;
    }
    // Joins the three network settings in one string, so that a single comparison shows whether a
    // cancelled open changed them.
    QString rede() {
        return ctx.config.ler(chaves::RedeLocal) + ctx.config.ler(chaves::EmRede) + ctx.config.ler(chaves::BackupID);
    }

    // Both are read when the fixture is built, so the tests can reach the file by other means
    // while the program's own connection is closed.
    const QString arquivo = ctx.pastas.bancoLocal();
    const QString senha = ctx.conexao.senha();

private:
    qint64 maiorAteAbrir_ = 0;
};

/// Another copy of the program that restores a backup over the book: under the book's write lock it renames the
/// checked copy into place, and lets the lock go.
class RestauracaoDeOutraCopia : OutroProcesso {
public:
    RestauracaoDeOutraCopia(const QString& copia, const QString& arquivo, const QString& senha)
        : OutroProcesso([this, copia, arquivo, senha] {
              // The other process uses a connection of its own and opens it before it is asked for
              // the lock, so that the open itself does not have to wait.
              Banco livro(arquivo, senha);
              aguardar(Pedido);
              livro.consultar("BEGIN EXCLUSIVE").proxima();
              passo() = Tomada;
              aguardar(Colocar);
              // The rename replaces the book in one step, so the path leads to either the old file
              // or the new one, never to a half-written one. It works only within one file system.
              const bool colocada =
                  ::rename(QFile::encodeName(copia).constData(), QFile::encodeName(arquivo).constData()) == 0;
              // Nothing was written in this transaction, so the rollback merely drops the lock. It
              // comes after the rename: whoever was waiting finds the restored file already in
              // place.
              livro.consultar("ROLLBACK").proxima();
              passo() = Colocada;
              return colocada ? 0 : 1;
          }) {}
    // Asks for the file to be put in place even if the test ended early, waits for that step, and
    // takes a failed rename from the exit code.
    ~RestauracaoDeOutraCopia() {
        colocar();
        aguardar(Colocada);
        EXPECT_EQ(terminar(), 0);
    }
    Q_DISABLE_COPY_MOVE(RestauracaoDeOutraCopia)

    /// Returns once the other copy holds the lock.
    void travar() {
        passo() = Pedido;
        aguardar(Tomada);
    }
    /// Without waiting: the other copy puts its file in place and lets the lock go.
    void colocar() {
        // Acts only while the lock is held, so the pulse may call it on every beat: a later call
        // cannot set Colocada back to Colocar and upset the sequence.
        if (passo() == Tomada)
            passo() = Colocar;
    }

private:
    // The steps in their order. The test sets Pedido and Colocar, the other process answers with
    // Tomada and Colocada, and each side waits for the other's step before it goes on.
    enum { Parada, Pedido, Tomada, Colocar, Colocada };
};

TEST_F(Abertura, AStartWhileAnotherCopyRestoresTheBookGoesOnInTheRestoredBookWithoutAWord) {
    inserirUsuario(banco(), "Ana", "Segredo1");
    gravarExigirLogin(banco(), true);
    const QString copia = outroLivro("restaurado.orvbd", "Restaurada");
    // The calls to banco() above opened the connection again after SetUp had closed it.
    ctx.conexao.fechar();
    RestauracaoDeOutraCopia outraCopia(copia, arquivo, senha);
    comecar();
    ASSERT_TRUE(aberta("frmlogin"));
    // The login reads the users under the other copy's lock, and the main window's loads find its file in place.
    outraCopia.travar();
    Pulso pulso([&](qint64 decorrido) {
        if (decorrido >= 300)
            outraCopia.colocar();
    });
    entrarComo("Ana", "Segredo1");

    EXPECT_EQ(mensagem(), Mensagem{});
    EXPECT_TRUE(aberta("frmprincipal"));
    EXPECT_EQ(despesas(), QStringList{"Restaurada"});
    EXPECT_EQ(sql("SELECT descricao FROM pagar"), QStringList{"Restaurada"});
}

TEST_F(Abertura, ALocalBookWhoseOpenHangsIsOpenedUnderTheProgressWindowWhichCancelarLeaves) {
    const QString antes = rede();
    // A file lease holds up the open call inside the system, before the database can apply any
    // wait limit of its own.
    Arrendamento arrendamento(arquivo);
    ASSERT_TRUE(arrendamento.tomado());
    QString titulo;
    Pulso pulso([&](qint64 decorrido) {
        // Acts once, on the first beat from 1000 ms on that finds the progress window; a title
        // already read marks the work as done.
        if (decorrido < 1000 || !titulo.isEmpty() || !progresso())
            return;
        titulo = textoDo("lbltitulo");
        fotografar(*progresso(), "abrindo");
        cancelar();
    });
    const Testemunha maquina;
    dialogos.escolhas = {"Sair"};
    comecar();
    const qint64 duracao = pulso.decorrido();

    EXPECT_EQ(titulo, "Abrindo o banco de dados ...");
    // The cancel comes at about 1 s and the file is still held, so a start that waited for the
    // open to finish would overrun this.
    EXPECT_LT(duracao, 2000);
    EXPECT_LT(pulso.maiorIntervalo(), maquina.limite());
    EXPECT_EQ(dialogos.botoes, QList<QStringList>{kTentarOuSair});
    EXPECT_EQ(mensagem(), (Mensagem{"Erro",
                                    "Não foi possível abrir o banco de dados " + arquivo +
                                        ": A espera pelo banco de dados foi cancelada.",
                                    Icone::Erro}));
    EXPECT_TRUE(encerrado());
    EXPECT_FALSE(progresso());
    EXPECT_EQ(rede(), antes);
    std::cout << "open held by a lease, cancelled after 1 s: " << duracao << " ms, longest gap of the event loop "
              << pulso.maiorIntervalo() << " ms, allowed " << maquina.limite() << " ms\n";

    // The open that was left goes on alone, and ends once the file answers.
    EXPECT_FALSE(terminarTrabalhosAParte(0ms));
    arrendamento.soltar();
    EXPECT_TRUE(terminarTrabalhosAParte(10s));
}

TEST_F(Abertura, AStartWhileAnotherInstanceHoldsTheLockShowsTheWaitAndGoesOnWhenTheLockGoes) {
    Trava trava(arquivo, senha, true);
    trava.tomar(2s);
    bool mostrado = false;
    Pulso pulso([&](qint64) {
        // Remembers the sighting, because the progress window is gone again by the time comecar
        // returns.
        mostrado = mostrado || progresso();
        ateAbrir(pulso);
    });
    const Testemunha maquina;
    comecar();
    const qint64 duracao = pulso.decorrido();

    EXPECT_TRUE(mostrado);
    // The lock is taken before the pulse starts to count, so the measured wait may fall somewhat
    // short of 2 s.
    EXPECT_GT(duracao, 1800);
    EXPECT_LT(ateAbrir(pulso), maquina.limite());
    EXPECT_TRUE(dialogos.mensagens.isEmpty());
    EXPECT_TRUE(aberta("frmprincipal"));
    EXPECT_EQ(despesas().size(), 40);
    std::cout << "start under another instance's lock of 2 s: " << duracao << " ms, longest gap of the event loop "
              << ateAbrir(pulso) << " ms until the book was open, " << pulso.maiorIntervalo() << " ms in all, allowed "
              << maquina.limite() << " ms\n";
}

TEST_F(Abertura, EachCancelledOpenUnderAnotherInstancesLockEndsAtOnceRatherThanRunOnAlone) {
    Trava trava(arquivo, senha, true);
    trava.tomar(1h);
    int cancelados = 0;
    qint64 mostrado = -1;
    Pulso pulso([&](qint64 decorrido) {
        // mostrado holds the time at which the present progress window was first seen, or -1 when
        // there is none. A window seen first at 1200 ms is cancelled on the first beat from 1500
        // ms on; the reset makes the window of the next attempt count from its own start.
        if (!progresso()) {
            mostrado = -1;
            return;
        }
        if (mostrado < 0)
            mostrado = decorrido;
        else if (decorrido - mostrado >= 300 && textoDo("lbltitulo") == "Abrindo o banco de dados ...") {
            cancelar();
            ++cancelados;
            mostrado = -1;
        }
    });
    const Testemunha maquina;
    // Two retries and then the way out make three opens, hence the three cancels and three
    // messages below.
    dialogos.escolhas = {"Tentar novamente", "Tentar novamente", "Sair"};
    comecar();
    const qint64 duracao = pulso.decorrido();

    EXPECT_EQ(cancelados, 3);
    EXPECT_EQ(dialogos.botoes, (QList<QStringList>{kTentarOuSair, kTentarOuSair, kTentarOuSair}));
    const Mensagem cancelada{
        "Erro", "Não foi possível abrir o banco de dados " + arquivo + ": A espera pelo banco de dados foi cancelada.",
        Icone::Erro};
    EXPECT_EQ(dialogos.mensagens, (QList<Mensagem>{cancelada, cancelada, cancelada}));
    dialogos.mensagens.clear();
    EXPECT_TRUE(encerrado());
    EXPECT_LT(pulso.maiorIntervalo(), maquina.limite());
    // No open goes on waiting for the lock after the user gave it up.
    EXPECT_TRUE(terminarTrabalhosAParte(1s));
    std::cout << "three opens under another instance's lock, each cancelled: " << duracao
              << " ms, longest gap of the event loop " << pulso.maiorIntervalo() << " ms, allowed " << maquina.limite()
              << " ms\n";
}

TEST_F(Abertura, AfterTheLimitOfTheLockTheStartOffersToTryAgainOrLeaveAndNeverAnEmptyLogin) {
    Trava trava(arquivo, senha, true);
    trava.tomar(1h);
    Pulso pulso([&](qint64) { ateAbrir(pulso); });
    const Testemunha maquina;
    dialogos.escolhas = {"Tentar novamente"};
    // Frees the lock while the message is on screen, so the retry chosen there succeeds.
    dialogos.duranteAMensagem = [&](const Mensagem&) { trava.soltar(); };
    comecar();

    EXPECT_EQ(dialogos.botoes, QList<QStringList>{kTentarOuSair});
    EXPECT_EQ(mensagem(), (Mensagem{"Erro",
                                    "Não foi possível abrir o banco de dados " + arquivo +
                                        ": O banco de dados está em uso por outro usuário, tente novamente.",
                                    Icone::Erro}));
    // Shows that the program really waited for the lock, for almost ten seconds or more, before it
    // gave up.
    EXPECT_GT(pulso.decorrido(), 9500);
    EXPECT_LT(ateAbrir(pulso), maquina.limite());
    EXPECT_TRUE(aberta("frmprincipal"));
    EXPECT_EQ(despesas().size(), 40);
    std::cout << "start under another instance's lock past its limit: longest gap of the event loop " << ateAbrir(pulso)
              << " ms until the book was open, " << pulso.maiorIntervalo() << " ms in all, allowed " << maquina.limite()
              << " ms\n";
}

} // namespace
} // namespace orvalis
