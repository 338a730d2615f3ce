#pragma once

namespace orvalis {

class Contexto;

/// At the start, opens the book in use. A local one that is missing or cannot be read, or any that holds what the
/// program never puts in a book, is restored from a backup or replaced by an empty book, whichever the user chooses,
/// or the program ends: the result is false then. An unreadable file is kept beside the book under a dated name. A
/// shared book out of reach is only told: the login then finds no book open.
bool abrirBanco(Contexto& ctx);

/// The same choice for the local book, when the start's first loads found it damaged. False when the program ends;
/// otherwise the book may be read again, whether or not it was replaced.
bool substituirBancoDanificado(Contexto& ctx);

} // namespace orvalis
