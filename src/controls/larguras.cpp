/*
 * Finds the column's text with the most characters, measures it with two digits of slack, and sets
 * the column's width only if that is more than it has.
 */
#include "controls/larguras.h"

namespace orvalis {

void alargarSePreciso(Lista& lista, int coluna) {
    QString maior;
    for (int linha = 0; linha < lista.numeroDeLinhas(); ++linha) {
        if (QString celula = lista.grade().celula(linha, coluna); celula.size() > maior.size())
            maior = std::move(celula);
    }
    const int largura = lista.fontMetrics().horizontalAdvance(maior + "00");
    if (largura > lista.columnWidth(coluna))
        lista.setColumnWidth(coluna, largura);
}

} // namespace orvalis
