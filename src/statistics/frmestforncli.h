#pragma once

#include "statistics/estatistica_por_nome.h"

namespace orvalis {

class Contexto;

/// Shows the window of the statistics of each name, with nothing left of what it showed before.
void mostrarEstatisticaPorNome(Contexto& ctx, EstatisticaPorNome estatistica);

} // namespace orvalis
