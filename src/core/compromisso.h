#pragma once

#include <QString>

namespace orvalis {

/// An appointment, each column in its stored form. Titles may repeat, so a row is known by `linha` and its title.
struct Compromisso {
    /// The engine's row number, which a later row may get again once this one is removed.
    qint64 linha = 0;
    /// "yyyy/mm/dd", or empty.
    QString data;
    QString hora;
    QString Titulo;
    QString local;
    QString descricao;

    friend bool operator==(const Compromisso&, const Compromisso&) = default;
};

} // namespace orvalis
