#pragma once

#include "core/saldos.h"
#include "output/identidade.h"
#include "output/pagina.h"

/// What the tabs say about their rows: the totals lines, the cash summary and its print-out.
namespace orvalis {

inline constexpr const char* kTituloDasContas = "Bancos e Caixa";

QString totaisDeLancamentos(const Lado& lado, const Registros& lancamentos);
QString totaisDeMovimentos(const Registros& movimentos);

/// The lines of the cash summary: a block for each account, then the three totals.
QStringList resumircaixa(const std::vector<Saldo>& saldos);
Documento contasImpressas(const std::vector<Saldo>& saldos, const Identidade& identidade);

} // namespace orvalis
