/*
 * Waits by asking again and again: it tests the condition, tells `espera`, and sleeps a moment,
 * until the condition holds, the time is up or the user gives up.
 */
#include "store/espera.h"

#include <QDeadlineTimer>
#include <thread>

namespace orvalis {
namespace {

constexpr std::chrono::milliseconds kPasso(5);

/// Until `pronto` holds or `prazo` runs out, sleeping no later than that.
bool avisando(Espera& espera, const Aguardo& aguardo, const std::function<bool()>& pronto,
              const QDeadlineTimer& prazo) {
    // The condition is tested first, so one that already holds never reaches `espera`. Running out
    // of time also returns true.
    while (!pronto() && !prazo.hasExpired()) {
        if (!espera.aguardar(aguardo))
            return false;
        // With 2 ms left it sleeps 2, not 5.
        std::this_thread::sleep_for(std::min<std::chrono::nanoseconds>(kPasso, prazo.remainingTimeAsDuration()));
    }
    return true;
}

} // namespace

bool esperar(Espera* espera, const Aguardo& aguardo, std::chrono::milliseconds duracao) {
    if (!espera) {
        std::this_thread::sleep_for(duracao);
        return true;
    }
    return avisando(
        *espera, aguardo, [] { return false; }, QDeadlineTimer(duracao));
}

bool esperarAte(Espera& espera, const Aguardo& aguardo, const std::function<bool()>& pronto) {
    return avisando(espera, aguardo, pronto, QDeadlineTimer(QDeadlineTimer::Forever));
}

} // namespace orvalis
