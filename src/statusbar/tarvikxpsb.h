#pragma once

#include <QVariant>
#include <QWidget>

namespace xp {

/// A status bar: a gradient, a logo, one line of text and a sizing grip. It knows nothing of its host.
class Q_DECL_EXPORT TarvikXpSB : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(QFont Font READ font WRITE setFont)
    // These are only kept for the host; they change nothing on the screen.
    Q_PROPERTY(uint BackColor MEMBER backColor_)
    Q_PROPERTY(uint ForeColor MEMBER foreColor_)
    Q_PROPERTY(bool Enabled MEMBER enabled_)
    Q_PROPERTY(short BackStyle MEMBER backStyle_)
    Q_PROPERTY(short BorderStyle MEMBER borderStyle_)
    Q_PROPERTY(short Alignment MEMBER alignment_)
    Q_PROPERTY(QVariant Image MEMBER image_)

public:
    /// `legenda` is shown exactly as given.
    explicit TarvikXpSB(QString legenda = QStringLiteral(" StatusBar"), QWidget* pai = nullptr);

    QString Caption() const { return legenda_; }
    /// Shows the text after one blank, which reading it back includes.
    void setCaption(const QString& texto);
    /// The bar repaints itself; hosts may call this all the same.
    Q_INVOKABLE void Refresh() {}

    /// Draws the logo, whose aspect is 128 by 88.
    static void pintarLogotipo(QPainter& pintor, const QRectF& area);

protected:
    void paintEvent(QPaintEvent* evento) override;
    /// Clicks and moves on the bar end here: its host hears of none.
    bool event(QEvent* evento) override;

private:
    QString legenda_;
    uint backColor_ = 0;
    uint foreColor_ = 0;
    bool enabled_ = false;
    short backStyle_ = 0;
    short borderStyle_ = 0;
    short alignment_ = 0;
    QVariant image_ = QVariant::fromValue<short>(0);
};

} // namespace xp
