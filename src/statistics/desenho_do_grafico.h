#pragma once

#include "statistics/grafico.h"

#include <QChart>
#include <QImage>
#include <memory>

namespace orvalis {

/// The chart's size in twips, on screen and on paper.
inline constexpr QSize kTamanhoDoGrafico{7935, 7215};

std::unique_ptr<QChart> montarGrafico(const Grafico& grafico);
/// Draws the chart as lines and text, scaled to the area.
void pintarGrafico(const Grafico& grafico, QPainter& pintor, const QRectF& area);
/// At twice the screen's resolution, so that it stays sharp wherever it is pasted.
QImage imagemDoGrafico(const Grafico& grafico);

} // namespace orvalis
