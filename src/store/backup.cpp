#include "store/backup.h"

#include "platform/arquivo.h"
#include "platform/motivos.h"
#include "store/banco_ilegivel.h"
#include "store/esquema.h"

#include <QDir>
#include <QTemporaryDir>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace orvalis {
namespace {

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

void abrirParaLer(QFile& arquivo) {
    if (!arquivo.open(QIODevice::ReadOnly))
        falharAoLer(arquivo);
}

void copiar(QFile& origem, const QString& destino) {
    gravarArquivo(destino, [&](QIODevice& copia) {
        QByteArray bloco(1 << 20, Qt::Uninitialized);
        while (const qint64 lidos = origem.read(bloco.data(), bloco.size())) {
            if (lidos < 0)
                falharAoLer(origem);
            if (copia.write(bloco.constData(), lidos) != lidos)
                throw Falha("Não foi possível gravar o arquivo " + destino + ": " +
                            motivoDoArquivo(copia.errorString()));
        }
    });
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

} // namespace

void realizarBackup(Banco& banco, const QString& destino) {
    std::error_code ausente;
    if (std::filesystem::equivalent(nativo(banco.caminho()), nativo(destino), ausente))
        throw Falha("O backup não pode ser gravado sobre o próprio banco de dados.");

    // Closing any descriptor of the file drops this process's locks on it, so this one outlives the lock.
    QFile origem(banco.caminho());
    abrirParaLer(origem);
    // An unfinished query holds the read lock, under which nobody commits.
    Consulta trava = banco.consultar("SELECT name FROM sqlite_master");
    trava.proxima();
    if (banco.substituido())
        throw Falha("O arquivo do banco de dados foi substituído, repita a operação.");
    copiar(origem, destino);
    sincronizarPastaDe(destino);
}

void restaurarBackup(const QString& origem, const QString& caminho, const QString& senha) {
    // Other instances may reach the file by another path, so a link is followed, not replaced.
    const QString destino = real(caminho);
    const QFileInfo atual(destino);
    const QTemporaryDir pasta(atual.absoluteDir().filePath(".restaurando-XXXXXX"));
    if (!pasta.isValid())
        throw Falha("Não foi possível gravar na pasta " + atual.absolutePath() + ": " +
                    motivoDoArquivo(pasta.errorString()));

    const QString provisorio = pasta.filePath("copia");
    {
        QFile arquivo(origem);
        abrirParaLer(arquivo);
        copiar(arquivo, provisorio);
        Banco copia(provisorio, senha);
        conferirBanco(copia);
    }
    herdarAcesso(destino, provisorio);

    const Trava trava(destino, senha);
    // A journal left by the old file would be played back into the new one.
    if (QFile diario(destino + "-journal"); diario.exists()) {
        if (!diario.remove())
            throw Falha("Não foi possível remover o arquivo " + diario.fileName() + ": " + motivoDoArquivo(diario));
        sincronizarPastaDe(destino);
    }
    std::error_code falha;
    std::filesystem::rename(nativo(provisorio), nativo(destino), falha);
    if (falha)
        throw Falha("Não foi possível substituir o arquivo " + destino + ": " + motivoDoSistema(falha.value()));
    sincronizarPastaDe(destino);
}

} // namespace orvalis
