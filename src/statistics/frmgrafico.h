#pragma once

#include "statistics/grafico.h"

namespace orvalis {

class Contexto;

inline constexpr char kJanelaDoGrafico[] = "frmgrafico";

/// Shows the chart window with nothing left of what it showed before.
QWidget* mostrarGrafico(Contexto& ctx, const QString& legenda, const Grafico& grafico);

} // namespace orvalis
