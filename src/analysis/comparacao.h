#pragma once

#include "analysis/periodo_escolhido.h"
#include "analysis/resumo.h"
#include "core/lado.h"

namespace orvalis {

class Contexto;

/// Two years or two months, by entry date. The sections are the first period, the second and their differences.
Resumo comparar(Contexto& ctx, const Lado& lado, const PeriodoEscolhido& primeiro, const PeriodoEscolhido& segundo);

/// The captions alone, as they stand before the first comparison.
Resumo comparacaoEmBranco(const Lado& lado, const PeriodoEscolhido& atual);

} // namespace orvalis
