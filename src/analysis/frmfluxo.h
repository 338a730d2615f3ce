#pragma once

#include "analysis/fluxo.h"

class QWidget;

namespace orvalis {

/// Shows the flow in `frmfluxo`, in place of whatever was there. Returns that window.
QWidget* exibirFluxo(Contexto& ctx, const Fluxo& fluxo);

} // namespace orvalis
