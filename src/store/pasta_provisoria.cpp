#include "store/pasta_provisoria.h"

#include "core/falha.h"
#include "platform/motivos.h"
#include "store/caminhos.h"
#include "store/ocultos.h"

#include <QDir>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvalis {
namespace {

/// The hidden folders in which a restore prepares its copy, each named by this and six letters or digits, and the
/// name of the copy inside.
constexpr char kProvisoria[] = ".restaurando-";
constexpr char kCopiaNaProvisoria[] = "copia";

} // namespace

Provisoria::Provisoria(const QString& destino) {
    const QDir dono = QFileInfo(destino).absoluteDir();
    trava_ = fazerTravado(
        [&] {
            pasta_.emplace(dono.filePath(QString(kProvisoria) + "XXXXXX"));
            if (!pasta_->isValid())
                throw Falha("Não foi possível gravar na pasta " + dono.path() + ": " +
                            motivoDoArquivo(pasta_->errorString()));
            return pasta_->path();
        },
        O_DIRECTORY);
    if (trava_ < 0)
        throw Falha("Não foi possível gravar na pasta " + dono.path() + ": " + motivoDoSistema(ENOENT));
}

Provisoria::~Provisoria() {
    if (trava_ >= 0)
        ::close(trava_);
}

QString Provisoria::arquivo() const {
    return pasta_->filePath(kCopiaNaProvisoria);
}

void limparRestauracoesInterrompidas(const QString& caminho) {
    removerSobras(
        QFileInfo(real(caminho)).absolutePath(), kProvisoria, O_DIRECTORY,
        [](const QFileInfo& sobra) { return sobra.isDir(); },
        [](int trava, const QString& sobra) {
            // A restore fills its folder with the copy alone, and the engine's files beside it. A folder that holds
            // anything else, or any of them as other than a plain file, was not filled by the program, and stays.
            const QStringList dentro =
                QDir(sobra).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
            const auto doPrograma = [trava](const QString& nome) {
                const QString copia = QString::fromUtf8(kCopiaNaProvisoria);
                struct stat estado {};
                return (nome == copia ||
                        std::ranges::any_of(kArquivosDoMotor,
                                            [&](const QString& sufixo) { return nome == copia + sufixo; })) &&
                       ::fstatat(trava, QFile::encodeName(nome).constData(), &estado, AT_SYMLINK_NOFOLLOW) == 0 &&
                       S_ISREG(estado.st_mode);
            };
            if (std::ranges::all_of(dentro, doPrograma)) {
                for (const QString& nome : dentro)
                    ::unlinkat(trava, QFile::encodeName(nome).constData(), 0);
                // Fails, and leaves the folder, if something came into it meanwhile.
                ::rmdir(nativo(sobra).c_str());
            }
        });
}

} // namespace orvalis
