// Openers whose windows are not built yet.
#include "agenda/agenda.h"
#include "core/falha.h"

namespace orvalis {

// Each opener here ignores its context and throws a Falha at once, so no call returns normally and
// the caller has to catch it. The message carries the function's own name, which is what tells one
// opener from another, so the two must be renamed together.
void abrirCompromissos(Contexto&) {
    throw Falha("abrirCompromissos ainda não foi construído.");
}
void mnuretcompgeral(Contexto&) {
    throw Falha("mnuretcompgeral ainda não foi construído.");
}
void mnuretcompmes(Contexto&) {
    throw Falha("mnuretcompmes ainda não foi construído.");
}
void mnuretcompdia(Contexto&) {
    throw Falha("mnuretcompdia ainda não foi construído.");
}
void abrirOrdemDeServico(Contexto&) {
    throw Falha("abrirOrdemDeServico ainda não foi construído.");
}
void abrirCalendario(Contexto&) {
    throw Falha("abrirCalendario ainda não foi construído.");
}
void abrirJurosEDescontos(Contexto&) {
    throw Falha("abrirJurosEDescontos ainda não foi construído.");
}
void abrirJurosEmParcelas(Contexto&) {
    throw Falha("abrirJurosEmParcelas ainda não foi construído.");
}

} // namespace orvalis
