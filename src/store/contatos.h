#pragma once

#include "core/contato.h"
#include "core/lado.h"
#include "core/registros.h"
#include "store/banco.h"
#include "store/desatualizado.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

/// Suppliers (the payables side) and clients (the receivables side).
namespace orvalis {

/// A text column, such as `&Contato::cidade`.
using CampoDoContato = QString Contato::*;

/// Contacts kept as stored and decoded one at a time, so that a large register can be read at every keystroke.
class ContatosCompactos {
public:
    using Aceita = std::function<bool(const QString&)>;

    ContatosCompactos() = default;
    /// By code: all of them, or those whose `campo` is accepted.
    ContatosCompactos(Banco& banco, const Lado& lado, CampoDoContato campo = nullptr, const Aceita& aceita = {});

    int size() const { return static_cast<int>(linhas_.size()); }
    bool empty() const { return linhas_.empty(); }
    /// Valid until another row is asked for.
    const Contato& operator[](int linha) const;
    /// Of every row, in order.
    std::vector<qint64> codigos() const;

    /// Alphabetically; ties keep their order.
    void ordenar(CampoDoContato campo, Sentido sentido);

private:
    struct Linha {
        qint64 codigo;
        /// The columns in UTF-8, each ended by a byte that UTF-8 never uses.
        std::string textos;
    };

    std::vector<Linha> linhas_;
    mutable std::optional<Contato> decodificado_;
};

/// By code.
std::vector<Contato> lerContatos(Banco& banco, const Lado& lado);
/// Those of that whole name, ignoring case, by code.
std::vector<Contato> contatosChamados(Banco& banco, const Lado& lado, const QString& nome);
std::optional<Contato> lerContato(Banco& banco, const Lado& lado, qint64 codigo);
/// By code; ordenarNomes gives the alphabetical order.
QStringList nomesDosContatos(Banco& banco, const Lado& lado);
/// Each value of a column once, in alphabetical order.
QStringList valoresEmUso(Banco& banco, const Lado& lado, CampoDoContato campo);

/// Returns the new code.
qint64 inserirContato(Banco& banco, const Lado& lado, const Contato& contato);
/// Writes `contato` over the row `lido` as it was read. Throws RegistroDesatualizado when the row is no longer so.
void alterarContato(Banco& banco, const Lado& lado, const Contato& lido, const Contato& contato);
/// Its entries stay. Throws RegistroDesatualizado as above.
void removerContato(Banco& banco, const Lado& lado, const Contato& lido);

} // namespace orvalis
