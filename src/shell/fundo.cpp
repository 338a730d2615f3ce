#include "shell/fundo.h"

#include <QPixmap>
#include <QWidget>

namespace orvalis {

void aplicarFundo(QWidget& janela, const Pastas& pastas) {
    const QPixmap figura(pastas.arquivo("fundo.gif"));
    if (figura.isNull())
        return;
    QPalette paleta = janela.palette();
    // The style derives its outlines from the brush's colour, so that one stays.
    paleta.setBrush(QPalette::Window, QBrush(paleta.color(QPalette::Window), figura));
    janela.setPalette(paleta);
}

} // namespace orvalis
