// Openers whose windows are not built yet.
#include "core/falha.h"
#include "entries/entries.h"

namespace orvalis {

// The parameters have no names because none is read. The caller gets a Falha, not a normal return.
void abrirAdicao(Contexto&, const Lado&) {
    throw Falha("abrirAdicao ainda não foi construído.");
}
void abrirParcelas(Contexto&, const Lado&) {
    throw Falha("abrirParcelas ainda não foi construído.");
}
// Throws before giving an answer, so the caller sees neither true nor false.
bool abrirEdicao(Contexto&, const Lado&, qint64) {
    throw Falha("abrirEdicao ainda não foi construído.");
}
bool abrirRecibo(Contexto&, const Lado&, qint64) {
    throw Falha("abrirRecibo ainda não foi construído.");
}
void abrirCentros(Contexto&, const Lado&) {
    throw Falha("abrirCentros ainda não foi construído.");
}

} // namespace orvalis
