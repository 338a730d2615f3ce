#include "platform/arquivo.h"

#include "core/falha.h"

#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <unistd.h>

namespace orvalis {

QByteArray lerArquivo(const QString& caminho) {
    QFile arquivo(caminho);
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
}

void gravarArquivo(const QString& caminho, const std::function<void(QIODevice&)>& escrever, Acesso acesso) {
    QSaveFile arquivo(caminho);
    const auto conferir = [&](bool certo) {
        if (!certo)
            throw Falha("Não foi possível gravar o arquivo " + caminho + ": " + arquivo.errorString());
    };
    conferir(arquivo.open(QIODevice::WriteOnly));
    if (acesso == Acesso::SoDoUsuario)
        conferir(arquivo.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
    escrever(arquivo);
    // commit() overlooks a failure of its own last flush and of its sync, which is when a share reports a full disk.
    conferir(arquivo.flush());
    if (::fsync(arquivo.handle()) != 0 && errno != EINVAL)
        throw Falha("Não foi possível gravar o arquivo " + caminho + ": " + qt_error_string(errno));
    conferir(arquivo.commit());
}

void gravarArquivo(const QString& caminho, const QByteArray& conteudo, Acesso acesso) {
    gravarArquivo(
        caminho, [&](QIODevice& arquivo) { arquivo.write(conteudo); }, acesso);
}

} // namespace orvalis
