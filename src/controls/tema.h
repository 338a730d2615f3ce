#pragma once

#include <QColor>
#include <QIcon>

namespace orvalis {

/// The focused field and the totals lines.
inline constexpr QColor kAmarelo{255, 255, 192};
/// Titles, selections and whatever else carries the product's colour.
inline constexpr QColor kAzul{0x1F, 0x5F, 0x8B};
inline constexpr QColor kCinzaDaBorda{0xC8, 0xCE, 0xD6};
/// Tool bars, filter panels and other bands beside the white content.
inline constexpr QColor kCinzaDaFaixa{0xF2, 0xF4, 0xF7};

/// Window sizes and column widths are given in twips, 15 to a logical pixel.
constexpr int pixels(double twips) {
    return static_cast<int>(twips / 15 + 0.5);
}

/// A file of resources/icons, without its ending.
QIcon icone(const QString& nome);

/// Style, palette, font, locale and Qt's own texts in Portuguese. Once, after the QApplication is made.
void prepararAplicacao();

} // namespace orvalis
