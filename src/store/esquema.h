#pragma once

#include "store/banco.h"

namespace orvalis {

/// Makes a new book: every table, no users, no login asked, the standard label layout.
void criarBanco(const QString& caminho, const QString& senha);

/// Throws Falha unless the file is undamaged and has every table and column of a book.
void conferirBanco(Banco& banco);

} // namespace orvalis
