#pragma once

#include "output/identidade.h"
#include "output/lista_impressa.h"
#include "output/saida.h"
#include "statistics/estatistica_por_nome.h"

/// The statistics of each name as a saved file and on paper.
namespace orvalis {

void escreverEstatistica(Saida& saida, const EstatisticaPorNome& estatistica, const Identidade& identidade);
ListaImpressa estatisticaImpressa(const EstatisticaPorNome& estatistica, const Identidade& identidade);

} // namespace orvalis
