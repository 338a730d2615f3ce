#include "platform/pastas.h"

#include "core/falha.h"
#include "platform/motivos.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace orvalis {

Pastas Pastas::doUsuario() {
    const QString dados = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString configuracao = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString escolhida = qEnvironmentVariable("ORVALIS_DIR");
    return {.programa = escolhida.isEmpty() ? dados + "/orvalis" : QDir(escolhida).absolutePath(),
            .configuracao = configuracao + "/orvalis",
            .autostart = configuracao + "/autostart",
            .impressao = qEnvironmentVariable("ORVALIS_PRINT_DIR")};
}

void prepararPastaDoPrograma(const Pastas& pastas, const std::function<void(const Pastas&)>& preencher) {
    // Hidden entries do not count, so the staging folder of an interrupted first start does no harm.
    if (!QDir(pastas.programa).isEmpty())
        return;
    QDir().mkpath(pastas.programa);
    const QTemporaryDir provisoria(pastas.arquivo(".novo-XXXXXX"));
    if (!provisoria.isValid())
        throw Falha("Não foi possível gravar na pasta " + pastas.programa + ": " +
                    motivoDoArquivo(provisoria.errorString()));
    const Pastas provisorias{.programa = provisoria.path()};
    preencher(provisorias);

    // A rename never replaces, so two first starts at once leave one whole set.
    QFile::rename(provisorias.bancoLocal(), pastas.bancoLocal());
    for (const QString& nome : QDir(provisoria.path()).entryList(QDir::Files))
        QFile::rename(provisorias.arquivo(nome), pastas.arquivo(nome));
}

} // namespace orvalis
