#pragma once

#include <QStringList>
#include <algorithm>

namespace orvalis {

// Names that differ only in letter case, accented letters too (JOÃO, João), are one name; those that differ in an
// accent (Joao, João) or a blank are two. Qt folds the case of both functions below by one table.

/// The key of a name, for sets and maps of names.
inline QString dobrar(const QString& nome) {
    return nome.toCaseFolded();
}

/// Whether two names have one key, without making the keys.
inline bool nomesIguais(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

/// Whether the list holds the name, in any letter case.
inline bool contemNome(const QStringList& nomes, const QString& nome) {
    return std::ranges::any_of(nomes, [&](const QString& outro) { return nomesIguais(outro, nome); });
}

/// Keys compare in Brazilian alphabetical order: letters first, accents next, case never.
QString chaveDeOrdem(const QString& nome);
/// Stable.
void ordenarNomes(QStringList& nomes);
/// In alphabetical order, keeping the first spelling of each name.
QStringList semRepetidos(QStringList nomes);

/// The text without the blanks at its ends; line breaks stay.
QString aparar(const QString& texto);
/// The stored form of documents and notes: trimmed, with one blank appended.
inline QString textoComBranco(const QString& texto) {
    return aparar(texto) + ' ';
}
/// The text with each line break turned into one blank.
QString emUmaLinha(QString texto);

} // namespace orvalis
