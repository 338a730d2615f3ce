// Openers whose windows are not built yet.
#include "core/falha.h"
#include "mail/mail.h"

namespace orvalis {

void mnuretviaemail(Contexto&) {
    throw Falha("mnuretviaemail ainda não foi construído.");
}
void mnuestviaemail(Contexto&) {
    throw Falha("mnuestviaemail ainda não foi construído.");
}

} // namespace orvalis
