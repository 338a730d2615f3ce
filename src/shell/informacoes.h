#pragma once

namespace orvalis {

class Contexto;

/// Facts about the program and its local database file.
void abrirInformacoesDoSoftware(Contexto& ctx);

} // namespace orvalis
