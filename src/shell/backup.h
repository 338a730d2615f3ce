#pragma once

/// The two commands of the backup menu. Both work on the file in use, local or shared.
namespace orvalis {

class Contexto;

void mnurealizarbak(Contexto& ctx);
void mnurestbak(Contexto& ctx);

} // namespace orvalis
