#include "store/trabalho_a_parte.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace orvalis {
namespace {

constexpr std::chrono::milliseconds kPasso(5);
/// How long a job that was asked to stop may take to end before the caller goes on without it: enough to stop a copy
/// or a send between two of its steps, or a wait for a lock, short enough that Cancelar still answers at once.
constexpr std::chrono::milliseconds kDesistencia(50);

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
    /// What the job says in place of its text, in UTF-8; empty for its own.
    std::mutex trava;
    QByteArray texto;
};

/// The state of the job that runs on this thread, if any.
thread_local Estado* doTrabalho = nullptr;

/// Starts `trabalho` on a thread of its own, counted among the jobs that run apart until it ends.
void lancar(const std::shared_ptr<Estado>& estado, TrabalhoAParte trabalho) {
    {
        const std::lock_guard trava(emCurso().trava);
        ++emCurso().vivos;
    }
    std::thread([estado, trabalho = std::move(trabalho)]() mutable {
        doTrabalho = estado.get();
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
}

/// Naps until the job has ended or `prazo` has run out. Whether it ended.
bool terminouEm(const Estado& estado, std::chrono::milliseconds prazo) {
    for (const QDeadlineTimer ate(prazo); !estado.pronto && !ate.hasExpired();)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return estado.pronto;
}

} // namespace

bool executarAParte(Espera* espera, Aguardo aguardo, TrabalhoAParte trabalho) {
    const auto estado = std::make_shared<Estado>();
    lancar(estado, std::move(trabalho));
    const auto pronto = [&] { return estado->pronto.load(); };
    // A job that ends soon lets no events run in the middle of the caller's work.
    terminouEm(*estado, std::chrono::milliseconds(20));
    while (!espera && !pronto())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const char* const texto = aguardo.texto;
    QByteArray dito;
    while (!pronto()) {
        aguardo.feito = estado->feito;
        aguardo.total = estado->total;
        {
            const std::lock_guard trava(estado->trava);
            dito = estado->texto;
        }
        aguardo.texto = dito.isEmpty() ? texto : dito.constData();
        if (!espera->aguardar(aguardo)) {
            estado->parada.request_stop();
            for (const QDeadlineTimer prazo(kDesistencia); !pronto() && !prazo.hasExpired();) {
                espera->aguardar(aguardo);
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            return false;
        }
        std::this_thread::sleep_for(kPasso);
    }
    if (estado->falha)
        std::rethrow_exception(estado->falha);
    return true;
}

void dizerAoQueEspera(const QString& texto) {
    if (!doTrabalho)
        return;
    const std::lock_guard trava(doTrabalho->trava);
    doTrabalho->texto = texto.toUtf8();
}

bool executarAParte(std::chrono::milliseconds prazo, std::function<void()> trabalho) {
    const auto estado = std::make_shared<Estado>();
    lancar(estado, [trabalho = std::move(trabalho)](std::stop_token, const Andamento&) { trabalho(); });
    return terminouEm(*estado, prazo);
}

bool terminarTrabalhosAParte(std::chrono::milliseconds limite) {
    std::unique_lock trava(emCurso().trava);
    return emCurso().terminou.wait_for(trava, limite, [] { return emCurso().vivos == 0; });
}

} // namespace orvalis
