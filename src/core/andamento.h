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

/// After such a loop, and after each long step that follows it: the whole is done so far, and a job that lets events
/// run lets them run here, so that the next step's pause does not add to the loop's last stretch.
inline void relatarConclusao(const Andamento& andamento) {
    if (andamento)
        andamento(1, 1);
}

} // namespace orvalis
