#pragma once

#include "core/falha.h"

#include <chrono>
#include <functional>

namespace orvalis {

/// What the program waits for and cannot hurry: another instance's lock, a file on a share, or a job of its own
/// that runs apart.
struct Aguardo {
    enum class Causa { Trava, Conexao, Tarefa };

    Causa causa = Causa::Trava;
    /// For a connection: the attempt to come, counted from 1, of how many there are in all.
    int tentativa = 0;
    int tentativas = 0;
    /// For a lock: how long it has been awaited, of how long it may be.
    std::chrono::milliseconds passou{};
    std::chrono::milliseconds limite{};
    /// For a lock: the wait's last turn, as its limit runs out. What the user did until then still counts.
    bool ultima = false;
    /// For a job: what it is, and how far it has come.
    const char* titulo = nullptr;
    const char* texto = nullptr;
    qint64 feito = 0;
    qint64 total = 0;
};

/// Told again and again while the store waits, a few milliseconds apart, so that the windows can go on answering and
/// the user can give up.
class Espera {
public:
    virtual ~Espera() = default;

    /// False once the user gave up, which ends the wait as its limit would.
    virtual bool aguardar(const Aguardo& aguardo) = 0;
    /// The wait is over, whatever ended it. Harmless when none began.
    virtual void terminar() noexcept = 0;
};

/// The user gave up a wait: that ends the action, and changes nothing else. No message tells of it.
class Desistencia : public FalhaRelatada {
public:
    Desistencia() : FalhaRelatada("A espera pelo banco de dados foi cancelada.") {}
};

/// Waits that long, telling `espera` meanwhile; without one it sleeps. False when the user gave up.
bool esperar(Espera* espera, const Aguardo& aguardo, std::chrono::milliseconds duracao);
/// Tells `espera` every few milliseconds until `pronto` holds. False when the user gave up first.
bool esperarAte(Espera& espera, const Aguardo& aguardo, const std::function<bool()>& pronto);

} // namespace orvalis
