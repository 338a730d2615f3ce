#pragma once

#include "core/saldos.h"
#include "output/identidade.h"
#include "output/pagina.h"

/// What the tabs say about their rows: the totals lines and the printed account list.
namespace orvalis {

inline constexpr char kTituloDasContas[] = "Bancos e Caixa";

QString totaisDeLancamentos(const Lado& lado, const Registros& lancamentos);
QString totaisDeMovimentos(const Registros& movimentos);

/// The accounts, followed by the cash summary.
Documento contasImpressas(const std::vector<Saldo>& saldos, const Identidade& identidade);

} // namespace orvalis
