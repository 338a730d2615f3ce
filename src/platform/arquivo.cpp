/*
 * Reads whole files and replaces them through QSaveFile. The target changes only at commit(), so
 * an exception on the way, even one from `escrever`, discards the temporary file.
 */
#include "platform/arquivo.h"

#include "core/falha.h"
#include "platform/motivos.h"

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
    const auto conferir = [&](const std::function<bool()>& chamada) {
        // Cleared so that an old error is not reported as the reason for this failure.
        errno = 0;
        if (!chamada()) {
            const int erro = errno;
            throw FalhaDoSistema("Não foi possível gravar o arquivo " + caminho + ": " + motivoDoArquivo(arquivo, erro),
                                 erroDoArquivo(arquivo.errorString(), erro));
        }
    };
    conferir([&] { return arquivo.open(QIODevice::WriteOnly); });
    // Narrowed before any content is written, so other users cannot open the temporary file while
    // it fills.
    if (acesso == Acesso::SoDoUsuario)
        conferir([&] { return arquivo.setPermissions(QFile::ReadOwner | QFile::WriteOwner); });
    escrever(arquivo);
    // commit() overlooks a failure of its own last flush and of its sync, which is when a share reports a full disk.
    conferir([&] { return arquivo.flush(); });
    // fsync sees only what flush() has passed to the system, hence the order. EINVAL means that
    // the file does not support syncing, and is let through.
    if (const int erro = ::fsync(arquivo.handle()) != 0 ? errno : 0; erro != 0 && erro != EINVAL)
        throw FalhaDoSistema("Não foi possível gravar o arquivo " + caminho + ": " + motivoDoSistema(erro), erro);
    conferir([&] { return arquivo.commit(); });
}

void gravarArquivo(const QString& caminho, const QByteArray& conteudo, Acesso acesso) {
    // The result of write() can be ignored because QSaveFile remembers the error and commit() then
    // fails.
    gravarArquivo(
        caminho, [&](QIODevice& arquivo) { arquivo.write(conteudo); }, acesso);
}

} // namespace orvalis
