#pragma once

/// E-mail of reports and statistics. Call these inside Contexto::tentar.
namespace orvalis {

class Contexto;

void mnuretviaemail(Contexto& ctx);
void mnuestviaemail(Contexto& ctx);

} // namespace orvalis
