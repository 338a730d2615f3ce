#pragma once

#include "analysis/periodo_escolhido.h"
#include "analysis/resumo.h"
#include "core/lado.h"

namespace orvalis {

class Banco;

/// Holds the settled entries of a month, by entry date, against the goal as it was typed. One section.
Resumo verificarMeta(Banco& banco, const Lado& lado, const PeriodoEscolhido& mes, const QString& meta);

/// The caption alone, as it stands before the first check.
Resumo metaEmBranco(const Lado& lado);

} // namespace orvalis
