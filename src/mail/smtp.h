#pragma once

#include <QDateTime>
#include <QString>
#include <chrono>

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

/// Returns when the server has taken the mail, and throws Falha otherwise. Meanwhile windows are repainted and input
/// waits.
void enviarPorSmtp(const ServidorSmtp& servidor, const Carta& carta);

} // namespace orvalis
