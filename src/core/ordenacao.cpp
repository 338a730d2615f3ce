#include "core/ordenacao.h"

#include <array>
#include <span>
#include <tuple>

namespace orvalis {
namespace {

bool simples(std::string_view texto) {
    return std::ranges::all_of(texto, [](char byte) { return quint8(byte) < 0x80; });
}

/// A text with the sixteen bytes of its key from some place on, as two numbers in the same order.
struct Lugar {
    quint64 alto;
    quint64 baixo;
    quint32 indice;
};

bool antes(const Lugar& a, const Lugar& b) {
    return std::tie(a.alto, a.baixo, a.indice) < std::tie(b.alto, b.baixo, b.indice);
}

bool mesmasPalavras(const Lugar& a, const Lugar& b) {
    return a.alto == b.alto && a.baixo == b.baixo;
}

/// Capitals read as small letters; a key that ends early goes on in zeros.
quint8 byteDaChave(std::string_view chave, size_t posicao) {
    if (posicao >= chave.size())
        return 0;
    const char byte = chave[posicao];
    return quint8(byte >= 'A' && byte <= 'Z' ? byte + ('a' - 'A') : byte);
}

void lerPalavras(Lugar& lugar, std::string_view chave, size_t desde) {
    lugar.alto = lugar.baixo = 0;
    for (size_t i = 0; i < 8; ++i) {
        lugar.alto = lugar.alto << 8 | byteDaChave(chave, desde + i);
        lugar.baixo = lugar.baixo << 8 | byteDaChave(chave, desde + 8 + i);
    }
}

/// From the lowest byte of `baixo` (0) to the highest of `alto` (15).
size_t byteDoLugar(const Lugar& lugar, size_t byte) {
    return byte < 8 ? lugar.baixo >> (8 * byte) & 0xFF : lugar.alto >> (8 * (byte - 8)) & 0xFF;
}

/// By `kBytes` bytes that `byteDe(item, i)` gives, from the lowest (0), a byte at a time and skipping the bytes that
/// all share; the order of equal items is kept. `auxiliar` is as long as `itens`. The time grows with the items alone,
/// where a sort by comparison grows faster than the book.
template <size_t kBytes, class Item, class ByteDe>
void ordenarPorBytes(std::span<Item> itens, std::span<Item> auxiliar, ByteDe byteDe) {
    std::array<std::array<size_t, 256>, kBytes> contagens{};
    for (const Item& item : itens) {
        for (size_t byte = 0; byte < kBytes; ++byte)
            ++contagens[byte][byteDe(item, byte)];
    }
    std::span<Item> de = itens;
    std::span<Item> para = auxiliar;
    for (size_t byte = 0; byte < kBytes; ++byte) {
        std::array<size_t, 256>& contagem = contagens[byte];
        if (std::ranges::find(contagem, itens.size()) != contagem.end())
            continue;
        size_t inicio = 0;
        for (size_t& quantos : contagem)
            inicio += std::exchange(quantos, inicio);
        for (const Item& item : de)
            para[contagem[byteDe(item, byte)]++] = item;
        std::swap(de, para);
    }
    if (de.data() != itens.data())
        std::ranges::copy(de, itens.begin());
}

/// By the sixteen bytes, keeping the order of equal ones.
void ordenarPorPalavras(std::span<Lugar> faixa, std::span<Lugar> auxiliar) {
    if (faixa.size() < 256)
        std::ranges::sort(faixa, antes);
    else
        ordenarPorBytes<16>(faixa, auxiliar, byteDoLugar);
}

/// Sorts `faixa`, whose keys agree before `desde`, by the rest of the keys: sixteen bytes at a time, and again for
/// each run that agrees on them while some key in it goes on. Keys that differ only in the zeros that end them go by
/// length. Marks in `novos` where a key differs from the one before, but for the first.
void ordenarDesde(std::span<Lugar> faixa, std::span<Lugar> auxiliar, std::span<char> novos, size_t desde,
                  const ChavesDeTextos& chaves) {
    for (Lugar& lugar : faixa)
        lerPalavras(lugar, chaves[lugar.indice], desde);
    ordenarPorPalavras(faixa, auxiliar);
    const auto tamanho = [&](const Lugar& lugar) { return chaves[lugar.indice].size(); };
    for (size_t inicio = 0; inicio < faixa.size();) {
        size_t fim = inicio + 1;
        while (fim < faixa.size() && mesmasPalavras(faixa[fim], faixa[inicio]))
            ++fim;
        novos[inicio] = novos[inicio] || inicio > 0;
        const size_t quantos = fim - inicio;
        const std::span<Lugar> iguais = faixa.subspan(inicio, quantos);
        if (std::ranges::any_of(iguais, [&](const Lugar& lugar) { return tamanho(lugar) > desde + 16; })) {
            ordenarDesde(iguais, auxiliar.subspan(inicio, quantos), novos.subspan(inicio, quantos), desde + 16, chaves);
        } else {
            if (!std::ranges::is_sorted(iguais, {}, tamanho))
                std::ranges::stable_sort(iguais, {}, tamanho);
            for (size_t i = inicio + 1; i < fim; ++i)
                novos[i] = tamanho(faixa[i]) != tamanho(faixa[i - 1]);
        }
        inicio = fim;
    }
}

/// One pass to count and one to place, for numbers from `menor` to `maior`, a range not much wider than their count.
std::vector<size_t> porContagem(const std::vector<qint64>& numeros, qint64 menor, qint64 maior, Sentido sentido) {
    const auto posto = [&](qint64 numero) {
        return static_cast<size_t>(sentido == Sentido::Crescente ? numero - menor : maior - numero);
    };
    std::vector<size_t> proximo(static_cast<size_t>(maior - menor) + 1);
    for (const qint64 numero : numeros)
        ++proximo[posto(numero)];
    size_t inicio = 0;
    for (size_t& quantos : proximo)
        inicio += std::exchange(quantos, inicio);
    std::vector<size_t> ordem(numeros.size());
    for (size_t indice = 0; indice < numeros.size(); ++indice)
        ordem[proximo[posto(numeros[indice])]++] = indice;
    return ordem;
}

} // namespace

void ChavesDeTextos::juntar(const QString& texto) {
    std::string& chave = proprias_.emplace_back();
    if (std::ranges::all_of(texto, [](QChar letra) { return letra.unicode() < 0x80; })) {
        chave.resize(size_t(texto.size()));
        std::ranges::transform(texto, chave.begin(), [](QChar letra) { return char(letra.unicode()); });
    } else {
        chave = chaveDeOrdem(texto).toStdString();
    }
    chaves_.push_back(chave);
}

void ChavesDeTextos::juntarUtf8(std::string_view texto) {
    if (simples(texto)) {
        chaves_.push_back(texto);
        return;
    }
    const QString decodificado = QString::fromUtf8(texto.data(), qsizetype(texto.size()));
    chaves_.push_back(proprias_.emplace_back(chaveDeOrdem(decodificado).toStdString()));
}

TextosEmOrdem::TextosEmOrdem(const ChavesDeTextos& chaves) : novos_(chaves.size()) {
    std::vector<Lugar> lugares(chaves.size());
    for (size_t i = 0; i < lugares.size(); ++i)
        lugares[i].indice = quint32(i);
    std::vector<Lugar> auxiliar(lugares.size());
    ordenarDesde(lugares, auxiliar, novos_, 0, chaves);
    ordem_.reserve(lugares.size());
    std::ranges::transform(lugares, std::back_inserter(ordem_), &Lugar::indice);
}

std::vector<size_t> TextosEmOrdem::indices(Sentido sentido) const {
    std::vector<size_t> indices(ordem_.begin(), ordem_.end());
    if (sentido == Sentido::Crescente)
        return indices;
    // From the last text to the first, each run of equal texts in its own order.
    size_t proximo = 0;
    for (size_t fim = ordem_.size(); fim > 0;) {
        size_t inicio = fim - 1;
        while (inicio > 0 && !novos_[inicio])
            --inicio;
        for (size_t i = inicio; i < fim; ++i)
            indices[proximo++] = ordem_[i];
        fim = inicio;
    }
    return indices;
}

std::vector<qint64> TextosEmOrdem::lugares() const {
    std::vector<qint64> lugares(ordem_.size());
    qint64 lugar = 0;
    for (size_t i = 0; i < ordem_.size(); ++i) {
        lugar += novos_[i];
        lugares[ordem_[i]] = lugar;
    }
    return lugares;
}

std::vector<qint64> lugaresEmOrdem(const std::vector<QString>& textos) {
    ChavesDeTextos chaves(textos.size());
    for (const QString& texto : textos)
        chaves.juntar(texto);
    return TextosEmOrdem(chaves).lugares();
}

std::vector<size_t> ordemDosNumeros(const std::vector<qint64>& numeros, Sentido sentido) {
    if (numeros.empty())
        return {};
    // Dates span a few thousand days, which a single count places.
    const auto [menor, maior] = std::ranges::minmax(numeros);
    if (quint64(maior) - quint64(menor) < 2 * quint64(numeros.size()))
        return porContagem(numeros, menor, maior, sentido);
    // Otherwise as unsigned numbers in the same order.
    struct Numero {
        quint64 chave;
        size_t indice;
    };
    std::vector<Numero> de(numeros.size());
    for (size_t i = 0; i < numeros.size(); ++i) {
        const quint64 chave = quint64(numeros[i]) ^ (quint64{1} << 63);
        de[i] = {sentido == Sentido::Crescente ? chave : ~chave, i};
    }
    std::vector<Numero> auxiliar(de.size());
    ordenarPorBytes<8>(std::span(de), std::span(auxiliar),
                       [](const Numero& numero, size_t byte) { return numero.chave >> (8 * byte) & 0xFF; });
    std::vector<size_t> ordem;
    ordem.reserve(de.size());
    std::ranges::transform(de, std::back_inserter(ordem), &Numero::indice);
    return ordem;
}

std::vector<size_t> ordemDosLugares(const std::vector<qint64>& lugares, Sentido sentido) {
    return lugares.empty() ? std::vector<size_t>()
                           : porContagem(lugares, 0, *std::ranges::max_element(lugares), sentido);
}

} // namespace orvalis
