#include "app/esperas.h"
#include "shell/programa.h"
#include "store/backup.h"
#include "support/livro.h"

#include <QDir>
#include <cstring>
#include <dlfcn.h>
#include <iostream>
#include <sys/file.h>
#include <sys/stat.h>

namespace {

/// While set, a folder's sync takes that long, as on a pen drive or a share that stalls; the last step of a copy,
/// which syncs the folder of the file it put in place, then really takes that long.
std::atomic<int> lentidaoDaPasta = 0;
/// Set as such a slow sync begins.
std::atomic<bool> pastaSincronizando = false;

/// While set, removing a file of a restore's hidden folder takes that long, as on a share that stalls.
std::atomic<int> lentidaoDaRemocao = 0;

/// While set, a read of a file whose name ends so stops answering, as a pen drive or a share can halfway through a
/// copy, until it is cleared.
std::atomic<const char*> leituraParada = nullptr;

bool parada(int descritor) {
    const char* final = leituraParada;
    if (!final)
        return false;
    char nome[4096];
    const ssize_t tamanho = ::readlink(("/proc/self/fd/" + std::to_string(descritor)).c_str(), nome, sizeof(nome) - 1);
    return tamanho > 0 && std::string_view(nome, size_t(tamanho)).ends_with(final);
}

} // namespace

extern "C" ssize_t pread(int descritor, void* bloco, size_t tamanho, off_t desde) {
    static const auto ler = reinterpret_cast<ssize_t (*)(int, void*, size_t, off_t)>(dlsym(RTLD_NEXT, "pread"));
    while (parada(descritor))
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return ler(descritor, bloco, tamanho, desde);
}

extern "C" int unlink(const char* caminho) {
    static const auto remover = reinterpret_cast<int (*)(const char*)>(dlsym(RTLD_NEXT, "unlink"));
    if (const int lentidao = lentidaoDaRemocao; lentidao > 0 && std::strstr(caminho, "/.restaurando-"))
        std::this_thread::sleep_for(std::chrono::milliseconds(lentidao));
    return remover(caminho);
}

extern "C" int fsync(int descritor) {
    static const auto sincronizar = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
    struct stat estado {};
    if (const int lentidao = lentidaoDaPasta;
        lentidao > 0 && ::fstat(descritor, &estado) == 0 && S_ISDIR(estado.st_mode)) {
        pastaSincronizando = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(lentidao));
    }
    return sincronizar(descritor);
}

namespace orvalis {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using namespace Qt::StringLiterals;

class Copias : public Programa {
protected:
    void SetUp() override {
        lancar(kPagar, {.descricao = "Atual"});
        ctx.conexao.fechar();
        ctx.janelas().trabalhos().esperaDoProgresso = 0ms;
    }

    /// The hidden files and folders that a backup or a restore makes.
    static QStringList ocultos(const QString& pasta) {
        return QDir(pasta).entryList({".*"}, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    const QString arquivo = ctx.pastas.bancoLocal();
    const QString senha = ctx.conexao.senha();
};

TEST_F(Copias, ARestoreFromASourceThatStallsRunsUnderTheProgressWindowAndCancelarLeavesAllAsItWas) {
    comecar();
    const QByteArray livro = lerArquivo(arquivo);
    const QByteArray copia = lerArquivo(outroLivro("copia", "Restaurada"));
    // Where the folder stalls too, even the removal of the half-done copy is left to end alone.
    for (const int remocao : {0, 1500}) {
        SCOPED_TRACE(remocao);
        // A pen drive or a share that stops answering halfway through the copy.
        const QString lenta = caminho(QString("lenta%1.orvbd").arg(remocao));
        gravarArquivo(lenta, copia);
        leituraParada = remocao == 0 ? "/lenta0.orvbd" : "/lenta1500.orvbd";

        QString titulo;
        QStringList ocultosAntes;
        Pulso pulso([&](qint64 decorrido) {
            if (decorrido < 600 || !titulo.isEmpty() || !progresso())
                return;
            titulo = textoDo("lbltitulo");
            ocultosAntes = ocultos(ctx.pastas.programa);
            fotografar(*progresso(), "restaurando");
            lentidaoDaRemocao = remocao;
            cancelar();
        });
        const Testemunha maquina;
        restaurar(lenta);
        const qint64 duracao = pulso.decorrido();
        const QStringList ocultosDepois = ocultos(ctx.pastas.programa);

        EXPECT_EQ(titulo, "Restaurando backup ...");
        EXPECT_EQ(ocultosAntes.size(), 1);
        if (remocao == 0) {
            EXPECT_THAT(ocultosDepois, IsEmpty());
        }
        EXPECT_LT(duracao, 1500);
        EXPECT_LT(pulso.maiorIntervalo(), maquina.limite());
        EXPECT_THAT(dialogos.mensagens, IsEmpty());
        EXPECT_FALSE(progresso());
        EXPECT_TRUE(lerArquivo(arquivo) == livro);
        reativar();
        EXPECT_THAT(despesas(), ElementsAre(u"Atual"));
        std::cout << "restore from a source that stalls, removal of " << remocao
                  << " ms, cancelled after 0.6 s: " << duracao << " ms, longest gap of the event loop "
                  << pulso.maiorIntervalo() << " ms, allowed " << maquina.limite() << " ms\n";

        // The copy that was left ends once its source answers again, and never takes the book's place.
        leituraParada = nullptr;
        EXPECT_TRUE(terminarTrabalhosAParte(10s));
        lentidaoDaRemocao = 0;
        EXPECT_TRUE(lerArquivo(arquivo) == livro);
        EXPECT_THAT(ocultos(ctx.pastas.programa), IsEmpty());
    }
}

TEST_F(Copias, ACopyThatWaitsForAnotherInstancesCommitCanBeCancelledAndEndsAtOnceLeavingAllAsItWas) {
    gravarArquivo(caminho("copia.orvbd"), QByteArray("an older backup"));
    const QString origem = outroLivro("origem.orvbd", "Restaurada");
    const QByteArray livro = lerArquivo(arquivo);
    const QByteArray daOrigem = lerArquivo(origem);
    // One other process for each, holding a book as a long commit does: the backup's own connection waits for it at
    // its open, the restore's lock on the book it replaces, and the restore's read of its source, which another
    // program is writing.
    Trava paraOBackup(arquivo, senha, true);
    Trava paraARestauracao(arquivo, senha, true);
    Trava naOrigem(origem, senha, true);
    comecar();
    enum class Caso { Backup, Restauracao, OrigemEmUso };
    for (const Caso caso : {Caso::Backup, Caso::Restauracao, Caso::OrigemEmUso}) {
        SCOPED_TRACE(int(caso));
        const bool restauracao = caso != Caso::Backup;
        Trava& trava = caso == Caso::Backup ? paraOBackup : caso == Caso::Restauracao ? paraARestauracao : naOrigem;
        trava.tomar(1h);
        QString titulo;
        QString texto;
        int barra = -1;
        Pulso pulso([&](qint64 decorrido) {
            if (decorrido < 600 || !titulo.isEmpty() || !progresso())
                return;
            titulo = textoDo("lbltitulo");
            texto = textoDo("lbltexto");
            barra = progresso()->findChild<QProgressBar*>("progressobarra")->value();
            if (caso == Caso::OrigemEmUso)
                fotografar(*progresso(), "aguardando a origem");
            cancelar();
        });
        const Testemunha maquina;
        if (restauracao)
            restaurar(origem);
        else
            realizar(caminho("copia.orvbd"));
        const qint64 duracao = pulso.decorrido();

        EXPECT_EQ(titulo, restauracao ? u"Restaurando backup ..." : u"Realizando backup ...");
        if (caso == Caso::OrigemEmUso) {
            // What it waits for, as the waits for the book say it, and how long it has waited of how long it may.
            EXPECT_EQ(texto, "O arquivo " + origem +
                                 " está sendo gravado por outro programa. O software aguarda até que ele seja "
                                 "liberado; para desistir, clique em Cancelar.");
            EXPECT_GT(barra, 0);
        }
        EXPECT_LT(duracao, 1500);
        EXPECT_LT(pulso.maiorIntervalo(), maquina.limite());
        EXPECT_THAT(dialogos.mensagens, IsEmpty());
        // The job itself ended with the wait, rather than run on alone until the lock's limit.
        EXPECT_TRUE(terminarTrabalhosAParte(1s));
        EXPECT_THAT(ocultos(caminho("")), IsEmpty());
        EXPECT_THAT(ocultos(ctx.pastas.programa), IsEmpty());
        EXPECT_EQ(lerArquivo(caminho("copia.orvbd")), "an older backup");
        trava.soltar();
        EXPECT_TRUE(lerArquivo(arquivo) == livro);
        EXPECT_TRUE(lerArquivo(origem) == daOrigem);
        std::cout << (caso == Caso::Backup        ? "backup"
                      : caso == Caso::Restauracao ? "restore"
                                                  : "restore from a source")
                  << " under another instance's commit, cancelled after 0.6 s: " << duracao
                  << " ms, longest gap of the event loop " << pulso.maiorIntervalo() << " ms, allowed "
                  << maquina.limite() << " ms\n";
    }
}

TEST_F(Copias, CancelarWhileTheCopyTakesItsPlaceLeavesAtOnceAndSaysThatItMayHaveTakenIt) {
    const QString origem = outroLivro("origem.orvbd", "Restaurada");
    comecar();
    for (const bool restauracao : {false, true}) {
        SCOPED_TRACE(restauracao);
        dialogos.mensagens.clear();
        const QString destino = caminho("copia.orvbd");
        pastaSincronizando = false;
        lentidaoDaPasta = 1500;
        Cronometro cancelado;
        Pulso pulso([&](qint64) {
            if (pastaSincronizando && !cancelado.isValid() && progresso()) {
                cancelar();
                cancelado.start();
            }
        });
        const Testemunha maquina;
        if (restauracao)
            restaurar(origem);
        else
            realizar(destino);
        const qint64 aposCancelar = cancelado.isValid() ? cancelado.elapsed() : -1;
        lentidaoDaPasta = 0;

        ASSERT_TRUE(cancelado.isValid());
        EXPECT_LT(aposCancelar, 100 + maquina.limite());
        EXPECT_LT(pulso.maiorIntervalo(), maquina.limite());
        EXPECT_FALSE(progresso());
        // Neither a success nor that nothing happened: the step cannot be undone, and has not ended yet.
        EXPECT_EQ(
            mensagem(),
            restauracao
                ? (Mensagem{"Backup",
                            "A restauração foi cancelada quando o backup, já verificado, estava tomando o lugar "
                            "do banco de dados: ele pode ter sido restaurado ou não. Confira os dados antes de "
                            "continuar.",
                            Icone::Aviso})
                : (Mensagem{"Backup",
                            "O backup foi cancelado quando a cópia, já verificada, estava sendo gravada em " + destino +
                                ": ela pode ter sido gravada ou não. Para ter certeza, faça o backup novamente.",
                            Icone::Aviso}));
        std::cout << (restauracao ? "restore" : "backup") << " cancelled in a folder sync of 1.5 s: left after "
                  << aposCancelar << " ms, longest gap of the event loop " << pulso.maiorIntervalo() << " ms, allowed "
                  << maquina.limite() << " ms\n";

        // The step ends alone, and what it put in place is the whole checked copy.
        EXPECT_TRUE(terminarTrabalhosAParte(10s));
        EXPECT_THAT(ocultos(caminho("")), IsEmpty());
        EXPECT_THAT(ocultos(ctx.pastas.programa), IsEmpty());
        if (restauracao) {
            reativar();
            EXPECT_THAT(despesas(), ElementsAre(u"Restaurada"));
        } else {
            EXPECT_TRUE(lerArquivo(destino) == lerArquivo(arquivo));
        }
    }
}

TEST_F(Copias, ABookIsCopiedAndRestoredWhileTheWindowsRepaint) {
    gerarLivro(banco(), 40'000, ctx.hoje());
    ctx.conexao.fechar();
    comecar();
    const QStringList antes = despesas();
    const qint64 tamanho = QFileInfo(arquivo).size();
    const Testemunha maquina;
    int maiorBarra = 0;
    Pulso backup([&](qint64) {
        if (progresso())
            maiorBarra = std::max(maiorBarra, progresso()->findChild<QProgressBar*>("progressobarra")->value());
    });
    realizar(caminho("copia.orvbd"));
    const qint64 duracaoDoBackup = backup.decorrido();
    const qint64 pausaDoBackup = backup.maiorIntervalo();
    EXPECT_EQ(mensagem(), kRealizado);
    EXPECT_LT(pausaDoBackup, maquina.limite());
    EXPECT_GT(maiorBarra, 0);
    EXPECT_TRUE(lerArquivo(caminho("copia.orvbd")) == lerArquivo(arquivo));

    lancar(kPagar, {.descricao = "Depois"});
    const Pulso restauracao;
    // Until the copy is in place: the lists of the new book are read afterwards.
    qint64 pausaDaRestauracao = -1;
    dialogos.duranteAMensagem = [&](const Mensagem&) { pausaDaRestauracao = restauracao.maiorIntervalo(); };
    restaurar(caminho("copia.orvbd"));
    EXPECT_EQ(mensagem(), kRestaurado);
    EXPECT_LT(pausaDaRestauracao, maquina.limite());
    EXPECT_EQ(despesas(), antes);
    std::cout << "book of " << tamanho / 1024 / 1024 << " MiB: backup " << duracaoDoBackup
              << " ms, longest gap of the event loop " << pausaDoBackup << " ms; restore " << restauracao.decorrido()
              << " ms, longest gap " << pausaDaRestauracao << " ms until it was done, " << restauracao.maiorIntervalo()
              << " ms with the lists read again; allowed " << maquina.limite() << " ms\n";
}

TEST_F(Copias, TheNextBackupRemovesWhatKilledBackupsOfItsTargetLeftButNothingElse) {
    QDir(caminho("")).mkpath("pendrive");
    const QString pasta = caminho("pendrive");
    // What a backup under way holds, and what is not the program's: other tools' and the user's copies of the target
    // in like shapes, one of another target, a link and a folder.
    for (const QString& deOutro :
         {u".copia.orvbd.aB3dE9"_s, u".copia.orvbd.backup"_s, u".copia.orvbd.antiga"_s, u".copia.orvbd.bak001"_s})
        gravarArquivo(pasta + '/' + deOutro, QByteArray("the user's"), Acesso::SoDoUsuario);
    gravarArquivo(pasta + "/.copia.orvbd.backup-Zz9Yy8", QByteArray("live"), Acesso::SoDoUsuario);
    gravarArquivo(pasta + "/.notas.txt.backup-202403", QByteArray("the user's"), Acesso::SoDoUsuario);
    gravarArquivo(pasta + "/.dados.orvbd.AbC123", QByteArray("the user's"), Acesso::SoDoUsuario);
    gravarArquivo(pasta + "/.config.backup", QByteArray("the user's"), Acesso::SoDoUsuario);
    gravarArquivo(caminho("fora"), QByteArray("the user's"), Acesso::SoDoUsuario);
    QFile::link(caminho("fora"), pasta + "/.copia.orvbd.backup-Link12");
    QDir(pasta).mkdir(".copia.orvbd.backup-Pasta1");
    const int viva = ::open(QFile::encodeName(pasta + "/.copia.orvbd.backup-Zz9Yy8").constData(), O_RDONLY);
    int dito[2];
    ASSERT_EQ(::pipe(dito), 0);
    const pid_t dono = fork();
    if (dono == 0) {
        // It says so once it holds the lock; one that could not take it ends, which the other end reads as nothing.
        if (::flock(viva, LOCK_EX) == 0 && ::write(dito[1], "t", 1) == 1)
            pause();
        _exit(1);
    }
    ::close(viva);
    ::close(dito[1]);
    char tomada = 0;
    ASSERT_EQ(::read(dito[0], &tomada, 1), 1);
    ::close(dito[0]);
    const QStringList deOutros = ocultos(pasta);
    EXPECT_EQ(deOutros.size(), 10);

    // The longest name that the file system takes has a hidden copy of a name of its own.
    const QString longo = QString(120, u'ç') + "-" + QString(8, u'x') + ".orvbd";
    ASSERT_EQ(QFile::encodeName(longo).size(), 255);
    const QStringList restantes = deOutros;
    comecar();
    for (const QString& nome : {u"copia.orvbd"_s, longo}) {
        SCOPED_TRACE(nome.toStdString());
        const QString alvo = pasta + '/' + nome;
        const QStringList antes = ocultos(pasta);
        const auto novos = [&] {
            QStringList novos = ocultos(pasta);
            novos.removeIf([&](const QString& nome) { return antes.contains(nome); });
            return novos;
        };
        // A backup killed while it waited for another instance's commit, as one can be in mid-copy.
        {
            ctx.conexao.fechar();
            Trava trava(arquivo, senha, true);
            const pid_t filho = fork();
            if (filho == 0) {
                Banco livro(arquivo, senha);
                trava.tomar(1h);
                realizarBackup(livro, alvo, senha);
                _exit(0);
            }
            for (const QDeadlineTimer prazo(10'000); novos().isEmpty() && !prazo.hasExpired();)
                std::this_thread::sleep_for(5ms);
            kill(filho, SIGKILL);
            waitpid(filho, nullptr, 0);
        }
        ASSERT_EQ(novos().size(), 1);
        ASSERT_TRUE(ctx.ConectarBanco());
        realizar(alvo);
        EXPECT_EQ(mensagem(), kRealizado);
        EXPECT_EQ(lerArquivo(alvo), lerArquivo(arquivo));
        EXPECT_EQ(ocultos(pasta), restantes);
    }
    EXPECT_EQ(ocultos(pasta), deOutros);
    for (const QString& nome : deOutros) {
        if (QFileInfo(pasta + '/' + nome).isFile() && !nome.endsWith("Zz9Yy8")) {
            EXPECT_EQ(lerArquivo(pasta + '/' + nome), "the user's") << nome.toStdString();
        }
    }
    EXPECT_EQ(lerArquivo(caminho("fora")), "the user's");
    kill(dono, SIGKILL);
    waitpid(dono, nullptr, 0);
}

TEST_F(Copias, ABackupNeverRemovesTheBookItselfWhateverItsName) {
    // A shared book that bears the name of a hidden copy of the target, as a killed backup into it would leave.
    QDir(caminho("")).mkpath("rede");
    const QString livro = caminho("rede/.copia.orvbd.backup-Livro1");
    ASSERT_TRUE(QFile::copy(arquivo, livro));
    usarEmRede(livro);
    comecar();
    realizar(caminho("rede/copia.orvbd"));
    EXPECT_EQ(mensagem(), kRealizado);
    ASSERT_TRUE(QFile::exists(livro));
    lancar(kPagar, {.descricao = "Depois"});
    EXPECT_EQ(noShell(livro, senha, "SELECT descricao FROM pagar ORDER BY código;"), "Atual\nDepois\n");
}

TEST_F(Copias, TheStartRemovesTheReportCopyThatAKilledSendLeft) {
    const QString relatorio = ctx.pastas.arquivo("relatório via-email.txt");
    gravarArquivo(relatorio, QByteArray("rows of the book"));
    comecar();
    EXPECT_FALSE(QFile::exists(relatorio));
}

TEST_F(Copias, ARestoredLocalBookIsItsOwnersAlone) {
    QFile::setPermissions(arquivo, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    comecar();
    restaurar(outroLivro("copia", "Restaurada"));
    EXPECT_EQ(mensagem(), kRestaurado);
    EXPECT_EQ(acesso(arquivo), 0600);
    EXPECT_THAT(despesas(), ElementsAre(u"Restaurada"));
}

} // namespace
} // namespace orvalis
