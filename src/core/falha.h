#pragma once

#include <QString>
#include <stdexcept>

namespace orvalis {

/// Anything that stops a user's action. The reason is in Portuguese where we word it, since the user reads it.
class Falha : public std::runtime_error {
public:
    explicit Falha(const QString& motivo) : std::runtime_error(motivo.toStdString()) {}
    QString motivo() const { return QString::fromUtf8(what()); }
};

/// A failure that the system reported, such as a full disk, with its errno, for the messages that show the number.
class FalhaDoSistema : public Falha {
public:
    FalhaDoSistema(const QString& motivo, int erro) : Falha(motivo), erro(erro) {}

    int erro;
};

/// A failure that the user has been told of already, or that needs no telling. It only ends the action.
class FalhaRelatada : public Falha {
public:
    using Falha::Falha;
};

} // namespace orvalis
