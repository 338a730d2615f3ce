#pragma once

#include "core/saldos.h"

#include <array>

namespace orvalis {

/// All the accounts as one, which has no name.
Saldo somarSaldos(const std::vector<Saldo>& saldos);

/// The cash summary, worded once for the text and the HTML that show it: four lines for each account, a heading,
/// then the three totals.
struct ResumoDeCaixa {
    struct Linha {
        /// As the text shows it, where some labels end in a colon and some in a blank.
        QString rotulo;
        QString valor;
    };
    std::vector<std::array<Linha, 4>> contas;
    QString referencias;
    std::array<Linha, 3> totais;
};

ResumoDeCaixa resumirCaixa(const std::vector<Saldo>& saldos);
/// The summary as text: lines joined by "\n".
QString resumoEmTexto(const ResumoDeCaixa& resumo);
inline QString resumoDeCaixa(const std::vector<Saldo>& saldos) {
    return resumoEmTexto(resumirCaixa(saldos));
}

} // namespace orvalis
