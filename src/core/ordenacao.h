#pragma once

#include "core/nomes.h"
#include "core/registros.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <vector>

namespace orvalis {

/// The place of each text in alphabetical order, from 0; equal texts share one.
std::vector<qint64> lugaresEmOrdem(const std::vector<QString>& textos);

/// Alphabetically by the text that `textoDe` gives for each item; ties keep their order. Each text is asked for once
/// and each item is moved once.
template <class Item, class TextoDe>
void ordenarPorTexto(std::vector<Item>& itens, TextoDe textoDe, Sentido sentido) {
    std::vector<QString> textos;
    textos.reserve(itens.size());
    for (const Item& item : itens)
        textos.push_back(std::invoke(textoDe, item));
    const std::vector<qint64> lugares = lugaresEmOrdem(textos);
    std::vector<size_t> ordem(itens.size());
    std::iota(ordem.begin(), ordem.end(), size_t{0});
    std::ranges::stable_sort(ordem, [&](size_t a, size_t b) {
        return sentido == Sentido::Crescente ? lugares[a] < lugares[b] : lugares[b] < lugares[a];
    });
    std::vector<Item> ordenados;
    ordenados.reserve(itens.size());
    for (const size_t indice : ordem)
        ordenados.push_back(std::move(itens[indice]));
    itens = std::move(ordenados);
}

} // namespace orvalis
