#pragma once

#include <QColor>
#include <QString>

class QLabel;
class QLayout;
class QWidget;

/// The coloured bands over and under a list.
namespace orvalis {

inline constexpr QColor kPessego{255, 224, 192};

QWidget* faixaDeControles(QLayout* conteudo, const QColor& cor = kPessego);
/// A framed line that says what the list shows.
QLabel* faixaDeTexto(const QString& nome);

} // namespace orvalis
