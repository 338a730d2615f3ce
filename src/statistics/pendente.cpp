// Openers whose windows are not built yet.
#include "core/falha.h"
#include "statistics/statistics.h"

namespace orvalis {

void abrirConfGrafico(Contexto&, Tabela) {
    throw Falha("abrirConfGrafico ainda não foi construído.");
}
void abrirGraficoDespesasReceitas(Contexto&) {
    throw Falha("abrirGraficoDespesasReceitas ainda não foi construído.");
}

} // namespace orvalis
