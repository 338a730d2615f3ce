#pragma once

#include "core/contato.h"
#include "core/lado.h"
#include "store/banco.h"

#include <functional>
#include <optional>
#include <vector>

/// Suppliers (the payables side) and clients (the receivables side).
namespace orvalis {

/// A text column, such as `&Contato::cidade`.
using CampoDoContato = QString Contato::*;

/// By code.
std::vector<Contato> lerContatos(Banco& banco, const Lado& lado);
/// Only those whose `campo` is accepted; the other columns of a refused row are never decoded.
std::vector<Contato> lerContatos(Banco& banco, const Lado& lado, CampoDoContato campo,
                                 const std::function<bool(const QString&)>& aceita);
/// Those of that whole name, ignoring case, by code.
std::vector<Contato> contatosChamados(Banco& banco, const Lado& lado, const QString& nome);
std::optional<Contato> lerContato(Banco& banco, const Lado& lado, qint64 codigo);
/// By code; ordenarNomes gives the alphabetical order.
QStringList nomesDosContatos(Banco& banco, const Lado& lado);
/// Each value of a column once, in alphabetical order.
QStringList valoresEmUso(Banco& banco, const Lado& lado, CampoDoContato campo);

/// Returns the new code.
qint64 inserirContato(Banco& banco, const Lado& lado, const Contato& contato);
/// Throws when the row of `contato.codigo` is gone.
void alterarContato(Banco& banco, const Lado& lado, const Contato& contato);
/// Its entries stay.
void removerContato(Banco& banco, const Lado& lado, qint64 codigo);

} // namespace orvalis
