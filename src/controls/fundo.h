#pragma once

#include "platform/pastas.h"

class QWidget;

namespace orvalis {

/// Repeats the program's "fundo.gif" behind the window's controls. Without that file the window stays plain.
void aplicarFundo(QWidget& janela, const Pastas& pastas);

} // namespace orvalis
