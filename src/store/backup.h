#pragma once

#include "store/banco.h"
#include "store/copia_a_parte.h"
#include "store/pasta_provisoria.h"

namespace orvalis {

/// Copies the open file byte for byte while no instance can write to it, and checks the copy as a restore would
/// before it takes the place of `destino`. The copy is whole and sound, or `destino` stays as it was. Throws Falha.
void realizarBackup(Banco& banco, const QString& destino, const QString& senha, CopiaAParte* aParte = nullptr);

/// Who may open a restored book: its owner alone, or, for a book that others share, whoever could open the one it
/// replaces.
enum class AcessoDoLivro { SoDoDono, ComoOAnterior };

/// Puts a copy of `origem` in the place of the database at `caminho`, which may be damaged or gone. Throws Falha, and
/// changes nothing, unless that copy is a sound book under `senha`. With `guardarComo`, the file that is replaced is
/// kept under that name, which must be free.
void restaurarBackup(const QString& origem, const QString& caminho, const QString& senha,
                     const QString& guardarComo = {}, CopiaAParte* aParte = nullptr,
                     AcessoDoLivro acesso = AcessoDoLivro::SoDoDono);

/// Puts an empty book, as at the first start, in the place of the one at `caminho`, which is kept under
/// `guardarComo`, with the access that `acesso` gives, as a restore does. Throws Falha.
void substituirPorBancoNovo(const QString& caminho, const QString& senha, const QString& guardarComo,
                            AcessoDoLivro acesso = AcessoDoLivro::SoDoDono);

} // namespace orvalis
