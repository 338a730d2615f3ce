#include "core/registros.h"

#include "core/nomes.h"
#include "core/ordenacao.h"

#include <algorithm>
#include <limits>
#include <numeric>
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
    case Campo::Valor:
        return coluna(linhas, [](const Registro& r) { return r.valor().unidades(); });
    case Campo::Documento:
    case Campo::Informacoes:
        return lugaresEmOrdem(coluna(linhas, [campo](const Registro& r) { return r.texto(campo); }));
    default:
        return chavesDeNomes(linhas, campo);
    }
}

} // namespace

void Registros::ordenar(Ordem ordem) {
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
    if (std::is_sorted(lugares.begin(), lugares.end()))
        return;
    const bool porLugarDoTexto = ordem.campo != Campo::Codigo && ordem.campo != Campo::Data &&
                                 ordem.campo != Campo::Vencimento && ordem.campo != Campo::Valor;
    if (porLugarDoTexto) {
        // The keys of texts are their places, 0 to n - 1, so the rows go straight into their places and only
        // rows of equal text are left to sort: a second full sort would grow faster than the list.
        const qint64 maior = *std::ranges::max_element(chaves);
        const auto posto = [&](const Lugar& lugar) {
            return static_cast<size_t>(ordem.sentido == Sentido::Crescente ? lugar.chave : maior - ~lugar.chave);
        };
        std::vector<size_t> inicio(static_cast<size_t>(maior) + 2);
        for (const Lugar& lugar : lugares)
            ++inicio[posto(lugar) + 1];
        std::partial_sum(inicio.begin(), inicio.end(), inicio.begin());
        std::vector<size_t> proximo(inicio.begin(), inicio.end() - 1);
        std::vector<Lugar> distribuidos(lugares.size());
        for (const Lugar& lugar : lugares)
            distribuidos[proximo[posto(lugar)]++] = lugar;
        for (size_t i = 0; i + 1 < inicio.size(); ++i) {
            if (inicio[i + 1] - inicio[i] > 1)
                std::sort(distribuidos.begin() + static_cast<std::ptrdiff_t>(inicio[i]),
                          distribuidos.begin() + static_cast<std::ptrdiff_t>(inicio[i + 1]));
        }
        lugares = std::move(distribuidos);
    } else {
        std::sort(lugares.begin(), lugares.end());
    }

    std::vector<Registro> ordenadas;
    ordenadas.reserve(linhas_.size());
    for (const Lugar& lugar : lugares)
        ordenadas.push_back(linhas_[lugar.linha]);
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
