#include "controls/caixa_de_data.h"

#include "controls/crivo.h"
#include "controls/tema.h"

#include <QCalendarWidget>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QWidgetAction>

namespace orvalis {
namespace {

/// "-" and "." separate the parts of a date as "/" does.
bool separador(QChar letra) {
    return QStringView(u"/-.").contains(letra);
}

/// Digits and at most two slashes, each after a digit, ten letters in all; a separator brought in becomes a slash.
bool aceitaData(Edicao& edicao) {
    for (qsizetype i = edicao.inicio; i < edicao.inicio + edicao.tamanho; ++i) {
        QChar& letra = edicao.depois[i];
        if (separador(letra) && i > 0 && edicao.depois[i - 1] != '/')
            letra = '/';
        else if (letra < '0' || letra > '9')
            return false;
    }
    return edicao.depois.size() <= std::max<qsizetype>(10, edicao.antes.size()) &&
           edicao.depois.count('/') <= std::max<qsizetype>(2, edicao.antes.count('/'));
}

} // namespace

CaixaDeData::CaixaDeData(const QString& nome, const Relogio& relogio) : relogio_(relogio) {
    setObjectName(nome);
    setPlaceholderText("dd/mm/aaaa");
    Crivo::aplicar(this, aceitaData);
    QAction* calendario = addAction(icone("view-calendar"), TrailingPosition);
    calendario->setToolTip("Calendário");
    connect(calendario, &QAction::triggered, this, &CaixaDeData::abrirCalendario);
}

QSize CaixaDeData::sizeHint() const {
    return {fontMetrics().horizontalAdvance(placeholderText()) + 42, QLineEdit::sizeHint().height()};
}

void CaixaDeData::keyPressEvent(QKeyEvent* tecla) {
    if (tecla->key() == Qt::Key_F4 || (tecla->key() == Qt::Key_Down && tecla->modifiers() == Qt::AltModifier))
        return abrirCalendario();
    const QString digitado = tecla->text();
    if (digitado.isEmpty() || !digitado.front().isPrint() || tecla->modifiers().testFlag(Qt::ControlModifier))
        return QLineEdit::keyPressEvent(tecla);

    const QChar letra = digitado.front();
    const bool digito = letra >= '0' && letra <= '9';
    // Any other letter goes in as typed, for the box's rule to refuse.
    if (!digito && !separador(letra))
        return QLineEdit::keyPressEvent(tecla);
    if (hasSelectedText())
        del();
    const QString antes = text().left(cursorPosition());
    const bool faltaBarra = text().count('/') < 2;
    if (!digito) {
        if (faltaBarra && !antes.isEmpty() && !antes.endsWith('/'))
            insert("/");
        return;
    }
    if (faltaBarra && antes == text() && antes.section('/', -1).size() == 2)
        insert("/");
    insert(letra);
}

void CaixaDeData::inputMethodEvent(QInputMethodEvent* evento) {
    // A digit that an input method types gets its slash as a typed one does. Any other text that it brings, a
    // slash or a whole date alike, is judged as a paste of it is.
    const QString texto = evento->commitString();
    if (texto.size() == 1 && texto.front() >= '0' && texto.front() <= '9' && evento->preeditString().isEmpty() &&
        evento->replacementLength() == 0) {
        QKeyEvent tecla(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, texto);
        return keyPressEvent(&tecla);
    }
    QLineEdit::inputMethodEvent(evento);
}

void CaixaDeData::focusOutEvent(QFocusEvent* evento) {
    if (const auto lida = data(); lida && textoDaData(*lida) != text())
        definirData(*lida);
    QLineEdit::focusOutEvent(evento);
}

void CaixaDeData::abrirCalendario() {
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Without a margin the calendar covers the menu's border, and melts into the white window.
    menu->setContentsMargins(3, 3, 3, 3);
    auto* calendario = new QCalendarWidget;
    calendario->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendario->setSelectedDate(data().value_or(relogio_.agora().date()));
    auto* item = new QWidgetAction(menu);
    item->setDefaultWidget(calendario);
    menu->addAction(item);

    const auto escolher = [this, menu](QDate escolhida) {
        definirData(escolhida);
        menu->close();
    };
    connect(calendario, &QCalendarWidget::clicked, this, escolher);
    connect(calendario, &QCalendarWidget::activated, this, escolher);
    menu->popup(mapToGlobal(rect().bottomLeft()));
    calendario->setFocus();
}

std::optional<Periodo> periodoDe(const CaixaDeData* inicio, const CaixaDeData* fim) {
    if (!inicio->data() || !fim->data())
        return std::nullopt;
    return Periodo{*inicio->data(), *fim->data()};
}

} // namespace orvalis
