#pragma once

#include <QFileDevice>
#include <QString>

/// The reasons of the system in the words of the user. Qt and the C library speak English, and their words would
/// stand raw inside Portuguese messages.
namespace orvalis {

/// For an errno value, such as "uma parte do caminho não é uma pasta".
QString motivoDoSistema(int erro);
/// For a file, a save file or a temporary folder that failed: `textoDoQt` is its errorString(). Where Qt gave no
/// reason, as after a failed flush, `erro` is the errno that the failed call left, if it was cleared before.
QString motivoDoArquivo(const QString& textoDoQt, QFileDevice::FileError tipo = QFileDevice::UnspecifiedError,
                        int erro = 0);
inline QString motivoDoArquivo(const QFileDevice& arquivo, int erro = 0) {
    return motivoDoArquivo(arquivo.errorString(), arquivo.error(), erro);
}
/// The errno of that reason where Qt worded one of the system's, else `erro`.
int erroDoArquivo(const QString& textoDoQt, int erro = 0);

} // namespace orvalis
