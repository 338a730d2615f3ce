#pragma once

#include "controls/controles.h"

namespace orvalis {

/// A light-yellow heading over a part of a window.
inline QLabel* faixa(const QString& texto) {
    QLabel* faixa = linhaDeTotais(texto, {});
    faixa->setWordWrap(false);
    faixa->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    faixa->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return faixa;
}

} // namespace orvalis
