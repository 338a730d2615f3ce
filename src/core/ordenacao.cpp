#include "core/ordenacao.h"

#include <string>

namespace orvalis {
namespace {

/// The order key of a text as UTF-8 bytes, whose order is that of the key's characters. A short plain text, such as
/// most documents, needs no allocation at all, which keeps sorting a column of a whole book quick.
std::string chaveEmBytes(const QString& texto) {
    std::string chave(texto.size(), '\0');
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const char16_t letra = texto[i].unicode();
        if (letra >= 0x80)
            return chaveDeOrdem(texto).toStdString();
        chave[i] = char(letra >= 'A' && letra <= 'Z' ? letra + ('a' - 'A') : letra);
    }
    return chave;
}

} // namespace

std::vector<qint64> lugaresEmOrdem(const std::vector<QString>& textos) {
    // The first eight bytes of each key, as a number in the same order, settle most comparisons without a look at
    // the keys themselves. The zeros that pad a short key never put it after a longer one that begins alike.
    struct Lugar {
        quint64 inicio;
        int indice;
    };
    std::vector<std::string> chaves;
    std::vector<Lugar> ordem;
    chaves.reserve(textos.size());
    ordem.reserve(textos.size());
    for (const QString& texto : textos) {
        const std::string& chave = chaves.emplace_back(chaveEmBytes(texto));
        quint64 inicio = 0;
        for (size_t i = 0; i < 8; ++i)
            inicio = inicio << 8 | (i < chave.size() ? quint8(chave[i]) : 0);
        ordem.push_back({inicio, int(ordem.size())});
    }
    std::ranges::sort(ordem, [&](const Lugar& a, const Lugar& b) {
        return a.inicio != b.inicio ? a.inicio < b.inicio : chaves[a.indice] < chaves[b.indice];
    });
    std::vector<qint64> lugares(chaves.size());
    for (size_t i = 1; i < ordem.size(); ++i) {
        const bool outra = chaves[ordem[i].indice] != chaves[ordem[i - 1].indice];
        lugares[ordem[i].indice] = lugares[ordem[i - 1].indice] + outra;
    }
    return lugares;
}

} // namespace orvalis
