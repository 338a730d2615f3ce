#include "store/backup.h"

#include "platform/arquivo.h"
#include "platform/motivos.h"
#include "store/banco_ilegivel.h"
#include "store/esquema.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvalis {
namespace {

/// The hidden folders in which a restore prepares its copy.
constexpr char kProvisoria[] = ".restaurando-";

std::filesystem::path nativo(const QString& caminho) {
    return QFile::encodeName(caminho).toStdString();
}

/// The file that a link leads to.
QString real(const QString& caminho) {
    const QFileInfo arquivo(caminho);
    return arquivo.exists() ? arquivo.canonicalFilePath() : arquivo.absoluteFilePath();
}

[[noreturn]] void falharAoLer(const QFile& arquivo) {
    throw Falha("Não foi possível ler o arquivo " + arquivo.fileName() + ": " + motivoDoArquivo(arquivo));
}

[[noreturn]] void falharAoGravar(const QString& arquivo, const QString& motivo) {
    throw Falha("Não foi possível gravar o arquivo " + arquivo + ": " + motivo);
}

void abrirParaLer(QFile& arquivo) {
    if (!arquivo.open(QIODevice::ReadOnly))
        falharAoLer(arquivo);
}

void transferir(QFile& origem, QIODevice& copia, const QString& destino) {
    QByteArray bloco(1 << 20, Qt::Uninitialized);
    while (const qint64 lidos = origem.read(bloco.data(), bloco.size())) {
        if (lidos < 0)
            falharAoLer(origem);
        if (copia.write(bloco.constData(), lidos) != lidos)
            falharAoGravar(destino, motivoDoArquivo(copia.errorString()));
    }
}

/// The whole of `origem` into `copia`, on the disk before anything renames it into place.
void transferirAteODisco(QFile& origem, QFileDevice& copia, const QString& destino) {
    transferir(origem, copia, destino);
    if (!copia.flush() || ::fsync(copia.handle()) != 0)
        falharAoGravar(destino, motivoDoArquivo(copia, errno));
}

void copiar(QFile& origem, const QString& destino) {
    gravarArquivo(
        destino, [&](QIODevice& copia) { transferir(origem, copia, destino); }, Acesso::SoDoUsuario);
}

/// A rename survives a power cut only once its folder is on the disk. Not every file system can be asked to.
void sincronizarPastaDe(const QString& arquivo) {
    const int pasta =
        ::open(nativo(QFileInfo(real(arquivo)).absolutePath()).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (pasta < 0)
        return;
    ::fsync(pasta);
    ::close(pasta);
}

void renomear(const QString& de, const QString& para) {
    std::error_code falha;
    std::filesystem::rename(nativo(de), nativo(para), falha);
    if (falha)
        throw Falha("Não foi possível substituir o arquivo " + para + ": " + motivoDoSistema(falha.value()));
}

/// Throws unless the copy opens under `senha` and is a whole book.
void conferirCopia(const QString& copia, const QString& senha) {
    Banco banco(copia, senha);
    conferirBanco(banco);
}

/// The others who share the book reach it through its owner, group and mode. Only the superuser may give a file away.
void herdarAcesso(const QString& antigo, const QString& novo) {
    struct stat estado {};
    if (::stat(nativo(antigo).c_str(), &estado) != 0)
        return;
    for (const uid_t dono : {estado.st_uid, ::geteuid()}) {
        if (::chown(nativo(novo).c_str(), dono, estado.st_gid) == 0)
            break;
    }
    ::chmod(nativo(novo).c_str(), estado.st_mode & ACCESSPERMS);
}

/// A second name for the file, or a copy where the file system has no links. Never over another file.
void guardar(const QString& arquivo, const QString& como) {
    if (::link(nativo(arquivo).c_str(), nativo(como).c_str()) == 0)
        return;
    if (errno == EEXIST)
        falharAoGravar(como, motivoDoSistema(EEXIST));
    QFile original(arquivo);
    abrirParaLer(original);
    QTemporaryFile copia(como + ".XXXXXX");
    if (!copia.open())
        falharAoGravar(como, motivoDoArquivo(copia, errno));
    transferirAteODisco(original, copia, como);
    if (QFile::exists(como))
        falharAoGravar(como, motivoDoSistema(EEXIST));
    renomear(copia.fileName(), como);
    copia.setAutoRemove(false);
}

/// The write lock of the file about to be replaced. One that nobody can read has no writers to keep out.
class Trava {
public:
    Trava(const QString& caminho, const QString& senha) {
        try {
            if (QFile::exists(caminho))
                transacao_.emplace(banco_.emplace(caminho, senha));
        } catch (const BancoIlegivel&) {
            banco_.reset();
        }
    }

private:
    std::optional<Banco> banco_;
    std::optional<Transacao> transacao_;
};

/// A hidden folder beside the book, for a copy on its way in. It is locked while in use, so that a later start can
/// tell the leftover of a restore that was killed from one under way.
class Provisoria {
public:
    explicit Provisoria(const QString& destino)
        : pasta_(QFileInfo(destino).absoluteDir().filePath(QString(kProvisoria) + "XXXXXX")),
          trava_(::open(nativo(pasta_.path()).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (!pasta_.isValid())
            throw Falha("Não foi possível gravar na pasta " + QFileInfo(destino).absolutePath() + ": " +
                        motivoDoArquivo(pasta_.errorString()));
        if (trava_ >= 0)
            ::flock(trava_, LOCK_EX);
    }
    ~Provisoria() {
        if (trava_ >= 0)
            ::close(trava_);
    }
    Q_DISABLE_COPY_MOVE(Provisoria)

    QString arquivo() const { return pasta_.filePath("copia"); }

private:
    QTemporaryDir pasta_;
    int trava_;
};

/// Replaces `destino` by the checked copy under the write lock of the old file, keeping that one under `guardarComo`.
void colocarNoLugar(const QString& copia, const QString& destino, const QString& senha, const QString& guardarComo) {
    const Trava trava(destino, senha);
    const bool guardando = !guardarComo.isEmpty() && QFile::exists(destino);
    if (guardando)
        guardar(destino, guardarComo);
    // A journal left by the old file would be played back into the new one. It belongs to the file that is kept.
    if (QFile diario(destino + "-journal"); diario.exists()) {
        if (guardando)
            renomear(diario.fileName(), guardarComo + "-journal");
        else if (!diario.remove())
            throw Falha("Não foi possível remover o arquivo " + diario.fileName() + ": " + motivoDoArquivo(diario));
        sincronizarPastaDe(destino);
    }
    renomear(copia, destino);
    sincronizarPastaDe(destino);
}

} // namespace

void realizarBackup(Banco& banco, const QString& destino, const QString& senha) {
    std::error_code ausente;
    if (std::filesystem::equivalent(nativo(banco.caminho()), nativo(destino), ausente))
        throw Falha("O backup não pode ser gravado sobre o próprio banco de dados.");

    // Beside the target, so that the rename is one step; hidden, and readable by its owner only, like any book.
    const QString alvo = real(destino);
    const QFileInfo informacoes(alvo);
    QTemporaryFile copia(informacoes.absoluteDir().filePath('.' + informacoes.fileName() + ".XXXXXX"));
    if (!copia.open())
        falharAoGravar(destino, motivoDoArquivo(copia, errno));
    {
        // Closing any descriptor of the file drops this process's locks on it, so this one outlives the lock.
        QFile origem(banco.caminho());
        abrirParaLer(origem);
        // An unfinished query holds the read lock, under which nobody commits.
        Consulta trava = banco.consultar("SELECT name FROM sqlite_master");
        trava.proxima();
        if (banco.substituido())
            throw Falha("O arquivo do banco de dados foi substituído, repita a operação.");
        transferirAteODisco(origem, copia, destino);
    }
    copia.close();
    try {
        conferirCopia(copia.fileName(), senha);
    } catch (const Falha& falha) {
        throw Falha("O banco de dados em uso não passou na verificação, o backup não foi gravado. " + falha.motivo());
    }
    renomear(copia.fileName(), alvo);
    copia.setAutoRemove(false);
    sincronizarPastaDe(alvo);
}

void restaurarBackup(const QString& origem, const QString& caminho, const QString& senha, const QString& guardarComo) {
    // Other instances may reach the file by another path, so a link is followed, not replaced.
    const QString destino = real(caminho);
    const Provisoria pasta(destino);
    {
        QFile arquivo(origem);
        abrirParaLer(arquivo);
        copiar(arquivo, pasta.arquivo());
    }
    conferirCopia(pasta.arquivo(), senha);
    herdarAcesso(destino, pasta.arquivo());
    colocarNoLugar(pasta.arquivo(), destino, senha, guardarComo);
}

void substituirPorBancoNovo(const QString& caminho, const QString& senha, const QString& guardarComo) {
    const QString destino = real(caminho);
    const Provisoria pasta(destino);
    criarBanco(pasta.arquivo(), senha);
    colocarNoLugar(pasta.arquivo(), destino, senha, guardarComo);
}

void limparRestauracoesInterrompidas(const QString& caminho) {
    const QDir pasta = QFileInfo(real(caminho)).absoluteDir();
    // A link is never followed, lest the removal reach into another folder.
    const auto filtros = QDir::Dirs | QDir::Hidden | QDir::NoSymLinks | QDir::NoDotAndDotDot;
    for (const QFileInfo& sobra : pasta.entryInfoList({QString(kProvisoria) + '*'}, filtros)) {
        const int trava = ::open(nativo(sobra.filePath()).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (trava < 0)
            continue;
        if (::flock(trava, LOCK_EX | LOCK_NB) == 0)
            QDir(sobra.filePath()).removeRecursively();
        ::close(trava);
    }
}

} // namespace orvalis
