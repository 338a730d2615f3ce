#pragma once

#include "store/backup.h"

namespace orvalis {

/// A rename survives a power cut only once its folder is on the disk. Not every file system can be asked to.
void sincronizarPastaDe(const QString& arquivo);
/// Renames `de` over `para`. Throws Falha.
void renomear(const QString& de, const QString& para);
/// The others who share a book reach it through its owner, group and mode; any other book is its owner's alone, as
/// the copy already is. Only the superuser may give a file away.
void herdarAcesso(const QString& antigo, const QString& novo, AcessoDoLivro acesso);
/// Replaces `destino` by the checked copy under the write lock of the old file, keeping that one under `guardarComo`.
void colocarNoLugar(const QString& copia, const QString& destino, const QString& senha, const QString& guardarComo,
                    CopiaAParte* aParte = nullptr);

} // namespace orvalis
