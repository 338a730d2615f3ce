#pragma once

#include "statistics/figuras.h"

namespace orvalis {

class Contexto;

/// Shows the statistics window with nothing left of what it showed before.
QWidget* mostrarEstatisticas(Contexto& ctx, const QString& legenda, const Figuras& figuras);

} // namespace orvalis
