/*
 * Supplies the captions and values of the six figures that sum up a table. legendasDe and
 * figurasDe meet only through the position in the array, so both must keep the order set by
 * Legendas.
 */
#include "statistics/figuras.h"

namespace orvalis {

// The wording changes only the two partial counts, at positions 3 and 5. Any table other than
// Pagar and Receber gets the neutral captions at the end.
Legendas legendasDe(Tabela tabela, Redacao redacao) {
    const bool abreviada = redacao == Redacao::Abreviada;
    if (tabela == Tabela::Pagar) {
        return {"Total de despesas cadastradas:",
                "Total de despesas:",
                "Total de despesas pagas:",
                QString::fromUtf8(abreviada ? "Qtd de despesas pagas cadastradas:"
                                            : "Quantidade de despesas pagas cadastradas:"),
                "Total de despesas pendentes:",
                QString::fromUtf8(abreviada ? "Qtd de despesas pendentes cadastradas:"
                                            : "Quantidade de despesas pendentes cadastradas:")};
    }
    if (tabela == Tabela::Receber) {
        return {"Total de receitas cadastradas:",
                "Total de receitas:",
                "Total de receitas recebidas:",
                QString::fromUtf8(abreviada ? "Qtd de receitas recebidas cadastradas:"
                                            : "Quantidade de receitas recebidas cadastradas:"),
                "Total de receitas pendentes:",
                QString::fromUtf8(abreviada ? "Qtd de receitas pendentes cadastradas:"
                                            : "Quantidade de receitas pendentes cadastradas:")};
    }
    return {"Total de cadastradas:",
            "Valor Total:",
            "Total de concluidos:",
            QString::fromUtf8(abreviada ? "Qtd de concluidos cadastradas:" : "Quantidade de concluidos cadastradas:"),
            "Total de pendentes:",
            QString::fromUtf8(abreviada ? "Qtd de pendentes cadastradas:" : "Quantidade de pendentes cadastradas:")};
}

Figuras figurasDe(const Legendas& legendas, const Totais& totais) {
    // The stated return type makes the joined text a QString even where Qt's string builder is on,
    // as std::array deduces a single element type from all six values.
    const auto cadastros = [](const Soma& soma) -> QString { return QString::number(soma.quantidade) + " cadastros"; };
    const std::array valores{cadastros(totais.todos),           totais.todos.valor.emReais(),
                             totais.concluidos.valor.emReais(), cadastros(totais.concluidos),
                             totais.pendentes.valor.emReais(),  cadastros(totais.pendentes)};
    Figuras figuras;
    // The test is on the count of all rows, not on each figure's own: with four rows and none
    // settled, the settled count reads "0 cadastros", while a table without rows shows "0" in all
    // six places.
    for (int i = 0; i < kMaximoDeFiguras; ++i)
        figuras.push_back({legendas[i], totais.todos.quantidade > 0 ? valores[i] : "0"});
    return figuras;
}

} // namespace orvalis
