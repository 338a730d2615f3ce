#pragma once

#include <QtGlobal>
#include <functional>

namespace orvalis {

/// Told now and then how far a long job is. May be empty.
using Andamento = std::function<void(qint64 feito, qint64 total)>;

/// For the inside of a loop over rows: passes one step in a few hundred on.
inline void relatar(const Andamento& andamento, qint64 feito, qint64 total) {
    if (feito % 256 == 0 && andamento)
        andamento(feito, total);
}

} // namespace orvalis
