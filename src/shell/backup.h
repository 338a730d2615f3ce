#pragma once

#include <QString>

/// The two commands of the backup menu. Both work on the file in use, local or shared.
namespace orvalis {

class Contexto;

void mnurealizarbak(Contexto& ctx);
void mnurestbak(Contexto& ctx);

/// The restore's dialog, check and replacement, with its message of success; false when the dialog is cancelled. The
/// file that is replaced is kept under `guardarComo` when given. Leaves the connection closed. Throws Falha.
bool restaurar(Contexto& ctx, const QString& guardarComo = {});

} // namespace orvalis
