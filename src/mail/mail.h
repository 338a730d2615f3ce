#pragma once

#include <QString>

/// E-mail of reports and statistics. Call these inside Contexto::tentar.
namespace orvalis {

class Contexto;
struct Pastas;

void mnuretviaemail(Contexto& ctx);
void mnuestviaemail(Contexto& ctx);

/// The copy of a report on its way out by mail, in the program's folder. It holds rows of the book.
QString relatorioDoEnvio(const Pastas& pastas);
/// At the start: removes the copy that a send which was killed left behind.
void limparEnvioInterrompido(const Pastas& pastas);

} // namespace orvalis
