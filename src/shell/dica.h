#pragma once

#include "shell/opcoes.h"

namespace orvalis {

/// The tip of the day, whether or not tips are shown at start.
void abrirDica(Contexto& ctx, const AoMudarOpcao& aoMudar);

} // namespace orvalis
