#pragma once

#include "store/banco.h"

namespace orvalis {

/// Copies the open file byte for byte while no instance can write to it, and checks the copy as a restore would
/// before it takes the place of `destino`. The copy is whole and sound, or `destino` stays as it was. Throws Falha.
void realizarBackup(Banco& banco, const QString& destino, const QString& senha);

/// Puts a copy of `origem` in the place of the database at `caminho`, which may be damaged or gone. Throws Falha, and
/// changes nothing, unless that copy is a sound book under `senha`. With `guardarComo`, the file that is replaced is
/// kept under that name, which must be free.
void restaurarBackup(const QString& origem, const QString& caminho, const QString& senha,
                     const QString& guardarComo = {});

/// Puts an empty book, as at the first start, in the place of the one at `caminho`, which is kept under
/// `guardarComo`. Throws Falha.
void substituirPorBancoNovo(const QString& caminho, const QString& senha, const QString& guardarComo);

/// Removes what restores that were cut off left beside the book at `caminho`. A restore still under way is left alone.
void limparRestauracoesInterrompidas(const QString& caminho);

} // namespace orvalis
