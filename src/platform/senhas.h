#pragma once

#include <QString>

/// The users' passwords.
namespace orvalis {

/// For user names and passwords. The mark of a protected password is one of these, so no typed one looks protected.
bool temCaractereRecusado(const QString& texto);

/// The form in which a password is stored: a mark, then its salted Argon2id hash. Throws Falha.
QString ProtegerSenha(const QString& senha);
/// A stored value without the mark is a plain password of an older book.
bool senhaConfere(const QString& guardada, const QString& digitada);

} // namespace orvalis
