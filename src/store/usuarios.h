#pragma once

#include "store/banco.h"

#include <optional>
#include <vector>

/// The program's users, and whether it asks for one at start.
namespace orvalis {

struct Usuario {
    qint64 codigo;
    QString nome;
};

/// By code.
std::vector<Usuario> lerUsuarios(Banco& banco);
/// The whole name, ignoring case.
std::optional<Usuario> acharUsuario(Banco& banco, const QString& nome);

enum class Credencial { SemUsuarios, Aceita, Recusada };
Credencial VerificarUsuario(Banco& banco, const QString& nome, const QString& senha);

/// Both take the password as typed and throw NomeDuplicado.
void inserirUsuario(Banco& banco, const QString& nome, const QString& senha);
void alterarUsuario(Banco& banco, qint64 codigo, const QString& nome, const QString& senha);
/// False, with nothing removed, when the book would be left without users.
bool removerUsuario(Banco& banco, const QString& nome);

/// "1" asks for a login at start and "0" does not. Empty when the row is missing.
QString lerExigirLogin(Banco& banco);
void gravarExigirLogin(Banco& banco, bool exigir);

} // namespace orvalis
