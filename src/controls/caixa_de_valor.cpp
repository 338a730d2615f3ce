#include "controls/caixa_de_valor.h"

#include "controls/campos.h"
#include "controls/crivo.h"

#include <QFocusEvent>

namespace orvalis {
namespace {

/// Looking at another window or at a menu is not leaving the field: the amount may be half typed.
bool deRelance(const QFocusEvent* evento) {
    return evento->reason() == Qt::ActiveWindowFocusReason || evento->reason() == Qt::PopupFocusReason;
}

qsizetype decimais(const QString& texto) {
    const qsizetype virgula = texto.indexOf(',');
    return virgula < 0 ? 0 : texto.size() - virgula - 1;
}

/// Digits, "." and one "," with at most two letters after it; a text that the program put in may hold more.
bool aceitaValor(const Edicao& edicao) {
    const bool soAlgarismos = std::ranges::all_of(
        edicao.trazido(), [](QChar letra) { return (letra >= '0' && letra <= '9') || letra == '.' || letra == ','; });
    return soAlgarismos && edicao.depois.count(',') <= std::max<qsizetype>(1, edicao.antes.count(',')) &&
           decimais(edicao.depois) <= std::max<qsizetype>(2, decimais(edicao.antes));
}

} // namespace

CaixaDeValor::CaixaDeValor(const QString& nome, QString prefixo) : prefixo_(std::move(prefixo)) {
    setObjectName(nome);
    Crivo::aplicar(this, aceitaValor);
    mostrarDoComeco(this);
}

bool CaixaDeValor::vazia() const {
    return std::ranges::all_of(text(), [](QChar letra) { return letra == '.' || letra == ',' || letra == ' '; });
}

QSize CaixaDeValor::minimumSizeHint() const {
    const int texto = fontMetrics().horizontalAdvance(prefixo_ + "999.999,99");
    return {texto + 12, QLineEdit::minimumSizeHint().height()};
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
        else if (vazia())
            definirValor({});
    }
    QLineEdit::focusOutEvent(evento);
}

} // namespace orvalis
