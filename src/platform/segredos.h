#pragma once

#include <QString>
#include <optional>

namespace orvalis {

/// Encrypts a text under this user's key, which is made in `pasta` on first use. Throws Falha.
QString proteger(const QString& pasta, const QString& segredo);
/// A text that is not in the protected form comes back as it is. Nothing when the key does not open it.
std::optional<QString> desproteger(const QString& pasta, const QString& guardado);

} // namespace orvalis
