#pragma once

#include "store/banco.h"

#include <optional>
#include <vector>

/// The program's users, and whether it asks for one at start.
namespace orvalis {

struct Usuario {
    qint64 codigo;
    QString nome;
    /// As stored: so a row read earlier shows whether another user changed the password since.
    QString senha;

    bool operator==(const Usuario&) const = default;
};

/// By code.
std::vector<Usuario> lerUsuarios(Banco& banco);
std::optional<Usuario> lerUsuario(Banco& banco, qint64 codigo);
/// The whole name, ignoring case.
std::optional<Usuario> acharUsuario(Banco& banco, const QString& nome);

enum class Credencial { SemUsuarios, Aceita, Recusada };
Credencial VerificarUsuario(Banco& banco, const QString& nome, const QString& senha);

/// Both take the password as typed and throw NomeDuplicado.
void inserirUsuario(Banco& banco, const QString& nome, const QString& senha);
/// Writes the row `lido` as a window read it, unless another user changed or removed it since (RegistroDesatualizado).
void alterarUsuario(Banco& banco, const Usuario& lido, const QString& nome, const QString& senha);
/// The same check. False, with nothing removed, when the book would be left without users.
bool removerUsuario(Banco& banco, const Usuario& lido);

/// "1" asks for a login at start and "0" does not. Empty when the row is missing.
QString lerExigirLogin(Banco& banco);
void gravarExigirLogin(Banco& banco, bool exigir);

/// Reads every page of what the login reads: its setting, the users and their names' index. Throws Falha, and
/// BancoDanificado where a page is damaged.
void lerTudoDoLogin(Banco& banco);

} // namespace orvalis
