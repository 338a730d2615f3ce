/*
 * Gives widgets a plain background colour and builds coloured strips of controls with it.
 */
#pragma once

#include "widgets/controles.h"

namespace orvalis {

inline void pintarFundo(QWidget* widget, const QColor& cor) {
    QPalette paleta = widget->palette();
    paleta.setColor(QPalette::Window, cor);
    widget->setPalette(paleta);
    // Without this a child widget leaves its background unpainted and the parent's shows through.
    widget->setAutoFillBackground(true);
}

/// A coloured strip of controls.
inline QWidget* faixa(QLayout* conteudo, const QColor& cor) {
    conteudo->setContentsMargins(8, 6, 8, 6);
    QWidget* faixa = painel(conteudo);
    pintarFundo(faixa, cor);
    return faixa;
}

} // namespace orvalis
