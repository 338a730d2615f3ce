#include "store/espera.h"

#include <QDeadlineTimer>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace orvalis {
namespace {

constexpr std::chrono::milliseconds kPasso(5);
/// How long a job that was asked to stop may take to end before the caller goes on without it: enough to stop a copy
/// or a send between two of its steps, short enough that the user never waits on a call that cannot be stopped.
constexpr std::chrono::milliseconds kDesistencia(250);

/// The jobs that run apart. Never destroyed, since a job left to end alone may outlive every other object.
struct EmCurso {
    std::mutex trava;
    std::condition_variable terminou;
    int vivos = 0;
};

EmCurso& emCurso() {
    static auto* const emCurso = new EmCurso;
    return *emCurso;
}

/// What a job shares with the one who waits for it.
struct Estado {
    std::stop_source parada;
    std::atomic<qint64> feito = 0;
    std::atomic<qint64> total = 0;
    std::exception_ptr falha;
    std::atomic<bool> pronto = false;
};

/// Until `pronto` holds or `prazo` runs out, sleeping no later than that.
bool avisando(Espera& espera, const Aguardo& aguardo, const std::function<bool()>& pronto,
              const QDeadlineTimer& prazo) {
    while (!pronto() && !prazo.hasExpired()) {
        if (!espera.aguardar(aguardo))
            return false;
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

bool esperarPor(Espera* espera, Aguardo aguardo, TrabalhoAParte trabalho) {
    const auto estado = std::make_shared<Estado>();
    {
        const std::lock_guard trava(emCurso().trava);
        ++emCurso().vivos;
    }
    std::thread([estado, trabalho = std::move(trabalho)]() mutable {
        try {
            trabalho(estado->parada.get_token(), [&estado = *estado](qint64 feito, qint64 total) {
                estado.feito = feito;
                estado.total = total;
            });
        } catch (...) {
            estado->falha = std::current_exception();
        }
        // What the job held goes before it counts as ended.
        trabalho = nullptr;
        estado->pronto = true;
        const std::lock_guard trava(emCurso().trava);
        --emCurso().vivos;
        emCurso().terminou.notify_all();
    }).detach();

    const auto pronto = [&] { return estado->pronto.load(); };
    // A job that ends soon lets no events run in the middle of the caller's work.
    for (const QDeadlineTimer calma(20); !pronto() && !calma.hasExpired();)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    while (!espera && !pronto())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    while (!pronto()) {
        aguardo.feito = estado->feito;
        aguardo.total = estado->total;
        if (!espera->aguardar(aguardo)) {
            estado->parada.request_stop();
            for (const QDeadlineTimer prazo(kDesistencia); !pronto() && !prazo.hasExpired();) {
                espera->aguardar(aguardo);
                std::this_thread::sleep_for(kPasso);
            }
            return false;
        }
        std::this_thread::sleep_for(kPasso);
    }
    if (estado->falha)
        std::rethrow_exception(estado->falha);
    return true;
}

bool terminarTrabalhosAParte(std::chrono::milliseconds limite) {
    std::unique_lock trava(emCurso().trava);
    return emCurso().terminou.wait_for(trava, limite, [] { return emCurso().vivos == 0; });
}

} // namespace orvalis
