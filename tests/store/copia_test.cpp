#include "store/backup.h"
#include "support/teste.h"

#include <QProcess>
#include <csignal>
#include <future>
#include <poll.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace orvalis {
namespace {

using Copia = Teste;

TEST_F(Copia, ABackupThatEndsDuringASaveLeavesItsLockInPlace) {
    lancar(kPagar, {.descricao = "Antes"});
    const QString livro = ctx.pastas.bancoLocal();
    const QString senha = ctx.conexao.senha();
    // The backup's last step is held back, as on a pen drive that is slow to sync, until the user's save has begun.
    std::promise<void> noFim;
    std::promise<void> continuar;
    CopiaAParte aParte;
    aParte.acompanhar({}, [&, avisado = false](qint64 feito, qint64 total) mutable {
        if (feito == total && !std::exchange(avisado, true)) {
            noFim.set_value();
            continuar.get_future().wait();
        }
    });
    auto backup = std::async(std::launch::async, [&] {
        Banco propria(livro, senha);
        realizarBackup(propria, caminho("copia.orvbd"), senha, &aParte);
    });
    noFim.get_future().wait();
    Transacao salvando(banco());
    lancar(kPagar, {.descricao = "Do usuário"});
    continuar.set_value();
    backup.get();

    // Another instance tries to save while the user's save is under way: it must find the book locked.
    const QString outro = noShell(livro, senha,
                                  ".timeout 100\nINSERT INTO pagar (descricao, estatus) VALUES ('Do outro', "
                                  "'Pendente');\nSELECT 'salvo';");
    const bool salvo = outro.contains("salvo") && !outro.contains("locked");
    EXPECT_FALSE(salvo) << outro.toStdString();
    salvando.confirmar();

    // Whatever each was told was saved is in the book, and the book is whole.
    QStringList esperadas{"Antes", "Do usuário"};
    if (salvo)
        esperadas << "Do outro";
    const QStringList achadas = sql("SELECT descricao FROM pagar ORDER BY descricao");
    EXPECT_THAT(achadas, testing::UnorderedElementsAreArray(esperadas));
    EXPECT_EQ(noShell(livro, senha, "PRAGMA integrity_check;"), "ok\n");
    Banco copia(caminho("copia.orvbd"), senha);
    EXPECT_EQ(contarRegistros(copia, Tabela::Pagar), 1);
}

TEST_F(Copia, ARestoreOfTheBookFromItselfLeavesTheLocksOfTheProcessInPlace) {
    lancar(kPagar, {.descricao = "Antes"});
    const QString livro = ctx.pastas.bancoLocal();
    const QString senha = ctx.conexao.senha();
    // A read under way on another connection of the process, as a backup's that was given up may still be.
    Consulta lendo = banco().consultar("SELECT descricao FROM pagar");
    ASSERT_TRUE(lendo.proxima());
    // Another instance is about to save: it holds the write lock and commits as soon as no reader is left.
    QProcess outro;
    outro.setProcessChannelMode(QProcess::MergedChannels);
    outro.start("sqlcipher", {livro});
    outro.write("PRAGMA key = '" + senha.toUtf8() +
                "';\nPRAGMA cipher_page_size = 4096;\n.timeout 1500\nBEGIN IMMEDIATE;\n"
                "INSERT INTO pagar (descricao, estatus) VALUES ('Do outro', 'Pendente');\nSELECT 'pronto';\n"
                "COMMIT;\n");
    outro.closeWriteChannel();
    QByteArray dito;
    while (!dito.contains("pronto") && outro.waitForReadyRead(5000))
        dito += outro.readAll();
    ASSERT_TRUE(dito.contains("pronto")) << dito.toStdString();

    // The restore waits for that lock, and reads the book meanwhile: the reader's lock must hold all along.
    const QString guardado = caminho("anterior.orvbd");
    auto restauracao = std::async(std::launch::async, [&] { restaurarBackup(livro, livro, senha, guardado); });
    ASSERT_TRUE(outro.waitForFinished(10000));
    dito += outro.readAll();
    restauracao.get();
    EXPECT_TRUE(dito.contains("locked")) << dito.toStdString();
    EXPECT_EQ(lendo.texto(0), "Antes");
    EXPECT_FALSE(lendo.proxima());
}

TEST_F(Copia, ARestoreHoldsItsSourcesReadLockSoThatItNeverMixesTwoCommits) {
    const QString senha = ctx.conexao.senha();
    const QString origem = caminho("outro.orvbd");
    // Megabytes of payables, which a copy reads in several blocks.
    criarLivroComDespesas(origem, senha, 20000, "0,00", 60);
    // Another program, as another office's, commits a new amount into every row whenever it is told to.
    int vai[2];
    int foi[2];
    ASSERT_EQ(pipe(vai), 0);
    ASSERT_EQ(pipe(foi), 0);
    const pid_t escritor = fork();
    if (escritor == 0) {
        close(vai[1]);
        close(foi[0]);
        Banco livro(origem, senha);
        char palavra = 0;
        for (int vez = 1; read(vai[0], &palavra, 1) == 1; ++vez) {
            livro.executar("UPDATE pagar SET Valor = ?", {QString::number(vez) + "00,00"});
            if (write(foi[1], "f", 1) != 1)
                _exit(1);
        }
        _exit(0);
    }
    close(vai[0]);
    close(foi[1]);
    // Told once the copy has read its first block, the other program commits at once, unless the copy holds the
    // source's read lock: it then waits for the copy's end.
    bool gravouDuranteACopia = false;
    CopiaAParte aParte;
    aParte.acompanhar({}, [&, pedido = false](qint64 feito, qint64 total) mutable {
        if (feito == total || std::exchange(pedido, true))
            return;
        EXPECT_EQ(write(vai[1], "v", 1), 1);
        pollfd resposta{.fd = foi[0], .events = POLLIN, .revents = 0};
        gravouDuranteACopia = poll(&resposta, 1, 500) == 1;
    });
    const QString destino = caminho("restaurado.orvbd");
    restaurarBackup(origem, destino, senha, {}, &aParte);
    char palavra = 0;
    if (!gravouDuranteACopia) {
        EXPECT_EQ(read(foi[0], &palavra, 1), 1);
    }
    close(vai[1]);
    EXPECT_EQ(waitpid(escritor, nullptr, 0), escritor);
    close(foi[0]);

    EXPECT_FALSE(gravouDuranteACopia);
    Banco restaurado(destino, senha);
    EXPECT_EQ(restaurado.textos("SELECT DISTINCT Valor FROM pagar ORDER BY Valor"), QStringList{"0,00"});
    Banco depois(origem, senha);
    EXPECT_EQ(depois.textos("SELECT DISTINCT Valor FROM pagar ORDER BY Valor"), QStringList{"100,00"});
}

} // namespace
} // namespace orvalis
