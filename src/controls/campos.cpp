#include "controls/campos.h"

#include "controls/controles.h"

#include <QApplication>
#include <QDropEvent>
#include <QKeyEvent>

namespace orvalis {
namespace {

class Realce : public QObject {
public:
    explicit Realce(QWidget* campo) : QObject(campo) { campo->installEventFilter(this); }

    bool eventFilter(QObject* alvo, QEvent* evento) override {
        const bool entrou = evento->type() == QEvent::FocusIn;
        const bool saiu =
            evento->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(evento)->reason() != Qt::PopupFocusReason;
        if (entrou || saiu) {
            QPalette paleta;
            if (entrou) {
                paleta.setColor(QPalette::Base, kAmarelo);
                // A pick-only box is drawn as a button.
                if (qobject_cast<CaixaDeEscolha*>(alvo))
                    paleta.setColor(QPalette::Button, kAmarelo);
            }
            static_cast<QWidget*>(alvo)->setPalette(paleta);
        }
        return false;
    }
};

class EnterAvanca : public QObject {
public:
    explicit EnterAvanca(QWidget* campo) : QObject(campo) { campo->installEventFilter(this); }

    bool eventFilter(QObject* alvo, QEvent* evento) override {
        if (evento->type() != QEvent::KeyPress)
            return false;
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla != Qt::Key_Return && tecla != Qt::Key_Enter)
            return false;
        if (auto* notas = qobject_cast<QPlainTextEdit*>(alvo))
            notas->insertPlainText("\n");
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(alvo, &tab);
        return true;
    }
};

/// Every text put in moves the caret, even one that changes nothing. What the user types or picks from a list arrives
/// with the focus in the box or in the list, and is left alone; so is the caret that a drag over the box puts where
/// its text would land, though the box has no focus: its drop puts the text there.
class DoComeco : public QObject {
public:
    explicit DoComeco(QLineEdit* caixa) : QObject(caixa), caixa_(caixa) {
        caixa->installEventFilter(this);
        connect(caixa, &QLineEdit::cursorPositionChanged, this, [this](int, int posicao) {
            if (posicao != 0 && posicao != std::exchange(soltaria_, -1) && !caixa_->hasFocus() &&
                !QApplication::activePopupWidget())
                caixa_->setCursorPosition(0);
        });
    }

    bool eventFilter(QObject* /*alvo*/, QEvent* evento) override {
        if (evento->type() == QEvent::DragEnter || evento->type() == QEvent::DragMove)
            soltaria_ = caixa_->cursorPositionAt(static_cast<QDragMoveEvent*>(evento)->position().toPoint());
        else if (evento->type() == QEvent::DragLeave || evento->type() == QEvent::Drop)
            soltaria_ = -1;
        return false;
    }

private:
    QLineEdit* caixa_;
    /// Where the drag over the box would land, until the caret has gone there.
    int soltaria_ = -1;
};

} // namespace

QLineEdit* caixaDeTexto(const QString& nome, int limite) {
    QLineEdit* caixa = nomeado(new QLineEdit, nome);
    caixa->setMaxLength(limite);
    // However narrow the window, a few letters of what is typed stay in sight.
    caixa->setMinimumWidth(caixa->fontMetrics().averageCharWidth() * std::min(limite, 10) + 12);
    mostrarDoComeco(caixa);
    return caixa;
}

void mostrarDoComeco(QLineEdit* caixa) {
    new DoComeco(caixa);
}

QPlainTextEdit* caixaDeNotas(const QString& nome) {
    QPlainTextEdit* caixa = nomeado(new QPlainTextEdit, nome);
    caixa->setTabChangesFocus(true);
    return caixa;
}

void realcarNoFoco(const QList<QWidget*>& campos) {
    for (QWidget* campo : campos)
        new Realce(campo);
}

void avancarComEnter(const QList<QWidget*>& campos) {
    for (QWidget* campo : campos)
        new EnterAvanca(campo);
}

void ordemDeTabulacao(const QList<QWidget*>& campos) {
    for (qsizetype i = 1; i < campos.size(); ++i)
        QWidget::setTabOrder(campos[i - 1], campos[i]);
    campos.first()->setFocus();
}

void formulario(const QList<QWidget*>& campos) {
    QList<QWidget*> deDigitar = campos;
    deDigitar.removeIf([](QWidget* campo) { return qobject_cast<QAbstractButton*>(campo) != nullptr; });
    realcarNoFoco(deDigitar);
    avancarComEnter(deDigitar);
    ordemDeTabulacao(campos);
}

void foraDaTabulacao(const QList<QWidget*>& botoes) {
    for (QWidget* botao : botoes)
        botao->setFocusPolicy(Qt::ClickFocus);
}

} // namespace orvalis
