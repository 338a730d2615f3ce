#pragma once

#include <functional>

namespace orvalis {

class Contexto;

/// Tells the main window that a setting which its menu shows as a tick has changed.
using AoMudarOpcao = std::function<void()>;

/// Writes the start entry and only then the setting `Iniciar`. Throws Falha.
void iniciarComOSistema(Contexto& ctx, bool iniciar);

} // namespace orvalis
