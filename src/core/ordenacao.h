#pragma once

#include "core/nomes.h"
#include "core/registros.h"

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace orvalis {

/// The order keys of a list of texts, as bytes whose order is the alphabetical order of the texts. A plain text is
/// its own key, with capitals read as small letters, so the stored text of a row serves as it is.
class ChavesDeTextos {
public:
    explicit ChavesDeTextos(size_t quantos) { chaves_.reserve(quantos); }

    void juntar(const QString& texto);
    /// UTF-8 that outlives these keys.
    void juntarUtf8(std::string_view texto);

    size_t size() const { return chaves_.size(); }
    std::string_view operator[](size_t indice) const { return chaves_[indice]; }

private:
    std::vector<std::string_view> chaves_;
    std::deque<std::string> proprias_;
};

/// Texts in alphabetical order. Equal texts keep the order in which they were given, both ways.
class TextosEmOrdem {
public:
    explicit TextosEmOrdem(const ChavesDeTextos& chaves);

    std::vector<size_t> indices(Sentido sentido) const;
    /// The place of each text, from 0; equal texts share one.
    std::vector<qint64> lugares() const;

private:
    std::vector<quint32> ordem_;
    /// Whether the text at each place of ordem_ differs from the one before it.
    std::vector<char> novos_;
};

/// The place of each text in alphabetical order, from 0; equal texts share one.
std::vector<qint64> lugaresEmOrdem(const std::vector<QString>& textos);

/// The indices of `lugares` in the order of their places (from lugaresEmOrdem); equal places keep their order.
std::vector<size_t> ordemDosLugares(const std::vector<qint64>& lugares, Sentido sentido);

/// The indices of `numeros` in the order of the numbers; equal numbers keep their order. The time grows with the
/// numbers alone.
std::vector<size_t> ordemDosNumeros(const std::vector<qint64>& numeros, Sentido sentido);

/// Puts the items in the order of `indices`, an order of all of them, moving each item once.
template <class Item>
void reordenar(std::vector<Item>& itens, const std::vector<size_t>& indices) {
    std::vector<Item> ordenados;
    ordenados.reserve(itens.size());
    for (const size_t indice : indices)
        ordenados.push_back(std::move(itens[indice]));
    itens = std::move(ordenados);
}

/// Alphabetically by the text that `textoDe` gives for each item; ties keep their order. Each text is asked for once
/// and each item is moved once.
template <class Item, class TextoDe>
void ordenarPorTexto(std::vector<Item>& itens, TextoDe textoDe, Sentido sentido) {
    ChavesDeTextos chaves(itens.size());
    for (const Item& item : itens)
        chaves.juntar(std::invoke(textoDe, item));
    reordenar(itens, TextosEmOrdem(chaves).indices(sentido));
}

} // namespace orvalis
