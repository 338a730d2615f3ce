#pragma once

#include "widgets/janela.h"

/// The two small windows of the mail window.
namespace orvalis {

void abrirLoginDoEmail(Contexto& ctx);
/// Shows the sending window, which the caller closes.
Janela& abrirEnviando(Contexto& ctx, const QString& titulo, const QString& texto);

} // namespace orvalis
