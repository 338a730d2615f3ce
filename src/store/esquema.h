#pragma once

#include "store/banco.h"

namespace orvalis {

/// Makes a new book: every table, no users, no login asked, the standard label layout.
void criarBanco(const QString& caminho, const QString& senha);

/// Throws Falha unless the file is undamaged, has every table and column of a book and holds nothing else. Only damage
/// is told as such: a busy file or one that cannot be read throws its own reason.
void conferirBanco(Banco& banco);

/// What the book's schema holds that the program does not write, for the user, such as `o índice "x", que o programa
/// não cria` or `a tabela "pagar", com uma definição que não é a do programa`; empty when every row is the program's
/// or the engine's own. One small query.
QString definicoesEstranhas(Banco& banco);

/// Throws BancoEstranho, naming what it found, unless every row of the book's schema is one that the program writes,
/// definition and all, or one that the engine keeps for it in the engine's own form, and no key has come near the end
/// of its range. The engine runs each row's definition whatever its type and name say, so a trigger written as a table
/// or a UNIQUE ON CONFLICT REPLACE would act in the program's statements. Two small queries, for the start.
void conferirObjetos(Banco& banco);

} // namespace orvalis
