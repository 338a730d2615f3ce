#pragma once

#include "core/lado.h"

namespace orvalis {

class Contexto;

/// Opens the label set-up for the whole register of that side.
void abrirEtiquetas(Contexto& ctx, const Lado& lado);

} // namespace orvalis
