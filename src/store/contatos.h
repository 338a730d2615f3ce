#pragma once

#include "core/contato.h"
#include "core/lado.h"
#include "store/banco.h"

#include <optional>
#include <vector>

/// Suppliers (the payables side) and clients (the receivables side).
namespace orvalis {

/// By code.
std::vector<Contato> lerContatos(Banco& banco, const Lado& lado);
std::optional<Contato> lerContato(Banco& banco, const Lado& lado, qint64 codigo);
/// By code; ordenarNomes gives the alphabetical order.
QStringList nomesDosContatos(Banco& banco, const Lado& lado);

/// Returns the new code.
qint64 inserirContato(Banco& banco, const Lado& lado, const Contato& contato);
/// Throws when the row of `contato.codigo` is gone.
void alterarContato(Banco& banco, const Lado& lado, const Contato& contato);
/// Its entries stay.
void removerContato(Banco& banco, const Lado& lado, qint64 codigo);

} // namespace orvalis
