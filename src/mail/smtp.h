#pragma once

#include "core/andamento.h"
#include "core/falha.h"

#include <QDateTime>
#include <QString>
#include <chrono>
#include <stop_token>

namespace orvalis {

/// A mail from the user to the user.
struct Carta {
    /// Sender and recipient, without angle brackets.
    QString endereco;
    /// In ASCII.
    QString assunto;
    QString html;
    /// The path of a Windows-1252 text file, or empty.
    QString anexo;
    QDateTime data;
};

struct ServidorSmtp {
    /// "host" or "host:port". The port is 587 by default, and 465 means TLS from the first byte.
    QString endereco;
    /// With a login, TLS is required; without one, it is used where offered. A certificate is always checked, against
    /// the system's authorities or those in the file that SSL_CERT_FILE names.
    QString login;
    QString senha;
    /// The longest wait for the connection, and for each sign of life after it.
    std::chrono::seconds prazo{30};
};

/// A send that was asked to stop before the server took the mail.
class EnvioInterrompido : public Falha {
public:
    EnvioInterrompido() : Falha("O envio foi interrompido.") {}
};

/// Returns when the server has taken the mail, and throws Falha otherwise. It blocks, so a window runs it apart.
/// `andamento` is told how much of the mail has gone out; once all of it has, the server may keep it whatever comes
/// next. When `parar` asks it to, the send ends at once, its connection dropped, and EnvioInterrompido is thrown.
void enviarPorSmtp(const ServidorSmtp& servidor, const Carta& carta, std::stop_token parar = {},
                   const Andamento& andamento = {});

} // namespace orvalis
