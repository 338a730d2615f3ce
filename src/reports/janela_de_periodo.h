#pragma once

#include "reports/relatorio.h"

namespace orvalis {

class Contexto;

/// Shows a period view in `frmmovimento`, in place of whatever was there.
void exibirPeriodo(Contexto& ctx, const Relatorio& visao);

} // namespace orvalis
