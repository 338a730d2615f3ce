#pragma once

#include "controls/caixa_de_data.h"
#include "controls/caixa_de_escolha.h"
#include "controls/caixa_de_valor.h"

#include <QLineEdit>
#include <QPlainTextEdit>

/// The family of entry fields, and the behaviours that a form gives them.
namespace orvalis {

/// `limite` is the most characters that can be typed.
QLineEdit* caixaDeTexto(const QString& nome, int limite = 32767);
/// Several lines; Tab leaves it.
QPlainTextEdit* caixaDeNotas(const QString& nome);
/// A text put into the box while it has no focus is shown from its first letter: Qt leaves the caret, which the view
/// follows, at its end. The boxes made here, the value boxes and the suggestion boxes do so already.
void mostrarDoComeco(QLineEdit* caixa);

/// Light yellow while the field has the focus.
void realcarNoFoco(const QList<QWidget*>& campos);
/// Enter moves the focus on as Tab does. In a box of several lines it first adds its line break.
void avancarComEnter(const QList<QWidget*>& campos);
/// The order of Tab; the first field gets the focus. Call it once the fields are in their window's layout.
void ordemDeTabulacao(const QList<QWidget*>& campos);
/// All three. Buttons and tick boxes among the fields only take their place in the order.
void formulario(const QList<QWidget*>& campos);
/// Reached by the mouse or their Alt letter only.
void foraDaTabulacao(const QList<QWidget*>& botoes);

} // namespace orvalis
