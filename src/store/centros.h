#pragma once

#include "core/lado.h"
#include "store/banco.h"
#include "store/desatualizado.h"

/// Cost centres and profit centres.
namespace orvalis {

/// In the order in which they were added; ordenarNomes gives the alphabetical one.
QStringList nomesDosCentros(Banco& banco, const Lado& lado);

/// Throws NomeDuplicado.
void inserirCentro(Banco& banco, const Lado& lado, const QString& nome);
/// Renames the centre and its entries, together or not at all. Throws NomeDuplicado, and RegistroDesatualizado when no
/// centre is spelt `antigo` any more.
void renomearCentro(Banco& banco, const Lado& lado, const QString& antigo, const QString& novo);
/// Its entries stay. Throws RegistroDesatualizado as above.
void removerCentro(Banco& banco, const Lado& lado, const QString& nome);

} // namespace orvalis
