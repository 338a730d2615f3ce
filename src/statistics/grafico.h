#pragma once

#include "statistics/figuras.h"

#include <QColor>

namespace orvalis {

/// Three bars and the figures that stand beside them.
struct Grafico {
    struct Barra {
        QString rotulo;
        /// For drawing; `texto` is the exact value.
        double altura;
        QString texto;
        QColor cor;
    };
    enum class Unidade { Cadastros, Reais };

    QString titulo;
    Unidade unidade;
    std::array<Barra, 3> barras;
    Figuras figuras;
};

/// How many rows there are, and how many of them are pending and settled.
Grafico graficoDeEstatus(const QString& titulo, Tabela tabela, const Totais& totais);
Grafico graficoDeDespesasEReceitas(Montante despesas, Montante receitas);

struct Marca {
    double altura;
    QString texto;
};

/// The ticks of the value axis, from the bottom: round numbers, zero among them, that leave room beyond each bar for
/// its label. Counts never have decimals; amounts have them when the ticks are less than one real apart.
std::vector<Marca> escalaDe(const Grafico& grafico);

} // namespace orvalis
