#pragma once

namespace orvalis {

class Contexto;

/// Starts the program: the login window or, when the book asks for no login, the main window at once.
void iniciar(Contexto& ctx);
/// Closes every window and ends the program.
void encerrar(Contexto& ctx);

} // namespace orvalis
