/*
 * Backs up and restores the encrypted book through the running program, and checks both the
 * message shown and the bytes left on disk. A test prepares a source, a target or an obstacle,
 * starts the program with comecar, calls realizar or restaurar with a path, and then takes the
 * message with mensagem or esperarErro. Two rules run through the refusals: the file that would
 * have been replaced stays byte for byte as it was, and no hidden working file or folder remains.
 * The sqlcipher shell, a forked process or a second Banco plays the other program, so the tests
 * need a Unix system.
 */
#include "programa.h"
#include "store/backup.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <future>
#include <iostream>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace orvalis {
namespace {

using testing::ElementsAre;

class Backup : public Programa {
protected:
    /// A backup into "copia", which must be done and hold that many payables, with the book left in its rollback
    /// journal.
    void conferirBackup(qint64 despesas) {
        realizar(caminho("copia"));
        EXPECT_EQ(mensagem(), kRealizado);
        // Opening the copy with the book's own password also shows that the backup is encrypted
        // under it.
        Banco copia(caminho("copia"), ctx.conexao.senha());
        EXPECT_EQ(contarRegistros(copia, Tabela::Pagar), despesas);
        EXPECT_EQ(noShell(ctx.pastas.bancoLocal(), ctx.conexao.senha(), "PRAGMA journal_mode;"), "delete\n");
    }
};

// The copy is compared byte for byte with the book, which is a stronger check than reading its
// rows. The entry made after the backup has to disappear with the restore.
TEST_F(Backup, ARestoreBringsBackTheRecordsOfTheCopy) {
    lancar(kPagar, {.descricao = "Antes"});
    comecar();
    realizar("");
    restaurar("");
    gravarArquivo(caminho("copia"), QByteArray("an older backup"));
    realizar(caminho("copia"));
    EXPECT_EQ(mensagem(), kRealizado);
    // The older file at the target is overwritten, yet the dialog was not asked to confirm the
    // replacement.
    EXPECT_FALSE(dialogos.pedidosDeArquivo.last().confirmarSubstituicao);
    EXPECT_EQ(lerArquivo(caminho("copia")), lerArquivo(ctx.pastas.bancoLocal()));

    lancar(kPagar, {.descricao = "Depois"});
    emit ctx.avisos.registrosAlterados(Tabela::Pagar);
    restaurar(caminho("copia"));
    EXPECT_EQ(mensagem(), kRestaurado);
    EXPECT_THAT(despesas(), ElementsAre(u"Antes"));
}

/// The stock shell runs `comandos` on the book at `livro` and is then killed, as a program can be in the middle of
/// a change, or is left running when `deixarAberto` holds it.
void noShellInterrompido(const QString& livro, const QString& senha, const QString& comandos,
                         QProcess* deixarAberto = nullptr) {
    QProcess proprio;
    QProcess& shell = deixarAberto ? *deixarAberto : proprio;
    shell.setProcessChannelMode(QProcess::MergedChannels);
    shell.start("sqlcipher", {livro});
    // SQLCipher needs the key before anything touches the file, so it goes first. The last SELECT
    // prints its word only after the commands before it have run, which tells the loop below when
    // the wanted state is reached.
    shell.write("PRAGMA key = '" + senha.toUtf8() + "';\nPRAGMA cipher_page_size = 4096;\n" + comandos.toUtf8() +
                "\nSELECT 'pronto';\n");
    QByteArray dito;
    // Ten seconds without output also end the loop, and the assertion then shows what the shell
    // did say.
    while (!dito.contains("pronto") && shell.waitForReadyRead(10000))
        dito += shell.readAll();
    ASSERT_TRUE(dito.endsWith("pronto\n")) << dito.toStdString();
    if (!deixarAberto) {
        // A killed process can neither roll back its transaction nor fold its log into the file.
        // Waiting for its end makes sure that its locks are gone as well.
        shell.kill();
        shell.waitForFinished();
    }
}

// Three sources are tried: a half-written file with its journal, a file whose last change is still
// in a log, and one that another program holds open. The restored book must have the committed
// values in all three cases.
TEST_F(Backup, ARestoreInstallsTheStateThatItsSourceLastCommittedAndOnlyReadsTheSource) {
    comecar();
    const QString senha = ctx.conexao.senha();
    // 3,003 payables of 1,00: more pages than a small cache holds, so that a change spills into the file before its
    // commit, with the pages that it undoes in the journal.
    const QString origem = caminho("origem.orvbd");
    criarLivroComDespesas(origem, senha, 3003, "1,00");
    const QByteArray inicial = lerArquivo(origem);
    // Equal minimum and maximum mean that every row has the expected value. A restore that mixed
    // old and new pages would give two values, such as 3003|0,00|1,00.
    const auto conferir = [&](const QString& valor) {
        restaurar(origem);
        EXPECT_EQ(mensagem(), kRestaurado);
        EXPECT_EQ(sql("SELECT count(*), min(Valor), max(Valor) FROM pagar"),
                  QStringList{"3003|" + valor + '|' + valor});
        EXPECT_EQ(noShell(ctx.pastas.bancoLocal(), senha, "PRAGMA integrity_check;"), "ok\n");
    };
    // A missing file counts as "none", so the comparison also notices a journal or log that the
    // restore created or removed.
    const auto daOrigem = [&] {
        QList<QByteArray> arquivos;
        for (const QString& arquivo : {origem, origem + "-journal", origem + "-wal"})
            arquivos << (QFile::exists(arquivo) ? lerArquivo(arquivo) : QByteArray("none"));
        return arquivos;
    };

    // A program killed in the middle of a change: the file alone holds a state that nobody committed.
    noShellInterrompido(origem, senha, "PRAGMA cache_size = 1; BEGIN; UPDATE pagar SET Valor = '0,00';");
    // These two checks prove that the change really spilled: the journal has contents and the file
    // itself is no longer the initial one. Without that, the restore below would have nothing to
    // undo.
    ASSERT_GT(QFileInfo(origem + "-journal").size(), 0);
    ASSERT_FALSE(lerArquivo(origem) == inicial);
    QList<QByteArray> antes = daOrigem();
    conferir("1,00");
    // Rolling the journal back in place would give the right rows too, but it would alter the
    // user's file.
    EXPECT_TRUE(daOrigem() == antes);

    // A change committed into a write-ahead log, by a program that was killed before it moved it into the book.
    QFile::remove(origem + "-journal");
    gravarArquivo(origem, inicial);
    noShellInterrompido(origem, senha, "PRAGMA journal_mode = wal; UPDATE pagar SET Valor = '2,00';");
    ASSERT_GT(QFileInfo(origem + "-wal").size(), 0);
    antes = daOrigem();
    conferir("2,00");
    EXPECT_TRUE(daOrigem() == antes);

    // And by a program that still has it open.
    QProcess aberto;
    // The file is still in write-ahead mode, since that setting is stored in it, so this change
    // goes into the log as well.
    noShellInterrompido(origem, senha, "UPDATE pagar SET Valor = '3,00';", &aberto);
    conferir("3,00");
    // The shell quits when its input ends.
    aberto.closeWriteChannel();
    ASSERT_TRUE(aberto.waitForFinished());
}

// Reading a device such as /dev/zero never reaches an end, and opening a pipe that has no writer
// blocks, so the kind of file has to be found out first. Each refusal names that kind, comes
// within two seconds and leaves the book alone.
TEST_F(Backup, ASourceThatIsNoRegularFileIsRefusedBeforeItIsRead) {
    comecar();
    const QByteArray antes = lerArquivo(ctx.pastas.bancoLocal());
    const QString fila = caminho("fila.orvbd");
    ASSERT_EQ(mkfifo(QFile::encodeName(fila).constData(), 0600), 0);
    const QString soquete = caminho("soquete.orvbd");
    const int ouvinte = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un endereco{.sun_family = AF_UNIX, .sun_path = {}};
    // The structure starts out zeroed and the copy stops one byte short, so the path keeps its
    // terminating zero. The bind below then creates the socket's entry in the folder.
    std::strncpy(endereco.sun_path, QFile::encodeName(soquete).constData(), sizeof(endereco.sun_path) - 1);
    ASSERT_EQ(bind(ouvinte, reinterpret_cast<sockaddr*>(&endereco), sizeof(endereco)), 0);
    QDir(caminho("")).mkdir("pasta.orvbd");
    const std::pair<QString, QString> casos[] = {
        {"/dev/zero", "um dispositivo"},
        {"/dev/urandom", "um dispositivo"},
        // Nobody writes to it: an open would wait for ever.
        {fila, "um pipe nomeado"},
        {soquete, "um socket"},
        {caminho("pasta.orvbd"), "uma pasta"},
    };
    for (const auto& [origem, tipo] : casos) {
        SCOPED_TRACE(origem.toStdString());
        QElapsedTimer relogio;
        relogio.start();
        restaurar(origem);
        esperarErro("Não foi possível ler o arquivo " + origem + ": ele não é um arquivo comum, mas " + tipo + '.');
        EXPECT_LT(relogio.elapsed(), 2000);
        EXPECT_TRUE(lerArquivo(ctx.pastas.bancoLocal()) == antes);
        // The pattern covers the hidden folders in which a restore keeps its copy, so a refused
        // source must not have got as far as making one.
        EXPECT_THAT(QDir(ctx.pastas.programa).entryList({".r*"}, QDir::AllEntries | QDir::Hidden), testing::IsEmpty());
    }
    ::close(ouvinte);
}

TEST_F(Backup, ARestoreOntoAFullDiskNamesTheBookAndLeavesItAsItWas) {
    lancar(kPagar, {.descricao = "Antes"});
    comecar();
    realizar(caminho("copia"));
    ASSERT_EQ(mensagem(), kRealizado);
    const QString local = ctx.pastas.bancoLocal();
    const QByteArray antes = lerArquivo(local);
    // The disk fills in the middle of the copy.
    rlimit limite{};
    getrlimit(RLIMIT_FSIZE, &limite);
    // Half the size of the copy makes the write fail midway. Only the soft limit is lowered,
    // because an ordinary user could not raise a lowered hard limit again.
    const rlimit cheio{rlim_t(lerArquivo(caminho("copia")).size() / 2), limite.rlim_max};
    // Passing the limit raises this signal, which would end the process. Ignored, it lets the
    // write fail with an error that the program can report.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &cheio);
    restaurar(caminho("copia"));
    // The limit holds for the whole process, so it is lifted before the checks and before anything
    // else is written.
    setrlimit(RLIMIT_FSIZE, &limite);
    const Mensagem falha = mensagem();
    EXPECT_THAT(falha.texto, Contem("Não foi possível gravar o arquivo " + local + ": "));
    // The user knows the book by its path, so the message must not give that of the hidden working
    // folder.
    EXPECT_THAT(falha.texto, testing::Not(Contem(".restaurando-")));
    EXPECT_THAT(falha.texto, testing::Not(Contem("sucesso")));
    EXPECT_EQ(lerArquivo(local), antes);
    EXPECT_THAT(QDir(ctx.pastas.programa).entryList({".restaurando-*"}, QDir::Dirs | QDir::Hidden), testing::IsEmpty());
    EXPECT_THAT(despesas(), ElementsAre(u"Antes"));
}

// The target is judged by the file it leads to and not by its spelling: a link to the book, and a
// working file reached through a linked folder, are refused like the plain paths.
TEST_F(Backup, ATargetThatIsTheDatabaseOrOutOfReachIsAnError) {
    lancar(kPagar, {.descricao = "Antes"});
    comecar();
    const QString local = ctx.pastas.bancoLocal();
    QFile::link(local, caminho("atalho"));
    // The engine takes a file of these names for its own, and removes it at the next save.
    QFile::link(ctx.pastas.programa, caminho("pasta"));
    const QString sobreOBanco = "O backup não pode ser gravado sobre o próprio banco de dados.";
    const auto deTrabalho = [](const QString& nome) {
        return "O backup não pode ser gravado sobre um arquivo de trabalho do banco de dados (" + nome +
               "), que ele apaga ao gravar.";
    };
    const std::pair<QString, QString> casos[] = {{local, sobreOBanco},
                                                 {caminho("atalho"), sobreOBanco},
                                                 {caminho("sem/pasta"), naoGravado(caminho("sem/pasta"), kSemPasta)},
                                                 {local + "-journal", deTrabalho("dados.orvbd-journal")},
                                                 {local + "-wal", deTrabalho("dados.orvbd-wal")},
                                                 {caminho("pasta/dados.orvbd-shm"), deTrabalho("dados.orvbd-shm")}};
    for (const auto& [destino, motivo] : casos) {
        SCOPED_TRACE(destino.toStdString());
        realizar(destino);
        esperarErro(motivo);
    }
    // The connection must still be on the file it opened, which none of the refused backups
    // replaced.
    EXPECT_FALSE(ctx.conexao.banco().substituido());
    lancar(kPagar, {.descricao = "Depois"});
    // After one more save the folder holds the book alone, with neither a journal nor a backup
    // under one of the engine's names.
    EXPECT_THAT(QDir(ctx.pastas.programa).entryList({"dados.orvbd*"}, QDir::Files | QDir::Hidden),
                ElementsAre(u"dados.orvbd"));
}

TEST_F(Backup, OnlyASoundBookReplacesTheDatabase) {
    lancar(kPagar, {.descricao = "Atual"});
    comecar();
    const QByteArray sao = lerArquivo(outroLivro("sao", "Outra"));
    gravarArquivo(caminho("vazio"), QByteArray());
    gravarArquivo(caminho("texto"), QByteArray(9000, 'x'));
    gravarArquivo(caminho("cortado"), sao.first(sao.size() / 2));
    // Eight bytes are overwritten inside the second 4096-byte page, at offset 4196. The length
    // stays the same, so only the contents can give the damage away.
    gravarArquivo(caminho("danificado"), QByteArray(sao).replace(4096 + 100, 8, "estragou"));
    criarBanco(caminho("outra senha"), "outra");
    // This file opens with the right password and is intact, but it lacks a table that the program
    // needs.
    Banco(outroLivro("incompleto", "Outra"), ctx.conexao.senha()).executar("DROP TABLE cliente");

    const QByteArray antes = lerArquivo(ctx.pastas.bancoLocal());
    const QString danificado = "O arquivo do banco de dados está danificado.";
    const QString outroArquivo = "O arquivo não é um banco de dados do Orvalis, ou a senha está errada.";
    // Plain text and a book under another password share one message, since with the wrong key an
    // encrypted file looks like noise.
    const std::pair<const char*, QString> casos[] = {
        {"ausente", "Não foi possível ler o arquivo " + caminho("ausente") + ": " + kSemPasta},
        {"vazio", "O arquivo do banco de dados está vazio."},
        {"texto", outroArquivo},
        {"cortado", danificado},
        {"danificado", danificado},
        {"outra senha", outroArquivo},
        {"incompleto", "O arquivo não é um banco de dados do Orvalis (" + kTabelaEstragada + ")."}};
    for (const auto& [nome, motivo] : casos) {
        SCOPED_TRACE(nome);
        restaurar(caminho(QString::fromUtf8(nome)));
        esperarErro(motivo);
        EXPECT_TRUE(lerArquivo(ctx.pastas.bancoLocal()) == antes);
    }
    EXPECT_THAT(despesas(), ElementsAre(u"Atual"));
    EXPECT_THAT(QDir(ctx.pastas.programa).entryList({".r*"}, QDir::AllEntries | QDir::Hidden), testing::IsEmpty());
}

TEST_F(Backup, ABookThatHoldsWhatTheProgramNeverPutsInOneIsRefused) {
    lancar(kPagar, {.descricao = "Atual"});
    lancar(kReceber, {.descricao = "Recebida"});
    comecar();
    // Inside the book, this trigger would wipe out the other payables and all receivables at the
    // next payable entered.
    const QString limpa = "CREATE TRIGGER limpa AFTER INSERT ON pagar BEGIN DELETE FROM pagar WHERE código <> "
                          "new.código; DELETE FROM receber; END;";
    const std::pair<QString, QString> casos[] = {
        {limpa, "o gatilho \"limpa\""},
        {"CREATE VIEW resumo AS SELECT descricao FROM pagar; CREATE TABLE notas (texto TEXT);"
         "CREATE INDEX pagar_descricao ON pagar (descricao);",
         "a visão \"resumo\", a tabela \"notas\" e o índice \"pagar_descricao\""}};
    const QByteArray antes = lerArquivo(ctx.pastas.bancoLocal());
    for (const auto& [plantado, achado] : casos) {
        SCOPED_TRACE(achado.toStdString());
        const QString copia = outroLivro("plantado", "Da cópia");
        // The shell prints nothing when it succeeds, so an empty answer means that the objects are
        // in the copy.
        ASSERT_EQ(noShell(copia, ctx.conexao.senha(), plantado), "");
        restaurar(copia);
        esperarErro("O arquivo contém " + achado + ", que o programa não cria.");
        EXPECT_TRUE(lerArquivo(ctx.pastas.bancoLocal()) == antes);
        // The next case builds its book under the same name.
        QFile::remove(copia);
    }
    // This insert would set off the trigger had it come in with a restore. Both earlier entries
    // must outlive it.
    lancar(kPagar, {.descricao = "Nova"});
    EXPECT_EQ(sql("SELECT descricao FROM pagar ORDER BY código"), (QStringList{"Atual", "Nova"}));
    EXPECT_EQ(sql("SELECT descricao FROM receber"), QStringList{"Recebida"});

    // Planted in the book in use, it is found before the copy can replace an earlier backup.
    realizar(caminho("copia"));
    EXPECT_EQ(mensagem(), kRealizado);
    const QByteArray anterior = lerArquivo(caminho("copia"));
    ASSERT_EQ(noShell(ctx.pastas.bancoLocal(), ctx.conexao.senha(), limpa), "");
    realizar(caminho("copia"));
    esperarErro("O banco de dados em uso não passou na verificação, o backup não foi gravado. O arquivo contém o "
                "gatilho \"limpa\", que o programa não cria.");
    EXPECT_TRUE(lerArquivo(caminho("copia")) == anterior);
}

TEST_F(Backup, ABackupHoldsEverySaveConfirmedBeforeItWhateverModeTheFileWasLeftIn) {
    const QString local = ctx.pastas.bancoLocal();
    // The program's connection is closed first, because switching the journal mode needs the file
    // to itself. The mode is stored in the file, so the program meets it again when it starts.
    ctx.conexao.fechar();
    ASSERT_EQ(noShell(local, ctx.conexao.senha(), "PRAGMA journal_mode = wal;"), "wal\n");
    comecar();
    for (int vez = 1; vez <= 5; ++vez)
        lancar(kPagar, {.descricao = "Salva " + QString::number(vez)});
    // No log beside the book shows that the saves did not go there, where a copy of the file alone
    // would miss them.
    EXPECT_FALSE(QFile::exists(local + "-wal"));
    conferirBackup(5);
}

// The program keeps saving into the log that another program switched on. A backup made then has
// to fail and leave no file, and the same backup succeeds once the other program has closed.
TEST_F(Backup, AProgramThatTurnsTheOpenBookToAWriteAheadLogCostsABackupNoSave) {
    const QString local = ctx.pastas.bancoLocal();
    comecar();
    lancar(kPagar, {.descricao = "Antes"});
    // The stock shell turns the file over while the program has it open, saves a row there and stays.
    QProcess outro;
    outro.setProcessChannelMode(QProcess::MergedChannels);
    outro.start("sqlcipher", {local});
    outro.write("PRAGMA key = '" + ctx.conexao.senha().toUtf8() +
                "';\nPRAGMA cipher_page_size = 4096;\nPRAGMA journal_mode = wal;\n"
                "INSERT INTO pagar (descricao, estatus) VALUES ('Do outro', 'Pendente');\nSELECT 'pronto';\n");
    QByteArray dito;
    while (!dito.contains("pronto") && outro.waitForReadyRead(5000))
        dito += outro.readAll();
    // The shell answers the change of mode with the mode now in force, so this line proves that
    // the switch was made under the open program.
    ASSERT_TRUE(dito.contains("wal\n")) << dito.toStdString();
    lancar(kPagar, {.descricao = "Depois"});
    ASSERT_TRUE(QFile::exists(local + "-wal"));

    // While it holds the log, a copy of the file alone would miss both rows: the backup waits for it, in vain.
    realizar(caminho("copia"));
    esperarErro("O banco de dados está em uso por outro usuário, tente novamente.");
    EXPECT_FALSE(QFile::exists(caminho("copia")));

    outro.closeWriteChannel();
    ASSERT_TRUE(outro.waitForFinished());
    // The three payables are Antes, the shell's Do outro and Depois.
    conferirBackup(3);
}

// The book is ruined and then deleted while the program is running, so a restore cannot depend on
// reading the file that it replaces.
TEST_F(Backup, ADamagedOrLostDatabaseCanBeRestored) {
    comecar();
    gravarArquivo(ctx.pastas.bancoLocal(), QByteArray(9000, 'x'));
    restaurar(outroLivro("primeira", "Primeira"));
    EXPECT_EQ(mensagem(), kRestaurado);
    EXPECT_THAT(despesas(), ElementsAre(u"Primeira"));

    QFile::remove(ctx.pastas.bancoLocal());
    restaurar(outroLivro("segunda", "Segunda"));
    EXPECT_EQ(mensagem(), kRestaurado);
    EXPECT_THAT(despesas(), ElementsAre(u"Segunda"));
}

// SQLite rolls back a journal that it finds beside a database when it opens it. One left by the
// lost file would write that file's old pages over the restored book, so the restore must not let
// the two meet.
TEST_F(Backup, AJournalOfTheLostFileIsNotPlayedIntoTheRestoredOne) {
    lancar(kPagar, {.descricao = "Perdida"});
    comecar();
    const QString diario = ctx.pastas.bancoLocal() + "-journal";
    QByteArray interrompido;
    {
        // A cache this small spills in mid-transaction, which completes the journal as a crash would leave it.
        Banco outraInstancia(ctx.pastas.bancoLocal(), ctx.conexao.senha());
        outraInstancia.textos("PRAGMA cache_size = 1");
        const Transacao escrita(outraInstancia);
        // The text grows to 400,000 characters, far more than a cache of one page can hold.
        outraInstancia.executar("UPDATE pagar SET informacoes = hex(zeroblob(200000))");
        // The journal is read inside the block, while the transaction is still open and its file
        // exists.
        interrompido = lerArquivo(diario);
    }
    // A SQLite rollback journal begins with these two bytes, so the bytes kept are those of a real
    // one.
    ASSERT_TRUE(interrompido.startsWith("\xD9\xD5"));
    QFile::remove(ctx.pastas.bancoLocal());
    gravarArquivo(diario, interrompido);

    restaurar(outroLivro("copia", "Restaurada"));
    EXPECT_EQ(mensagem(), kRestaurado);
    EXPECT_THAT(despesas(), ElementsAre(u"Restaurada"));
}

TEST_F(Backup, AnUnsoundBookNeverReplacesAnEarlierBackup) {
    const QString local = ctx.pastas.bancoLocal();
    lancar(kPagar, {.descricao = "Atual"});
    comecar();
    realizar(caminho("copia"));
    EXPECT_EQ(mensagem(), kRealizado);
    // The backup can be read and written by its owner only.
    EXPECT_EQ(acesso(caminho("copia")), 0600);
    const QByteArray sao = lerArquivo(local);
    ASSERT_EQ(lerArquivo(caminho("copia")), sao);

    // The page of the labels' table, which nothing reads at the start: only a check of the whole file finds it.
    gravarArquivo(local, QByteArray(sao).replace(16 * 4096 + 100, 8, "estragou"));
    // The program has to work on the damaged file now, and not on what it had read from the sound
    // one.
    reativar();
    realizar(caminho("copia"));
    EXPECT_EQ(mensagem(), (Mensagem{"Erro",
                                    "Ocorreu o seguinte erro: O banco de dados em uso não passou na verificação, o "
                                    "backup não foi gravado. O arquivo do banco de dados está danificado.",
                                    Icone::Erro}));
    EXPECT_TRUE(lerArquivo(caminho("copia")) == sao);

    // These do not even open.
    const Mensagem ilegivel{"Erro",
                            "O banco de dados " + local +
                                " não pode ser lido: o arquivo está danificado, não é um banco de dados do Orvalis ou "
                                "foi gravado com outra senha.",
                            Icone::Erro};
    criarBanco(caminho("outra senha"), "outra");
    const std::pair<const char*, QByteArray> ilegiveis[] = {{"lixo", QByteArray(9000, 'x')},
                                                            {"cortado", sao.first(sao.size() / 2)},
                                                            {"vazio", QByteArray()},
                                                            {"outra senha", lerArquivo(caminho("outra senha"))}};
    // None of these can be opened as the book at all, so the message is about reading it and not
    // about a failed verification. The earlier backup has to survive each of them.
    for (const auto& [nome, conteudo] : ilegiveis) {
        SCOPED_TRACE(nome);
        gravarArquivo(local, conteudo);
        realizar(caminho("copia"));
        EXPECT_EQ(mensagem(), ilegivel);
        EXPECT_TRUE(lerArquivo(caminho("copia")) == sao);
    }
    // A backup that failed must not leave its unfinished file beside the target.
    EXPECT_THAT(QDir(caminho("")).entryList({".copia*"}, QDir::AllEntries | QDir::Hidden), testing::IsEmpty());
}

// Two restores run in forked processes, one killed and one held midway, so that two hidden folders
// exist when the program starts. The start has to tell the abandoned one from the one in use.
TEST_F(Backup, TheNextStartRemovesWhatAKilledRestoreLeftButNotOneUnderWay) {
    outroLivro("copia", "Restaurada");
    const QString senha = ctx.conexao.senha();
    const auto provisorias = [this] {
        return QDir(ctx.pastas.programa).entryList({".restaurando-*"}, QDir::Dirs | QDir::Hidden);
    };
    // A restore in another process, held once its copy is in its hidden folder, until it is told to go on through
    // `segue`.
    const auto restaurarParado = [&](int& segue) {
        int dito[2];
        int seguir[2];
        EXPECT_EQ(pipe(dito), 0);
        EXPECT_EQ(pipe(seguir), 0);
        // An SQLite connection must not be carried across a fork, so it is closed before the child
        // exists.
        ctx.conexao.fechar();
        const pid_t filho = fork();
        if (filho == 0) {
            CopiaAParte aParte;
            aParte.acompanhar({}, [&](qint64 feito, qint64 total) {
                // The child goes on until the copy is complete, then reports with one byte and
                // blocks until the parent answers. If the parent closes its end instead, the read
                // returns 0 and the child leaves with status 2.
                if (feito < total)
                    return;
                char palavra = 'c';
                if (write(dito[1], &palavra, 1) != 1 || read(seguir[0], &palavra, 1) != 1)
                    _exit(2);
            });
            try {
                restaurarBackup(caminho("copia"), ctx.pastas.bancoLocal(), senha, {}, &aParte);
            } catch (const Falha&) {
                _exit(1);
            }
            // The child leaves with _exit, so it never runs the rest of the test or the parent's
            // cleanup. Status 0 means that the restore was done, 1 that it failed.
            _exit(0);
        }
        // The parent gives up the ends that belong to the child. If the child dies early, the read
        // below then returns at once instead of waiting for ever.
        close(dito[1]);
        close(seguir[0]);
        char palavra = 0;
        EXPECT_EQ(read(dito[0], &palavra, 1), 1);
        close(dito[0]);
        segue = seguir[1];
        return filho;
    };
    const auto esperar = [](pid_t filho) {
        int estado = 0;
        waitpid(filho, &estado, 0);
        return estado;
    };

    int morta = -1;
    const pid_t interrompido = restaurarParado(morta);
    // SIGKILL cannot be caught, so the child has no chance to remove its folder.
    kill(interrompido, SIGKILL);
    EXPECT_TRUE(WIFSIGNALED(esperar(interrompido)));
    close(morta);
    const QStringList sobras = provisorias();
    ASSERT_EQ(sobras.size(), 1);
    int viva = -1;
    const pid_t emCurso = restaurarParado(viva);
    QStringList deAgora = provisorias();
    // Taking out the known leftover gives the name of the folder that the living restore uses.
    deAgora.removeOne(sobras.value(0));
    ASSERT_EQ(deAgora.size(), 1);

    comecar();
    EXPECT_EQ(provisorias(), deAgora);
    // This byte releases the held child, whose exit status of 0 shows that the start did not
    // disturb it.
    EXPECT_EQ(write(viva, "s", 1), 1);
    close(viva);
    EXPECT_EQ(esperar(emCurso), 0);
    EXPECT_THAT(provisorias(), testing::IsEmpty());
    reativar();
    EXPECT_THAT(despesas(), ElementsAre(u"Restaurada"));
}

TEST_F(Backup, TheStartRemovesOnlyWhatARestoreFillsItsFolderWith) {
    const QDir programa(ctx.pastas.programa);
    const auto plantar = [&](const QString& nome) {
        programa.mkpath(QFileInfo(nome).path());
        gravarArquivo(programa.filePath(nome), nome.toUtf8());
    };
    // A restore that was killed, and folders of the user's or of another program.
    plantar(".restaurando-Ab12Cd/copia");
    plantar(".restaurando-Ab12Cd/copia-journal");
    plantar(".restaurando-fotos/foto.jpg");
    // One foreign file beside the copy is enough to keep the whole folder, the copy included.
    plantar(".restaurando-Ef34Gh/copia");
    plantar(".restaurando-Ef34Gh/foto.jpg");
    // Here the expected name belongs to a folder, and in the next case to a link that leads to a
    // file of the user's outside.
    programa.mkpath(".restaurando-Ij56Kl/copia");
    gravarArquivo(caminho("fora"), QByteArray("the user's"));
    programa.mkpath(".restaurando-Mn78Op");
    QFile::link(caminho("fora"), programa.filePath(".restaurando-Mn78Op/copia"));

    comecar();
    // QDir sorts without regard to case, so fotos stands between Ef34Gh and Ij56Kl.
    EXPECT_EQ(programa.entryList({".restaurando-*"}, QDir::Dirs | QDir::Hidden),
              (QStringList{".restaurando-Ef34Gh", ".restaurando-fotos", ".restaurando-Ij56Kl", ".restaurando-Mn78Op"}));
    EXPECT_EQ(lerArquivo(programa.filePath(".restaurando-fotos/foto.jpg")), ".restaurando-fotos/foto.jpg");
    EXPECT_EQ(QDir(programa.filePath(".restaurando-Ef34Gh")).entryList(QDir::Files),
              (QStringList{"copia", "foto.jpg"}));
    EXPECT_TRUE(QFileInfo(programa.filePath(".restaurando-Mn78Op/copia")).isSymLink());
    EXPECT_EQ(lerArquivo(caminho("fora")), "the user's");
}

TEST_F(Backup, ABackupOrARestoreOfTheLongestNameIsDoneUnderThatName) {
    lancar(kPagar, {.descricao = "Antes"});
    comecar();
    // Each ç takes two bytes in UTF-8, so the name has 240 + 1 + 8 + 6 = 255 bytes, the most that
    // common Linux file systems allow. A working file named after it with something added could
    // not be created.
    const QString longo = caminho(QString(120, u'ç') + "-" + QString(8, u'x') + ".orvbd");
    ASSERT_EQ(QFile::encodeName(QFileInfo(longo).fileName()).size(), 255);
    realizar(longo);
    EXPECT_EQ(mensagem(), kRealizado);
    EXPECT_EQ(lerArquivo(longo), lerArquivo(ctx.pastas.bancoLocal()));
    EXPECT_THAT(QDir(caminho("")).entryList({".*"}, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                testing::IsEmpty());
    lancar(kPagar, {.descricao = "Depois"});
    restaurar(longo);
    EXPECT_EQ(mensagem(), kRestaurado);
    EXPECT_THAT(despesas(), ElementsAre(u"Antes"));
}

TEST_F(Backup, ABackupAndARestoreUseTheNameTypedInTheRealDialog) {
    lancar(kPagar, {.descricao = "Antes"});
    comecar();
    // The other tests answer the file dialogs by themselves. Here the program's real ones open on
    // the screen.
    const DialogosDaTelaNoLugar daTela(ctx);
    // Qt's file dialog uses double quotes to part several names typed at once, which makes them
    // the hard case for a single name.
    const QString nome = "com 'aspas' e \"duplas\".orvbd";
    QStringList ditos;
    // Typed once into each dialog: one that is still open afterwards did not take the name, and is cancelled.
    QPointer<QFileDialog> digitado;
    QTimer vigia;
    // The menu command does not return while a dialog is open, so the timer acts from within the
    // dialog's own event loop. It notes and accepts message boxes, and types the name into a file
    // dialog.
    vigia.callOnTimeout([&] {
        QWidget* aberto = QApplication::activeModalWidget();
        if (auto* caixa = qobject_cast<QMessageBox*>(aberto)) {
            ditos << caixa->text();
            caixa->accept();
        } else if (auto* dialogo = qobject_cast<QFileDialog*>(aberto); dialogo && dialogo == digitado) {
            dialogo->reject();
        } else if (dialogo && dialogo->isVisible()) {
            digitado = dialogo;
            dialogo->setDirectory(caminho(""));
            auto* campo = dialogo->findChild<QLineEdit*>("fileNameEdit");
            campo->setFocus();
            QTest::keyClicks(campo, nome);
            // Return may lead straight to a message box with an event loop of its own. Sent from a
            // separate shot, it lets this callback finish first, since Qt does not fire a timer
            // again while its handler is still running.
            QTimer::singleShot(0, campo, [campo] { QTest::keyClick(campo, Qt::Key_Return); });
        }
    });
    vigia.start(10);
    menu("mnurealizarbak");
    EXPECT_EQ(ditos, QStringList{"Backup realizado com sucesso!"});
    // Exactly one file under exactly this name: the quotes were neither dropped nor read as a
    // separator.
    EXPECT_EQ(QDir(caminho("")).entryList(QDir::Files), QStringList{nome});
    EXPECT_EQ(lerArquivo(caminho(nome)), lerArquivo(ctx.pastas.bancoLocal()));

    lancar(kPagar, {.descricao = "Depois"});
    ditos.clear();
    menu("mnurestbak");
    EXPECT_EQ(ditos, QStringList{"Backup restaurado com sucesso!"});
    EXPECT_THAT(despesas(), ElementsAre(u"Antes"));
}

TEST_F(Backup, ABackupOntoAFullDiskSaysWhy) {
    lancar(kPagar, {.descricao = "Antes"});
    comecar();
    const qint64 tamanho = lerArquivo(ctx.pastas.bancoLocal()).size();
    // A file system of its own, filled but for less than the book, where one can be mounted; and everywhere a limit
    // on the size of a file, which the system tells in its own way.
    QDir(caminho("")).mkpath("pendrive");
    const QString pendrive = caminho("pendrive");
    // Mounting takes privileges that an ordinary user lacks. Without them this half is skipped
    // with a note, and the half with the size limit still runs.
    const bool montado = ::mount("tmpfs", QFile::encodeName(pendrive).constData(), "tmpfs", 0, "size=1m") == 0;
    // The guard also unmounts when an assertion leaves the test early.
    const auto desmontar = qScopeGuard([&] {
        if (montado)
            ::umount2(QFile::encodeName(pendrive).constData(), MNT_DETACH);
    });
    if (montado) {
        QFile cheio(pendrive + "/cheio");
        ASSERT_TRUE(cheio.open(QIODevice::WriteOnly));
        const QByteArray bloco(4096, 'x');
        // Blocks are written until the file system refuses one. Shortening the file afterwards
        // frees about half of what the book needs, so the backup can begin but not finish.
        while (cheio.write(bloco) == bloco.size() && cheio.flush())
            ;
        cheio.close();
        ASSERT_TRUE(cheio.resize(cheio.size() - tamanho / 2));
        realizar(pendrive + "/copia.orvbd");
        esperarErro(naoGravado(pendrive + "/copia.orvbd", "não há espaço no disco"));
        // The part already written must be gone, or it would go on taking up the little space
        // left.
        EXPECT_EQ(QDir(pendrive).entryList(QDir::Files | QDir::Hidden), QStringList{"cheio"});
    } else {
        std::cout << "no file system of its own could be mounted: " << std::strerror(errno) << '\n';
    }

    rlimit limite{};
    getrlimit(RLIMIT_FSIZE, &limite);
    const rlimit cheio{rlim_t(tamanho / 2), limite.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &cheio);
    realizar(caminho("copia.orvbd"));
    setrlimit(RLIMIT_FSIZE, &limite);
    // The size limit gives another system error than a full disk, and so another reason in the
    // message.
    esperarErro(naoGravado(caminho("copia.orvbd"), "o arquivo ficou grande demais"));
    EXPECT_FALSE(QFile::exists(caminho("copia.orvbd")));
}

// The program works on a shared file reached through a link. The restore must replace the file
// behind the link and keep its group and permissions, or the other users would lose their access.
TEST_F(Backup, WorksOnTheSharedFileAndShutsOtherInstancesOutOfTheOldOne) {
    const QString rede = outroLivro("rede.orvbd", "Da rede");
    const auto doGrupo = QFile::permissions(rede) | QFile::WriteGroup;
    QFile::setPermissions(rede, doGrupo);
    // Only the superuser can hand the file to any group.
    const gid_t grupo = geteuid() == 0 ? 4242 : getegid();
    ASSERT_EQ(chown(qPrintable(rede), geteuid(), grupo), 0);
    QFile::link(rede, caminho("atalho"));
    usarEmRede(caminho("atalho"));
    comecar();
    realizar(caminho("copia"));
    EXPECT_EQ(mensagem(), kRealizado);
    EXPECT_EQ(lerArquivo(caminho("copia")), lerArquivo(rede));

    // This second connection opens the shared file before the restore and so stays on the one
    // being replaced.
    Banco outraInstancia(rede, ctx.conexao.senha());
    restaurar(outroLivro("antiga", "Antiga"));
    EXPECT_EQ(mensagem(), kRestaurado);
    EXPECT_THAT(despesas(), ElementsAre(u"Antiga"));
    // A write through the old connection has to fail loudly. Accepted, it would go into a file
    // that nobody reads any more.
    EXPECT_THROW(outraInstancia.executar("DELETE FROM pagar"), Falha);
    EXPECT_EQ(QFile::permissions(rede), doGrupo);
    EXPECT_EQ(QFileInfo(rede).groupId(), grupo);
    // The local book has no payable, which shows that the restore went to the shared file and not
    // here.
    EXPECT_EQ(contarRegistros(*std::make_unique<Banco>(ctx.pastas.bancoLocal(), ctx.conexao.senha()), Tabela::Pagar),
              0);
}

// Another instance keeps a write transaction open for 700 ms while the restore is asked for. The
// restore has to wait for its end and then succeed, without an error and without replacing the
// file under the writer.
TEST_F(Backup, ARestoreWaitsForAnotherInstancesWrite) {
    comecar();
    const QString antiga = outroLivro("antiga", "Antiga");
    Banco outraInstancia(ctx.pastas.bancoLocal(), ctx.conexao.senha());
    Transacao escrita(outraInstancia);
    auto trocadoAntesDoFim = std::async(std::launch::async, [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(700));
        // This is read before the commit, so a true value would mean that the book was swapped in
        // the middle of the transaction.
        const bool trocado = outraInstancia.substituido();
        escrita.confirmar();
        return trocado;
    });
    restaurar(antiga);
    EXPECT_FALSE(trocadoAntesDoFim.get());
    EXPECT_EQ(mensagem(), kRestaurado);
}

} // namespace
} // namespace orvalis
