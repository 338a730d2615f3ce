#pragma once

#include "analysis/periodo_escolhido.h"
#include "analysis/resumo.h"
#include "core/dinheiro.h"
#include "core/lado.h"

namespace orvalis {

class Banco;

/// Holds the settled entries of a month, by entry date, against the goal. One section.
Resumo verificarMeta(Banco& banco, const Lado& lado, const PeriodoEscolhido& mes, Dinheiro meta);

/// The caption alone, as it stands before the first check.
Resumo metaEmBranco(const Lado& lado);

} // namespace orvalis
