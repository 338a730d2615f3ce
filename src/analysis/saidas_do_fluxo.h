#pragma once

#include "analysis/fluxo.h"
#include "output/identidade.h"
#include "output/lista_impressa.h"
#include "output/saida.h"

/// A cash flow as an HTML file and on paper.
namespace orvalis {

void escreverFluxo(Saida& saida, const Fluxo& fluxo, const Identidade& identidade);
/// The flow of one side. `grade` is its list with the column widths to print.
ListaImpressa impressaoDoFluxo(const Fluxo& fluxo, const Grade& grade, const Identidade& identidade);
Documento impressaoDoFluxoGeral(const Fluxo& fluxo, const Identidade& identidade, const Andamento& andamento);

} // namespace orvalis
