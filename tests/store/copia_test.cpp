#include "platform/arquivo.h"
#include "store/backup.h"
#include "support/teste.h"

#include <QDir>
#include <QProcess>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <dlfcn.h>
#include <fcntl.h>
#include <future>
#include <poll.h>
#include <string_view>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

/// While set, a lock asked of a file whose name ends so fails with `erroDaTrava`, as on a share whose lock service
/// fails or a file system that keeps no locks: `vezesDaTrava` times, or always when that is below 0.
std::atomic<const char*> travaFalha = nullptr;
std::atomic<int> erroDaTrava = 0;
std::atomic<int> vezesDaTrava = 0;

bool terminaEm(int descritor, const char* final) {
    char nome[4096];
    const ssize_t tamanho = ::readlink(("/proc/self/fd/" + std::to_string(descritor)).c_str(), nome, sizeof(nome) - 1);
    return tamanho > 0 && std::string_view(nome, size_t(tamanho)).ends_with(final);
}

} // namespace

extern "C" int fcntl(int descritor, int pedido, ...) {
    static const auto controlar = reinterpret_cast<int (*)(int, int, ...)>(dlsym(RTLD_NEXT, "fcntl"));
    va_list argumentos;
    va_start(argumentos, pedido);
    void* argumento = va_arg(argumentos, void*);
    va_end(argumentos);
    if (const char* final = travaFalha; final && pedido == F_SETLK &&
                                        static_cast<const struct flock*>(argumento)->l_type != F_UNLCK &&
                                        vezesDaTrava != 0 && terminaEm(descritor, final)) {
        if (vezesDaTrava > 0)
            --vezesDaTrava;
        errno = erroDaTrava;
        return -1;
    }
    return controlar(descritor, pedido, argumento);
}

namespace orvalis {
namespace {

/// Another program, as another office's, that commits a new amount into every payable of a book whenever it is told
/// to, through the engine and under its locks: the first time "100,00", then "200,00" and so on.
class Escritor {
public:
    Escritor(const QString& livro, const QString& senha) {
        int vai[2];
        int foi[2];
        EXPECT_EQ(pipe(vai), 0);
        EXPECT_EQ(pipe(foi), 0);
        processo_ = fork();
        if (processo_ == 0) {
            close(vai[1]);
            close(foi[0]);
            Banco aberto(livro, senha);
            char palavra = 0;
            for (int vez = 1; read(vai[0], &palavra, 1) == 1; ++vez) {
                aberto.executar("UPDATE pagar SET Valor = ?", {QString::number(vez) + "00,00"});
                if (write(foi[1], "f", 1) != 1)
                    _exit(1);
            }
            _exit(0);
        }
        close(vai[0]);
        close(foi[1]);
        vai_ = vai[1];
        foi_ = foi[0];
    }
    ~Escritor() {
        close(vai_);
        EXPECT_EQ(waitpid(processo_, nullptr, 0), processo_);
        close(foi_);
    }
    Q_DISABLE_COPY_MOVE(Escritor)

    /// Asks for a commit, and tells whether it was done within `prazo`.
    bool gravarJa(std::chrono::milliseconds prazo = std::chrono::milliseconds(500)) {
        EXPECT_EQ(write(vai_, "v", 1), 1);
        pollfd resposta{.fd = foi_, .events = POLLIN, .revents = 0};
        const bool gravou = poll(&resposta, 1, int(prazo.count())) == 1;
        if (gravou)
            aguardar();
        return gravou;
    }
    /// Until the commit asked for is done.
    void aguardar() {
        char palavra = 0;
        EXPECT_EQ(read(foi_, &palavra, 1), 1);
    }

private:
    pid_t processo_ = -1;
    int vai_ = -1;
    int foi_ = -1;
};

/// Another instance about to save into a book, through the stock shell: it holds the write lock and commits as soon as
/// no reader is left, or gives up after 1.5 s.
class OutroPrestesAGravar {
public:
    OutroPrestesAGravar(const QString& livro, const QString& senha) {
        shell_.setProcessChannelMode(QProcess::MergedChannels);
        shell_.start("sqlcipher", {livro});
        shell_.write("PRAGMA key = '" + senha.toUtf8() +
                     "';\nPRAGMA cipher_page_size = 4096;\n.timeout 1500\nBEGIN IMMEDIATE;\n"
                     "INSERT INTO pagar (descricao, estatus) VALUES ('Do outro', 'Pendente');\nSELECT 'pronto';\n"
                     "COMMIT;\n");
        shell_.closeWriteChannel();
        while (!pronto() && shell_.waitForReadyRead(5000))
            dito_ += shell_.readAll();
    }

    /// Whether it holds the write lock.
    bool pronto() const { return dito_.contains("pronto"); }
    /// Whether it ended within 10 s.
    bool terminar() {
        const bool terminou = shell_.waitForFinished(10000);
        dito_ += shell_.readAll();
        return terminou;
    }
    /// What it has said so far.
    const QByteArray& dito() const { return dito_; }

private:
    QProcess shell_;
    QByteArray dito_;
};

/// Runs `durante` once the copy of a restore has read its first block, of a mebibyte, from the copy's own thread. A
/// wait for the source's lock tells its milliseconds, which are no block.
CopiaAParte& aoPrimeiroBloco(CopiaAParte& aParte, std::function<void()> durante) {
    aParte.acompanhar({}, [durante = std::move(durante), feito = false](qint64 lidos, qint64 total) mutable {
        if (lidos >= 1 << 20 && lidos < total && !std::exchange(feito, true))
            durante();
    });
    return aParte;
}

/// Restores `origem` into `destino`: empty when done, else the reason why not.
QString restaurarDe(const QString& origem, const QString& destino, const QString& senha, CopiaAParte& aParte) {
    try {
        restaurarBackup(origem, destino, senha, {}, &aParte);
        return {};
    } catch (const Falha& falha) {
        return falha.motivo();
    }
}

/// The reason of a restore from a source that did not stand still while it was read.
QString alterado(const QString& arquivo) {
    return "O arquivo " + arquivo + " foi alterado por outro programa durante a cópia, tente novamente.";
}

using Copia = Teste;
using namespace Qt::StringLiterals;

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
    // Another instance is about to save.
    OutroPrestesAGravar outro(livro, senha);
    ASSERT_TRUE(outro.pronto()) << outro.dito().toStdString();

    // The restore waits for that lock, and reads the book meanwhile: the reader's lock must hold all along.
    const QString guardado = caminho("anterior.orvbd");
    auto restauracao = std::async(std::launch::async, [&] { restaurarBackup(livro, livro, senha, guardado); });
    ASSERT_TRUE(outro.terminar());
    restauracao.get();
    EXPECT_TRUE(outro.dito().contains("locked")) << outro.dito().toStdString();
    EXPECT_EQ(lendo.texto(0), "Antes");
    EXPECT_FALSE(lendo.proxima());
}

TEST_F(Copia, ARestoreHoldsItsSourcesReadLockSoThatItNeverMixesTwoCommits) {
    const QString senha = ctx.conexao.senha();
    const QString origem = caminho("outro.orvbd");
    // Megabytes of payables, which a copy reads in several blocks.
    criarLivroComDespesas(origem, senha, 20000, "0,00", 60);
    Escritor escritor(origem, senha);
    // Told once the copy has read its first block, the other program commits at once, unless the copy holds the
    // source's read lock: it then waits for the copy's end.
    bool gravouDuranteACopia = false;
    CopiaAParte aParte;
    const QString destino = caminho("restaurado.orvbd");
    restaurarBackup(origem, destino, senha, {},
                    &aoPrimeiroBloco(aParte, [&] { gravouDuranteACopia = escritor.gravarJa(); }));
    if (!gravouDuranteACopia)
        escritor.aguardar();

    EXPECT_FALSE(gravouDuranteACopia);
    Banco restaurado(destino, senha);
    EXPECT_EQ(restaurado.textos("SELECT DISTINCT Valor FROM pagar ORDER BY Valor"), QStringList{"0,00"});
    Banco depois(origem, senha);
    EXPECT_EQ(depois.textos("SELECT DISTINCT Valor FROM pagar ORDER BY Valor"), QStringList{"100,00"});
}

TEST_F(Copia, ASourceInItsLogThatAnotherProgramOpensWritesAndCheckpointsDuringTheCopyIsNeverInstalledMixed) {
    const QString senha = ctx.conexao.senha();
    const QString origem = caminho("outro.orvbd");
    criarLivroComDespesas(origem, senha, 20000, "1,00", 60);
    // Left in its write-ahead log by a program that has closed it: neither the log nor its index lies beside it.
    ASSERT_EQ(noShell(origem, senha, "PRAGMA journal_mode = wal;"), "wal\n");
    ASSERT_FALSE(QFile::exists(origem + "-wal"));
    ASSERT_FALSE(QFile::exists(origem + "-shm"));
    // The stock shell changes every row and moves the change into the book while the copy is halfway.
    QString dito;
    CopiaAParte aParte;
    aoPrimeiroBloco(aParte, [&] {
        dito = noShell(origem, senha, ".timeout 5000\nUPDATE pagar SET Valor = '2,00';\nPRAGMA wal_checkpoint;");
    });
    const QString destino = caminho("restaurado.orvbd");
    const QString motivo = restaurarDe(origem, destino, senha, aParte);
    ASSERT_TRUE(dito.startsWith("0|")) << dito.toStdString();
    ASSERT_NE(dito.trimmed(), "0|0|0");

    if (motivo.isEmpty()) {
        Banco restaurado(destino, senha);
        EXPECT_THAT(restaurado.textos("SELECT DISTINCT Valor FROM pagar ORDER BY Valor"), testing::SizeIs(1));
    } else {
        EXPECT_EQ(motivo, "O arquivo " + origem + " está sendo gravado por outro programa, tente novamente.");
        EXPECT_FALSE(QFile::exists(destino));
    }
    EXPECT_THAT(QDir(caminho("")).entryList({".restaurando-*"}, QDir::AllEntries | QDir::Hidden), testing::IsEmpty());
}

TEST_F(Copia, ASourceThatAProgramWithoutLocksRewritesOrCutsShortDuringTheCopyIsRefusedAsChanged) {
    const QString senha = ctx.conexao.senha();
    const QString origem = caminho("outro.orvbd");
    criarLivroComDespesas(origem, senha, 20000, "1,00", 60);
    // A later state of the same book, whose pages the copy's key reads as well as the source's.
    const QString depois = caminho("depois.orvbd");
    ASSERT_TRUE(QFile::copy(origem, depois));
    ASSERT_EQ(noShell(depois, senha, "UPDATE pagar SET Valor = '2,00';"), "");
    const QByteArray original = lerArquivo(origem);
    ASSERT_EQ(QFileInfo(depois).size(), original.size());
    // As a sync tool, `rsync --inplace` or `dd conv=notrunc` write over the file, and as a program that cuts it.
    const std::pair<const char*, QStringList> casos[] = {
        {"dd", {"if=" + depois, "of=" + origem, "conv=notrunc", "status=none"}},
        {"truncate", {"-s", QString::number(original.size() / 2), origem}},
    };
    for (const auto& [programa, argumentos] : casos) {
        SCOPED_TRACE(programa);
        gravarArquivo(origem, original);
        CopiaAParte aParte;
        aoPrimeiroBloco(aParte, [&] { EXPECT_EQ(QProcess::execute(QString::fromUtf8(programa), argumentos), 0); });
        const QString destino = caminho("restaurado.orvbd");
        const QString motivo = restaurarDe(origem, destino, senha, aParte);
        EXPECT_EQ(motivo, alterado(origem));
        EXPECT_FALSE(QFile::exists(destino));
        EXPECT_THAT(QDir(caminho("")).entryList({".restaurando-*"}, QDir::AllEntries | QDir::Hidden),
                    testing::IsEmpty());
    }
}

TEST_F(Copia, ALockThatFailsAsTheEngineCountsBusyIsAwaitedAndOnlyAFileSystemWithoutLocksIsReadWithout) {
    const QString senha = ctx.conexao.senha();
    const QString origem = caminho("origem.orvbd");
    // A share's lock service that fails a few times, and file systems that keep no locks at all.
    const std::pair<int, bool> casos[] = {{ENOLCK, true},  {ETIMEDOUT, true},   {EBUSY, true},
                                          {ENOSYS, false}, {EOPNOTSUPP, false}, {EINVAL, false}};
    for (const auto& [erro, ocupado] : casos) {
        SCOPED_TRACE(erro);
        QFile::remove(origem);
        criarLivroComDespesas(origem, senha, 20000, "0,00", 60);
        Escritor escritor(origem, senha);
        erroDaTrava = erro;
        vezesDaTrava = ocupado ? 5 : -1;
        travaFalha = "/origem.orvbd";
        bool gravouDuranteACopia = false;
        CopiaAParte aParte;
        // Where nothing keeps it out, the commit is awaited as long as a slow machine takes for it.
        aoPrimeiroBloco(aParte, [&] { gravouDuranteACopia = escritor.gravarJa(ocupado ? 500ms : 30s); });
        const QString destino = caminho("restaurado.orvbd");
        QFile::remove(destino);
        const QString motivo = restaurarDe(origem, destino, senha, aParte);
        travaFalha = nullptr;
        if (!gravouDuranteACopia)
            escritor.aguardar();

        if (ocupado) {
            // Awaited as another program's lock: the other program's commit waits for the copy instead.
            EXPECT_FALSE(gravouDuranteACopia);
            EXPECT_EQ(motivo, "");
            Banco restaurado(destino, senha);
            EXPECT_EQ(restaurado.textos("SELECT DISTINCT Valor FROM pagar ORDER BY Valor"), QStringList{"0,00"});
        } else {
            // Read without locks, where nobody can lock: a commit meanwhile is seen, and nothing is installed.
            EXPECT_TRUE(gravouDuranteACopia);
            EXPECT_EQ(motivo, alterado(origem));
            EXPECT_FALSE(QFile::exists(destino));
        }
    }
}

TEST_F(Copia, ARestoreNeverOpensTheBookInUseThroughTheNameOfASourcesFile) {
    const QString senha = ctx.conexao.senha();
    const QString origem = caminho("livro");
    criarLivroComDespesas(origem, senha, 3, "1,00");
    for (const QString& sufixo : {u"-journal"_s, u"-wal"_s, u"-shm"_s}) {
        SCOPED_TRACE(sufixo.toStdString());
        // A shared book whose name is that of a file that the engine keeps beside the source.
        const QString emUso = origem + sufixo;
        QFile::remove(emUso);
        criarLivroComDespesas(emUso, senha, 1, "5,00");
        Banco livro(emUso, senha);
        // A read under way on the book in use, and another instance about to save, which commits as soon as no
        // reader is left.
        Consulta lendo = livro.consultar("SELECT Valor FROM pagar");
        ASSERT_TRUE(lendo.proxima());
        OutroPrestesAGravar outro(emUso, senha);
        ASSERT_TRUE(outro.pronto()) << outro.dito().toStdString();

        auto restauracao = std::async(std::launch::async, [&] { restaurarBackup(origem, emUso, senha); });
        ASSERT_TRUE(outro.terminar());
        restauracao.get();
        // The reader's lock held all along, and what was restored is the source alone.
        EXPECT_TRUE(outro.dito().contains("locked")) << outro.dito().toStdString();
        EXPECT_EQ(lendo.texto(0), "5,00");
        EXPECT_EQ(noShell(emUso, senha, "SELECT count(*), min(Valor) FROM pagar;"), "3|1,00\n");
    }
}

} // namespace
} // namespace orvalis
