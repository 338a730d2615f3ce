#pragma once

#include "reports/relatorio.h"

class QWidget;

namespace orvalis {

class Contexto;

/// Shows the report in `frmrelatorio`, in place of whatever was there. Returns that window.
QWidget* exibirRelatorio(Contexto& ctx, const Relatorio& relatorio);

} // namespace orvalis
