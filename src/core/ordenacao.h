#pragma once

#include "core/nomes.h"
#include "core/registros.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace orvalis {

/// Alphabetically by the text that `textoDe` gives for each item; ties keep their order. Each text is asked for once
/// and each item is moved once.
template <class Item, class TextoDe>
void ordenarPorTexto(std::vector<Item>& itens, TextoDe textoDe, Sentido sentido) {
    std::vector<std::pair<QString, Item*>> chaves;
    chaves.reserve(itens.size());
    for (Item& item : itens)
        chaves.emplace_back(chaveDeOrdem(std::invoke(textoDe, item)), &item);
    std::ranges::stable_sort(chaves, [sentido](const auto& a, const auto& b) {
        return sentido == Sentido::Crescente ? a.first < b.first : b.first < a.first;
    });
    std::vector<Item> ordenados;
    ordenados.reserve(itens.size());
    for (const auto& [chave, item] : chaves)
        ordenados.push_back(std::move(*item));
    itens = std::move(ordenados);
}

} // namespace orvalis
