#pragma once

#include "store/banco.h"

namespace orvalis {

/// Copies the open file byte for byte while no instance can write to it. The copy is whole, or `destino` stays as it
/// was. Throws Falha.
void realizarBackup(Banco& banco, const QString& destino);

/// Puts a copy of `origem` in the place of the database at `caminho`, which may be damaged or gone. Throws Falha, and
/// changes nothing, unless that copy is a sound book under `senha`.
void restaurarBackup(const QString& origem, const QString& caminho, const QString& senha);

} // namespace orvalis
