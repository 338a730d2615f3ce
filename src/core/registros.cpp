/*
 * Sorts rows and builds them from stored texts. Sorting works on indices: a column becomes numbers
 * or text keys, their order becomes a list of places, and the rows are copied into it once at the
 * end. The builder puts names and free texts into one store that its rows point into. That store
 * passes to the finished result, and results that are filtered or appended share it, which keeps
 * the pointers valid.
 */
#include "core/registros.h"

#include "core/nomes.h"
#include "core/ordenacao.h"

#include <algorithm>
#include <string>

namespace orvalis {
namespace {

/// Rows by their place in some order, without copying them.
struct Vista {
    // A reference: the view reads the caller's rows and is of no use once they are replaced.
    const std::vector<Registro>& linhas;
    /// Empty when the rows are in order already.
    std::vector<size_t> ordem;

    size_t size() const { return linhas.size(); }
    const Registro& operator[](size_t i) const { return linhas[ordem.empty() ? i : ordem[i]]; }
};

template <class Funcao>
std::vector<qint64> coluna(const Vista& linhas, Funcao valorDe) {
    std::vector<qint64> valores(linhas.size());
    for (size_t i = 0; i < valores.size(); ++i)
        valores[i] = valorDe(linhas[i]);
    return valores;
}

// Numbers the names by address, sorts only the distinct ones, then swaps each number for its
// alphabetical place. Rows Bia, Ana, Bia get 0, 1, 0; the places of Bia and Ana are 1 and 0, so
// the keys are 1, 0, 1. After anexar one spelling may have two addresses, which still get one
// place.
std::vector<qint64> chavesDeNomes(const Vista& linhas, Campo campo) {
    std::unordered_map<const QString*, qint64> indices;
    std::vector<QString> distintos;
    std::vector<qint64> chaves = coluna(linhas, [&](const Registro& linha) {
        const auto [indice, novo] = indices.try_emplace(&linha.nome(campo), distintos.size());
        if (novo)
            distintos.push_back(linha.nome(campo));
        return indice->second;
    });
    const auto lugares = lugaresEmOrdem(distintos);
    for (qint64& chave : chaves)
        chave = lugares[chave];
    return chaves;
}

/// The places of `linhas` in the order, equal keys in the order of `linhas`.
std::vector<size_t> emOrdem(const Vista& linhas, Ordem ordem) {
    switch (ordem.campo) {
    case Campo::Codigo:
        return ordemDosNumeros(coluna(linhas, [](const Registro& r) { return r.codigo(); }), ordem.sentido);
    case Campo::Data:
        return ordemDosNumeros(coluna(linhas, [](const Registro& r) { return r.data().numero; }), ordem.sentido);
    case Campo::Vencimento:
        return ordemDosNumeros(coluna(linhas, [](const Registro& r) { return r.vencimento().numero; }), ordem.sentido);
    // Unreadable amounts take part as zero.
    case Campo::Valor:
        return ordemDosNumeros(coluna(linhas, [](const Registro& r) { return r.valor().unidades(); }), ordem.sentido);
    case Campo::Documento:
    case Campo::Informacoes: {
        ChavesDeTextos chaves(linhas.size());
        // Plain texts are not copied into the keys, so the rows must stay untouched until the
        // order is made.
        for (size_t i = 0; i < linhas.size(); ++i)
            chaves.juntarUtf8(linhas[i].livreEmUtf8(ordem.campo));
        return TextosEmOrdem(chaves).indices(ordem.sentido);
    }
    default:
        return ordemDosLugares(chavesDeNomes(linhas, ordem.campo), ordem.sentido);
    }
}

} // namespace

void Registros::ordenar(Ordem ordem) {
    // Rows of equal keys go by code: the rows are taken by code, which the order of a query mostly is already, and
    // every order below keeps the order of equal keys. Each grows with the rows alone, where a sort by comparison
    // would grow faster than the list.
    Vista porCodigo{linhas_, {}};
    if (!std::ranges::is_sorted(linhas_, {}, &Registro::codigo))
        porCodigo.ordem = emOrdem(porCodigo, {Campo::Codigo});
    const std::vector<size_t> indices = emOrdem(porCodigo, ordem);
    // The indices count places in the view, so ascending ones mean that nothing moves only if the
    // view follows the stored order.
    if (porCodigo.ordem.empty() && std::ranges::is_sorted(indices))
        return;
    std::vector<Registro> ordenadas;
    ordenadas.reserve(linhas_.size());
    for (const size_t indice : indices)
        ordenadas.push_back(porCodigo[indice]);
    linhas_ = std::move(ordenadas);
}

// The copied rows still point into the other result's stores, so shares in those must come along.
void Registros::anexar(const Registros& outros) {
    linhas_.insert(linhas_.end(), outros.linhas_.begin(), outros.linhas_.end());
    acervos_.insert(acervos_.end(), outros.acervos_.begin(), outros.acervos_.end());
}

const QString* MontadorDeRegistros::nome(std::string_view utf8) {
    static const QString kNulo;
    if (!utf8.data())
        return &kNulo;
    if (const auto conhecido = conhecidos_.find(utf8); conhecido != conhecidos_.end())
        return conhecido->second;
    // A deque keeps its elements in place as it grows, so the addresses held by rows and by
    // conhecidos_ stay good.
    const QString* novo = &acervo_->nomes.emplace_back(QString::fromUtf8(utf8.data(), std::ssize(utf8)));
    // The map's key must view the stored copy, since the caller's bytes last only for the call.
    conhecidos_.emplace(guardar({utf8}), novo);
    return novo;
}

std::string_view MontadorDeRegistros::guardar(std::initializer_list<std::string_view> textos) {
    size_t tamanho = 0;
    // One more byte for the zero after each text: "ab" and "c" take 5 bytes, and the view returned
    // covers 4, without the last zero.
    for (const std::string_view texto : textos)
        tamanho += texto.size() + 1;
    char* const inicio = static_cast<char*>(acervo_->textos.allocate(tamanho, 1));
    char* fim = inicio;
    for (const std::string_view texto : textos) {
        fim = std::ranges::copy(texto, fim).out;
        *fim++ = '\0';
    }
    return {inicio, tamanho - 1};
}

void MontadorDeRegistros::adicionar(qint64 codigo, const Nomes& nomes, const Textos& textos) {
    Registro& linha = linhas_.emplace_back();
    const auto valor = Dinheiro::ler(textos.valor);
    linha.tabela_ = tabela_;
    linha.codigo_ = codigo;
    linha.data_ = Dia::ler(textos.data);
    linha.vencimento_ = Dia::ler(textos.vencimento);
    linha.valor_ = valor.value_or(Dinheiro());
    linha.valorLegivel_ = valor.has_value();
    std::ranges::copy(nomes, linha.nomes_);
    // The order is the one that Registro counts by. A readable value leaves an empty text rather
    // than none, so the later indices do not shift.
    linha.textos_ = guardar({textos.documento, textos.informacoes, linha.data_.valido() ? "" : textos.data,
                             linha.vencimento_.valido() ? "" : textos.vencimento, valor ? "" : textos.valor})
                        .data();
}

// Leaves the builder without a store, so no name or row can be added afterwards.
Registros MontadorDeRegistros::concluir() && {
    Registros registros;
    registros.linhas_ = std::move(linhas_);
    registros.acervos_.push_back(std::move(acervo_));
    return registros;
}

} // namespace orvalis
