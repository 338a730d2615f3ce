#pragma once

#include "frame/contexto.h"
#include "output/pagina.h"

namespace orvalis {

/// Prints on the default printer or, with `escolher`, as the printer dialog says, which may be to a file. False when
/// the user cancels the dialog. Throws FalhaDeImpressao, or Falha for a file that cannot be written.
bool enviarAImpressora(Contexto& ctx, QWidget* dono, const Documento& documento, bool escolher);

} // namespace orvalis
