#pragma once

#include "core/montante.h"

namespace orvalis {

/// "R$ 1.234,50" and "-R$ 1.234,50". What rounds to zero has no sign.
inline QString comSinalNaFrente(Montante valor) {
    return valor.arredondadoACentavos() < Montante() ? '-' + valor.absoluto().emReais() : valor.emReais();
}

} // namespace orvalis
