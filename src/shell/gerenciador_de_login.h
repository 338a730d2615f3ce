/*
 * Declares the call that opens the user manager, with `Contexto` only named.
 */
#pragma once

namespace orvalis {

class Contexto;

void abrirGerenciadorDeLogin(Contexto& ctx);

} // namespace orvalis
