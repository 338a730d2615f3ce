#pragma once

#include "core/totais.h"

#include <array>
#include <vector>

namespace orvalis {

/// One number under its caption.
struct Figura {
    QString legenda;
    QString valor;
};

inline constexpr int kMaximoDeFiguras = 6;
using Figuras = std::vector<Figura>;

/// The captions of the count and the amount of all rows, then the amount and the count of the settled ones, then
/// those of the pending ones.
using Legendas = std::array<QString, kMaximoDeFiguras>;

/// How the captions of the two partial counts begin: "Quantidade" or "Qtd".
enum class Redacao { PorExtenso, Abreviada };

Legendas legendasDe(Tabela tabela, Redacao redacao);

/// Statistics and charts ignore the case of a status, and count a third status only among all rows.
inline Totais totaisPorEstatus(const Registros& registros) {
    return totalizar(registros, RegraDoEstatus::IgnorandoMaiusculas);
}

/// Without any row, each value is a bare "0".
Figuras figurasDe(const Legendas& legendas, const Totais& totais);

} // namespace orvalis
