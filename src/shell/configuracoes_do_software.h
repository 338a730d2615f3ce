#pragma once

#include "shell/opcoes.h"

namespace orvalis {

/// The settings window, in which every control saves its setting as it changes.
void abrirConfiguracoes(Contexto& ctx, const AoMudarOpcao& aoMudar);

} // namespace orvalis
