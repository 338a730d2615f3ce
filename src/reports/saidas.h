#pragma once

#include "output/identidade.h"
#include "output/lista_impressa.h"
#include "output/saida.h"
#include "reports/relatorio.h"

/// A report, and a period view, as a saved file and on paper.
namespace orvalis {

void escreverRelatorio(Saida& saida, const Relatorio& relatorio, const Identidade& identidade);
ListaImpressa impressaoDoRelatorio(const Relatorio& relatorio, const Identidade& identidade);

void escreverPeriodo(Saida& saida, const Relatorio& visao, const Identidade& identidade);
Documento impressaoDoPeriodo(const Relatorio& visao, const Identidade& identidade, const Andamento& andamento);

} // namespace orvalis
