#pragma once

#include "platform/pastas.h"

namespace orvalis {

/// Writes the entry with which the desktop starts `programa` when the user logs on. With an empty `programa` the
/// entry stays, switched off. Throws Falha.
void GravarRegistro(const Pastas& pastas, const QString& programa);

} // namespace orvalis
