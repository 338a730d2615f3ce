#pragma once

#include "frame/janela.h"

namespace orvalis {

/// Shows the sending window, which the caller closes.
Janela& abrirEnviando(Contexto& ctx, const QString& titulo, const QString& texto);

} // namespace orvalis
