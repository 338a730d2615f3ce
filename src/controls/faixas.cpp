/*
 * Builds the coloured bands from widgets made elsewhere, tinting each through one helper that
 * returns the same pointer with its own type.
 */
#include "controls/faixas.h"

#include "controls/controles.h"

namespace orvalis {
namespace {

template <class W>
W* comFundo(W* widget, const QColor& cor) {
    QPalette paleta = widget->palette();
    paleta.setColor(QPalette::Window, cor);
    widget->setPalette(paleta);
    // Without this, a plain child widget would not paint its palette's Window colour.
    widget->setAutoFillBackground(true);
    return widget;
}

} // namespace

QWidget* faixaDeControles(QLayout* conteudo, const QColor& cor) {
    conteudo->setContentsMargins(8, 6, 8, 6);
    return comFundo(painel(conteudo), cor);
}

QLabel* faixaDeTexto(const QString& nome) {
    return comFundo(linhaDeTotais({}, nome), kPessego);
}

} // namespace orvalis
