#pragma once

#include "core/datas.h"

#include <QStringList>

namespace orvalis {

/// A year, or one month of it, in the words of the choice boxes. Results repeat those words as they stand.
struct PeriodoEscolhido {
    QString ano;
    /// Empty for the whole year.
    QString mes;

    bool anual() const { return mes.isEmpty(); }
    /// "ano" or "mês".
    QString unidade() const { return QString::fromUtf8(anual() ? "ano" : "mês"); }
    /// "2007" or "Março/2007".
    QString texto() const { return anual() ? ano : mes + '/' + ano; }
    /// The month's name is read whatever its letter case.
    Periodo periodo() const;
};

QStringList anosAEscolher();
QStringList mesesAEscolher();

} // namespace orvalis
