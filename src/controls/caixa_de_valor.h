#pragma once

#include "core/dinheiro.h"

#include <QLineEdit>

namespace orvalis {

/// The money box: it takes only digits, "." and one "," with two decimals, however they come, and shows "1.234,50"
/// once the focus has left it.
class CaixaDeValor : public QLineEdit {
    Q_OBJECT

public:
    /// `prefixo`, such as "R$ ", stands before the amount while the box has no focus.
    explicit CaixaDeValor(const QString& nome, QString prefixo = {});

    /// Throws ValorInvalido for a text that is no amount, such as ".500" or "1.5" as typed.
    Dinheiro valor() const { return Dinheiro::digitado(text()); }
    /// Nothing typed: no text, or lone marks.
    bool vazia() const;
    void definirValor(Dinheiro valor) { setText(prefixo_ + valor.texto()); }

    /// Room for a sum of hundreds of thousands, so that a narrow window cuts off no digits.
    QSize minimumSizeHint() const override;

protected:
    void focusInEvent(QFocusEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;

private:
    QString prefixo_;
};

} // namespace orvalis
