#pragma once

#include "controls/lista.h"

namespace orvalis {

/// Widens a column of amounts to its longest text, since an amount cut short is of no use.
void alargarSePreciso(Lista& lista, int coluna);

} // namespace orvalis
