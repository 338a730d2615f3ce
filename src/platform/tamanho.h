#pragma once

#include <QString>
#include <optional>

namespace orvalis {

/// The size of a file as "2,50 MegaBytes"; nothing when there is no such file.
std::optional<QString> tamanhoEmMegaBytes(const QString& caminho);

} // namespace orvalis
