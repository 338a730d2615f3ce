/*
 * Words a file's size for display, in units of 1024 × 1024 bytes with Brazilian separators.
 */
#include "platform/tamanho.h"

#include <QFileInfo>
#include <QLocale>

namespace orvalis {

std::optional<QString> tamanhoEmMegaBytes(const QString& caminho) {
    const QFileInfo arquivo(caminho);
    if (!arquivo.isFile())
        return std::nullopt;
    // 2621440 bytes give 2.5, shown as "2,50 MegaBytes".
    const double megas = static_cast<double>(arquivo.size()) / 1024 / 1024;
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(megas, 'f', 2) + " MegaBytes";
}

} // namespace orvalis
