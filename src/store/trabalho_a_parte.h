#pragma once

#include "core/andamento.h"
#include "store/espera.h"

#include <chrono>
#include <functional>
#include <stop_token>

namespace orvalis {

/// A job that runs apart. It is asked to stop through the token, and tells how far it has come.
using TrabalhoAParte = std::function<void(std::stop_token, const Andamento&)>;

/// Runs `trabalho` on a thread of its own, telling `espera` every few milliseconds until it ends, so that what can
/// take long (an open, a copy, a check, a send) freezes nothing; without `espera` it only waits. Rethrows what the job
/// threw. When the user gives up, the job is asked to stop and awaited a moment longer, then left to end alone, and
/// the result is false: so the job must own whatever it touches, and undo its own half-done work when it stops.
bool executarAParte(Espera* espera, Aguardo aguardo, TrabalhoAParte trabalho);
/// Within a job that executarAParte runs, on its own thread: what the one who waits shows for now in place of the job's
/// text, as while the job waits for another program; an empty text gives the job's own back. Elsewhere it does nothing.
void dizerAoQueEspera(const QString& texto);
/// Runs `trabalho` on a thread of its own and waits for it no longer than `prazo`: one that takes longer, as a file
/// system that stalls can make the least step, is left to end alone. True when it ended in time.
bool executarAParte(std::chrono::milliseconds prazo, std::function<void()> trabalho);
/// Before the program ends: waits up to `limite` for the jobs left to end alone. False when one still runs.
bool terminarTrabalhosAParte(std::chrono::milliseconds limite);

} // namespace orvalis
