#include "store/espera.h"

#include <QDeadlineTimer>
#include <thread>

namespace orvalis {

bool esperar(Espera* espera, const Aguardo& aguardo, std::chrono::milliseconds duracao) {
    if (!espera) {
        std::this_thread::sleep_for(duracao);
        return true;
    }
    constexpr std::chrono::milliseconds kPasso(5);
    for (const QDeadlineTimer prazo(duracao); !prazo.hasExpired();) {
        if (!espera->aguardar(aguardo))
            return false;
        std::this_thread::sleep_for(std::min<std::chrono::nanoseconds>(kPasso, prazo.remainingTimeAsDuration()));
    }
    return true;
}

} // namespace orvalis
