#pragma once

namespace orvalis {

class Contexto;

/// At the start, opens the book in the program's folder when it is the one in use. One that is missing or cannot be
/// read is restored from a backup or replaced by an empty book, whichever the user chooses, or the program ends: the
/// result is false then. An unreadable file is kept beside the book under a dated name.
bool abrirBancoLocal(Contexto& ctx);

} // namespace orvalis
