#pragma once

#include "statistics/figuras.h"

#include <QWidget>

class QLabel;

namespace orvalis {

/// The captions and values of the statistics window and of the chart window.
class PainelDeFiguras : public QWidget {
public:
    /// Each value stands beside its caption (Qt::Horizontal) or under it.
    explicit PainelDeFiguras(Qt::Orientation pares);

    /// The pairs that are left over are hidden.
    void exibir(const Figuras& figuras);

private:
    struct Par {
        QLabel* legenda;
        QLabel* valor;
    };

    std::vector<Par> pares_;
};

} // namespace orvalis
