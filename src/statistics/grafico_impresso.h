#pragma once

#include "output/identidade.h"
#include "output/pagina.h"
#include "statistics/grafico.h"

namespace orvalis {

/// One page: the chart, and its figures under it.
Documento graficoImpresso(const Grafico& grafico, const QString& titulo, const Identidade& identidade);

} // namespace orvalis
