#pragma once

namespace orvalis {

class Contexto;

/// Hides every window behind the lock screen until a user signs in.
void bloquearSoftware(Contexto& ctx);

} // namespace orvalis
