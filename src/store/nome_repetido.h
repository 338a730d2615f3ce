#pragma once

#include "core/nomes.h"
#include "store/banco.h"

namespace orvalis {

/// The unique keys of the registers fold only plain letters, so that JOÃO would get in beside João: each register
/// checks a new name against its names itself, in the transaction that stores it.
inline void recusarRepetido(const QStringList& registrados, const QString& nome, const QString& motivo) {
    if (contemNome(registrados, nome))
        throw NomeDuplicado(motivo);
}

} // namespace orvalis
