#pragma once

#include "store/banco.h"

namespace orvalis {

/// Makes a new book: every table, no users, no login asked, the standard label layout.
void criarBanco(const QString& caminho, const QString& senha);

/// Throws Falha unless the file is undamaged, has every table and column of a book and holds nothing else. Only damage
/// is told as such: a busy file or one that cannot be read throws its own reason.
void conferirBanco(Banco& banco);

/// Throws BancoEstranho, naming what it found, unless the book holds only the program's tables and indexes and the
/// engine's own. A trigger or a view would run in the program's statements. One query, for the start.
void conferirObjetos(Banco& banco);

} // namespace orvalis
