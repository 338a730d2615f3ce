#pragma once

#include "output/grade.h"

namespace orvalis {

class Contexto;

/// The payables and receivables that fall due today, settled or not.
struct Vencimentos {
    Grade pagar;
    Grade receber;
};

/// Read with the start's loads, so that damage in them is met while the book is still to be decided.
Vencimentos lerVencimentos(Contexto& ctx);
/// Shows them in the alert; with none, shows nothing.
void VerificarVencimentos(Contexto& ctx, const Vencimentos& vencimentos);

} // namespace orvalis
