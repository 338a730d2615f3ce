#pragma once

namespace orvalis {

class Contexto;

/// Shows the payables and receivables that fall due today, settled or not. With none, shows nothing.
void VerificarVencimentos(Contexto& ctx);

} // namespace orvalis
