/*
 * Draws a status bar by hand, with no child widgets: each paint lays down the gradient, then the
 * logo, the grip and the caption over it. The caption is the only state that painting reads, and
 * changing it schedules the next paint. Mouse, wheel and context menu events are swallowed before
 * Qt's usual handlers see them.
 */
#include "statusbar/tarvikxpsb.h"

#include <QEvent>
#include <QPainter>

namespace xp {
namespace {

/// One colour for each row of pixels, which also gives the bar its height.
constexpr QRgb kGradiente[] = {0xF1EFE2, 0xFFFFFF, 0x8A8B8F, 0xB5B6BA, 0xCBCCD0, 0xDBDCE1, 0xE0E1E6, 0xDFE0E5, 0xDFE0E5,
                               0xDFE0E5, 0xDFE0E5, 0xDFE0E5, 0xDFE0E5, 0xDFE0E5, 0xDFE0E5, 0xDFE0E5, 0xDDDEE3, 0xDDDEE3,
                               0xDCDDE3, 0xDBDCE2, 0xD8D9DF, 0xD4D5DB, 0xCECFD5, 0xC8C9D0, 0xD1D2D7, 0xFFFFFF};
constexpr int kAltura = std::size(kGradiente);
constexpr int kLarguraDaAlca = 12;
// The logo spans x 5 to 30, so the text starts two pixels after it.
constexpr int kInicioDaLegenda = 32;

void pintarAlca(QPainter& pintor, QPoint canto) {
    for (const QPoint ponto : {QPoint(8, 0), {4, 4}, {8, 4}, {0, 8}, {4, 8}, {8, 8}}) {
        // White goes first, one pixel down and right, so the darker dot covers all but its lit
        // edge.
        pintor.fillRect(QRect(canto + ponto + QPoint(1, 1), QSize(2, 2)), Qt::white);
        pintor.fillRect(QRect(canto + ponto, QSize(2, 2)), QColor(0xB8B4A3));
    }
}

} // namespace

TarvikXpSB::TarvikXpSB(QString legenda, QWidget* pai) : QWidget(pai), legenda_(std::move(legenda)) {
    setFixedHeight(kAltura);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

void TarvikXpSB::setCaption(const QString& texto) {
    legenda_ = ' ' + texto;
    // Refresh() is empty, so without this call a new caption would wait for some other repaint.
    update();
}

void TarvikXpSB::pintarLogotipo(QPainter& pintor, const QRectF& area) {
    pintor.save();
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.translate(area.topLeft());
    pintor.scale(area.width() / 128, area.height() / 88);
    pintor.setPen(Qt::NoPen);
    pintor.setBrush(QColor(0x1F5F8B));
    pintor.drawRoundedRect(QRectF(0, 0, 128, 88), 16, 16);
    pintor.setBrush(Qt::white);
    // The bars share a baseline: 50 + 22 and, for the last, 16 + 56 both give 72.
    for (int barra = 0; barra < 3; ++barra)
        pintor.drawRoundedRect(QRectF(24 + 29 * barra, 50 - 17 * barra, 22, 22 + 17 * barra), 4, 4);
    // The caller goes on with the same painter in widget coordinates, so the scaling must not
    // outlive the logo.
    pintor.restore();
}

bool TarvikXpSB::event(QEvent* evento) {
    switch (evento->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
        evento->accept();
        return true;
    default:
        return QWidget::event(evento);
    }
}

void TarvikXpSB::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    for (int linha = 0; linha < kAltura; ++linha)
        pintor.fillRect(0, linha, width(), 1, QColor(kGradiente[linha]));
    pintarLogotipo(pintor, QRectF(5, 5, 25, 17));
    pintarAlca(pintor, {width() - kLarguraDaAlca, 12});
    pintor.setPen(Qt::black);
    pintor.drawText(rect().adjusted(kInicioDaLegenda, 2, -kLarguraDaAlca, 0), Qt::AlignVCenter | Qt::TextSingleLine,
                    legenda_);
}

} // namespace xp
