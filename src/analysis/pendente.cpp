// Openers whose windows are not built yet.
#include "analysis/analysis.h"
#include "core/falha.h"

namespace orvalis {

void abrirRelatorioIntegrado(Contexto&) {
    throw Falha("abrirRelatorioIntegrado ainda não foi construído.");
}
void abrirRelatorioDeCentros(Contexto&, const Lado&) {
    throw Falha("abrirRelatorioDeCentros ainda não foi construído.");
}

} // namespace orvalis
