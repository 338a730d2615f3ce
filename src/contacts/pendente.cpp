// Openers whose windows are not built yet.
#include "contacts/contacts.h"
#include "core/falha.h"

namespace orvalis {

void abrirContatos(Contexto&, const Lado&) {
    throw Falha("abrirContatos ainda não foi construído.");
}
void abrirNovoContato(Contexto&, const Lado&) {
    throw Falha("abrirNovoContato ainda não foi construído.");
}
void abrirFinanceiro(Contexto&, const Lado&) {
    throw Falha("abrirFinanceiro ainda não foi construído.");
}
void abrirBoleto(Contexto&) {
    throw Falha("abrirBoleto ainda não foi construído.");
}

} // namespace orvalis
