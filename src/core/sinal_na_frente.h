#pragma once

#include "core/dinheiro.h"

namespace orvalis {

/// "R$ 1.234,50" and "-R$ 1.234,50". What rounds to zero has no sign.
inline QString comSinalNaFrente(Dinheiro valor) {
    return valor.arredondadoACentavos() < Dinheiro() ? '-' + valor.absoluto().emReais() : valor.emReais();
}

} // namespace orvalis
