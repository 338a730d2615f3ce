/*
 * Creates six caption and value pairs once and refills them for each set of figures. The
 * orientation is settled at construction and decides direction, alignment and spacing.
 */
#include "statistics/painel_de_figuras.h"

#include "controls/controles.h"

namespace orvalis {

PainelDeFiguras::PainelDeFiguras(Qt::Orientation pares) {
    QVBoxLayout* linhas = pilha({});
    linhas->setSpacing(0);
    for (const char* nome : {"lbltotalcad", "lbltotal", "lbltotalpg", "lblqtdpg", "lbltotalpen", "lblqtdpen"}) {
        // The size is read before the pair is added, so the captions are named lbl1 to lbl6.
        const Par par{rotuloEmNegrito({}, QString("lbl%1").arg(pares_.size() + 1)),
                      rotulo({}, QString::fromUtf8(nome))};
        pares_.push_back(par);
        QBoxLayout* linha = pilha({par.legenda, par.valor});
        if (pares == Qt::Horizontal) {
            linha->setDirection(QBoxLayout::LeftToRight);
            par.valor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        } else {
            linha->setSpacing(3);
        }
        const int folga = pares == Qt::Horizontal ? 6 : 10;
        linha->setContentsMargins(0, folga, 0, folga);
        linhas->addLayout(linha);
    }
    setLayout(linhas);
}

// Four figures fill the first four pairs; the last two are emptied as well as hidden, so no
// earlier text stays in them. Figures beyond the sixth would not appear, as the loop runs over the
// pairs.
void PainelDeFiguras::exibir(const Figuras& figuras) {
    for (size_t i = 0; i < pares_.size(); ++i) {
        const bool usado = i < figuras.size();
        const auto& [legenda, valor] = pares_[i];
        legenda->setText(usado ? figuras[i].legenda : QString());
        valor->setText(usado ? figuras[i].valor : QString());
        legenda->setVisible(usado);
        valor->setVisible(usado);
    }
}

} // namespace orvalis
