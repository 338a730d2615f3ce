/*
 * Installs an event filter that turns each character committed by an input method event into a key
 * press sent to the same widget.
 */
#include "controls/composicao.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QWidget>

namespace orvalis {
namespace {

class ComposicaoComoTecla : public QObject {
public:
    explicit ComposicaoComoTecla(QWidget* campo) : QObject(campo) { campo->installEventFilter(this); }

    bool eventFilter(QObject* alvo, QEvent* evento) override {
        if (evento->type() != QEvent::InputMethod)
            return false;
        for (const QChar letra : static_cast<QInputMethodEvent*>(evento)->commitString()) {
            QKeyEvent tecla(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, letra);
            QCoreApplication::sendEvent(alvo, &tecla);
        }
        // Swallowed even when nothing is committed: the field gets neither half-composed text nor
        // the same letters twice.
        return true;
    }
};

} // namespace

void tratarComposicaoComoTecla(QWidget* campo) {
    new ComposicaoComoTecla(campo);
}

} // namespace orvalis
