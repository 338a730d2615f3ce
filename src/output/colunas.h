#pragma once

#include "core/registro.h"
#include "output/grade.h"

/// The usual cells of entries and movements, for tables of columns:
/// `Colunas{{"Data", 1200, celula(Campo::Data)}, colunaDeValor("Valor", 1400)}`.
namespace orvalis {

using Colunas = std::vector<ColunaDe<Registro>>;

inline auto celula(Campo campo) {
    return [campo](const Registro& registro) { return registro.texto(campo); };
}

/// Followed by one blank, which several lists carry into their saved files.
inline auto celulaComBranco(Campo campo) {
    return [campo](const Registro& registro) -> QString { return registro.texto(campo) + u' '; };
}

/// The amount with its currency, right-aligned.
inline ColunaDe<Registro> colunaDeValor(const QString& titulo, double largura) {
    return {titulo, largura, &Registro::valorComMoeda, Qt::AlignRight};
}

} // namespace orvalis
