/*
 * Builds keys that sort names alphabetically, orders and deduplicates lists with them, and tidies
 * blanks and line breaks in texts. Removing repeats relies on the sort to bring equal names
 * together.
 */
#include "core/nomes.h"

#include <algorithm>
#include <vector>

namespace orvalis {

QString chaveDeOrdem(const QString& nome) {
    const QString dobrado = dobrar(nome);
    if (std::ranges::all_of(dobrado, [](QChar letra) { return letra.unicode() < 0x80; }))
        return dobrado;
    // The letters from U+00E0 to U+00FF without their accents.
    static constexpr QStringView kSemAcento = u"aaaaaaaceeeeiiiidnooooo÷ouuuuyþy";
    QString chave = dobrado;
    for (QChar& letra : chave) {
        // The table starts at U+00E0, so "ã" (U+00E3) takes position 3, an "a".
        if (letra.unicode() >= 0xE0 && letra.unicode() <= 0xFF)
            letra = kSemAcento[letra.unicode() - 0xE0];
        else if (letra.unicode() > 0xFF && letra.decompositionTag() == QChar::Canonical)
            letra = letra.decomposition().front();
    }
    // The folded name settles ties between accents: "joão" becomes "joao", U+0001, "joão", which
    // goes after the plain key "joao" but before "joaob".
    return chave + QChar(1) + dobrado;
}

void ordenarNomes(QStringList& nomes) {
    std::vector<std::pair<QString, QString>> comChave;
    comChave.reserve(nomes.size());
    for (const QString& nome : nomes)
        comChave.emplace_back(chaveDeOrdem(nome), nome);
    std::ranges::stable_sort(comChave, [](const auto& a, const auto& b) { return a.first < b.first; });
    std::ranges::transform(comChave, nomes.begin(), [](const auto& par) { return par.second; });
}

QStringList semRepetidos(QStringList nomes) {
    ordenarNomes(nomes);
    // Only neighbours are compared, and the stable sort has left the first spelling given at the
    // head of its run.
    nomes.resize(std::unique(nomes.begin(), nomes.end(), nomesIguais) - nomes.begin());
    return nomes;
}

QString aparar(const QString& texto) {
    QStringView resto = texto;
    while (resto.startsWith(' '))
        resto = resto.sliced(1);
    while (resto.endsWith(' '))
        resto.chop(1);
    return resto.size() == texto.size() ? texto : resto.toString();
}

QString emUmaLinha(QString texto) {
    // The pair "\r\n" is replaced first; otherwise it would leave two blanks.
    if (texto.contains('\n') || texto.contains('\r'))
        texto.replace("\r\n", " ").replace('\n', ' ').replace('\r', ' ');
    return texto;
}

} // namespace orvalis
