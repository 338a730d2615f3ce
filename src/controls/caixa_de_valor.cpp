#include "controls/caixa_de_valor.h"

#include "controls/campos.h"
#include "controls/composicao.h"

#include <QKeyEvent>

namespace orvalis {
namespace {

/// Looking at another window or at a menu is not leaving the field: the amount may be half typed.
bool deRelance(const QFocusEvent* evento) {
    return evento->reason() == Qt::ActiveWindowFocusReason || evento->reason() == Qt::PopupFocusReason;
}

} // namespace

CaixaDeValor::CaixaDeValor(const QString& nome, QString prefixo) : prefixo_(std::move(prefixo)) {
    setObjectName(nome);
    tratarComposicaoComoTecla(this);
    mostrarDoComeco(this);
}

bool CaixaDeValor::aceita(QChar letra) const {
    if ((letra < '0' || letra > '9') && letra != ',' && letra != '.')
        return false;
    const qsizetype virgula = text().indexOf(',');
    if (virgula < 0)
        return true;
    const int cursor = hasSelectedText() ? selectionStart() : cursorPosition();
    return letra != ',' && !(cursor > virgula && text().size() - virgula - 1 == 2);
}

QSize CaixaDeValor::minimumSizeHint() const {
    const int texto = fontMetrics().horizontalAdvance(prefixo_ + "999.999,99");
    return {texto + 12, QLineEdit::minimumSizeHint().height()};
}

void CaixaDeValor::keyPressEvent(QKeyEvent* tecla) {
    const QString digitado = tecla->text();
    if (digitado.isEmpty() || !digitado.front().isPrint() || tecla->modifiers().testFlag(Qt::ControlModifier) ||
        aceita(digitado.front()))
        QLineEdit::keyPressEvent(tecla);
}

void CaixaDeValor::focusInEvent(QFocusEvent* evento) {
    const auto lido = Dinheiro::lerTexto(text());
    if (lido && lido->texto() != text() && !(deRelance(evento) && isModified())) {
        setText(lido->texto());
        // With the caret left after the two decimals, every digit would be refused.
        selectAll();
    }
    QLineEdit::focusInEvent(evento);
}

void CaixaDeValor::focusOutEvent(QFocusEvent* evento) {
    if (!deRelance(evento)) {
        // Lone marks are nothing typed; any other text that is no amount stays, to be told when it is used.
        if (const auto lido = Dinheiro::lerTexto(text()))
            definirValor(*lido);
        else if (std::ranges::all_of(text(), [](QChar letra) { return letra == '.' || letra == ',' || letra == ' '; }))
            definirValor({});
    }
    QLineEdit::focusOutEvent(evento);
}

} // namespace orvalis
