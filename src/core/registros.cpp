#include "core/registros.h"

#include "core/nomes.h"
#include "core/ordenacao.h"

#include <algorithm>
#include <limits>
#include <string>

namespace orvalis {
namespace {

std::vector<qint64> chavesDeNomes(const std::vector<Registro>& linhas, Campo campo) {
    std::unordered_map<const QString*, qint64> indices;
    std::vector<QString> distintos;
    std::vector<qint64> chaves;
    chaves.reserve(linhas.size());
    for (const Registro& linha : linhas) {
        const auto [indice, novo] = indices.try_emplace(&linha.nome(campo), distintos.size());
        if (novo)
            distintos.push_back(linha.nome(campo));
        chaves.push_back(indice->second);
    }
    const auto lugares = lugaresEmOrdem(distintos);
    for (qint64& chave : chaves)
        chave = lugares[chave];
    return chaves;
}

template <class Funcao>
auto coluna(const std::vector<Registro>& linhas, Funcao valorDe) {
    std::vector<decltype(valorDe(linhas.front()))> valores;
    valores.reserve(linhas.size());
    std::ranges::transform(linhas, std::back_inserter(valores), valorDe);
    return valores;
}

std::vector<qint64> chavesDe(const std::vector<Registro>& linhas, Campo campo) {
    switch (campo) {
    case Campo::Codigo:
        return coluna(linhas, [](const Registro& r) { return r.codigo(); });
    case Campo::Data:
        return coluna(linhas, [](const Registro& r) { return qint64{r.data().numero}; });
    case Campo::Vencimento:
        return coluna(linhas, [](const Registro& r) { return qint64{r.vencimento().numero}; });
    default:
        return coluna(linhas, [](const Registro& r) { return r.valor().unidades(); });
    }
}

/// The rows in the order of a text column, equal texts in the order of the rows.
std::vector<size_t> ordemDoTexto(const std::vector<Registro>& linhas, Ordem ordem) {
    if (Registro::eNome(ordem.campo))
        return ordemDosLugares(chavesDeNomes(linhas, ordem.campo), ordem.sentido);
    ChavesDeTextos chaves(linhas.size());
    for (const Registro& linha : linhas)
        chaves.juntarUtf8(linha.livreEmUtf8(ordem.campo));
    return TextosEmOrdem(chaves).indices(ordem.sentido);
}

} // namespace

void Registros::ordenar(Ordem ordem) {
    std::vector<size_t> indices;
    if (ordem.campo == Campo::Documento || ordem.campo == Campo::Informacoes || Registro::eNome(ordem.campo)) {
        // Rows of equal text go by code, which the order of a query mostly gives already. Texts are placed in a
        // time that grows with the rows alone; a sort by comparison would grow faster than the list.
        if (!std::ranges::is_sorted(linhas_, {}, &Registro::codigo))
            std::ranges::stable_sort(linhas_, {}, &Registro::codigo);
        indices = ordemDoTexto(linhas_, ordem);
    } else {
        struct Lugar {
            qint64 chave;
            qint64 codigo;
            size_t linha;
            auto operator<=>(const Lugar&) const = default;
        };
        const auto chaves = chavesDe(linhas_, ordem.campo);
        std::vector<Lugar> lugares(linhas_.size());
        for (size_t i = 0; i < lugares.size(); ++i)
            lugares[i] = {ordem.sentido == Sentido::Crescente ? chaves[i] : ~chaves[i], linhas_[i].codigo(), i};
        if (std::ranges::is_sorted(lugares))
            return;
        std::ranges::sort(lugares);
        indices.reserve(lugares.size());
        std::ranges::transform(lugares, std::back_inserter(indices), &Lugar::linha);
    }

    std::vector<Registro> ordenadas;
    ordenadas.reserve(linhas_.size());
    for (const size_t linha : indices)
        ordenadas.push_back(linhas_[linha]);
    linhas_ = std::move(ordenadas);
}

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
    const QString* novo = &acervo_->nomes.emplace_back(QString::fromUtf8(utf8.data(), std::ssize(utf8)));
    conhecidos_.emplace(guardar({utf8}), novo);
    return novo;
}

std::string_view MontadorDeRegistros::guardar(std::initializer_list<std::string_view> textos) {
    size_t tamanho = 0;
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
    linha.textos_ = guardar({textos.documento, textos.informacoes, linha.data_.valido() ? "" : textos.data,
                             linha.vencimento_.valido() ? "" : textos.vencimento, valor ? "" : textos.valor})
                        .data();
}

Registros MontadorDeRegistros::concluir() && {
    Registros registros;
    registros.linhas_ = std::move(linhas_);
    registros.acervos_.push_back(std::move(acervo_));
    return registros;
}

} // namespace orvalis
