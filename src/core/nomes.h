#pragma once

#include <QStringList>

namespace orvalis {

/// The key under which names that differ only in letter case are one name.
inline QString dobrar(const QString& nome) {
    return nome.toCaseFolded();
}

inline bool nomesIguais(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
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
