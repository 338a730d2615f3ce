#pragma once

#include "core/saldos.h"

namespace orvalis {

/// All the accounts as one, which has no name.
Saldo somarSaldos(const std::vector<Saldo>& saldos);
/// The cash summary: a block for each account, then the three totals. Lines are joined by "\n".
QString resumoDeCaixa(const std::vector<Saldo>& saldos);

} // namespace orvalis
