#include "controls/fundo.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

namespace orvalis {
namespace {

/// Painted by hand: a picture in the palette would make the style darken every outline.
class Fundo : public QObject {
public:
    Fundo(QWidget& janela, QPixmap figura) : QObject(&janela), figura_(std::move(figura)) {
        janela.installEventFilter(this);
    }

    bool eventFilter(QObject* alvo, QEvent* evento) override {
        if (evento->type() == QEvent::Paint) {
            auto* janela = static_cast<QWidget*>(alvo);
            QPainter(janela).drawTiledPixmap(janela->rect(), figura_);
        }
        return false;
    }

private:
    QPixmap figura_;
};

} // namespace

void aplicarFundo(QWidget& janela, const Pastas& pastas) {
    if (const QPixmap figura(pastas.arquivo("fundo.gif")); !figura.isNull())
        new Fundo(janela, figura);
}

} // namespace orvalis
