#pragma once

#include <QWidget>

namespace orvalis {

/// The status bar's logo, at the corner of the mail panels and in the sending window.
class Logotipo : public QWidget {
public:
    /// `altura` in pixels; the width keeps the logo's aspect of 128 by 88.
    explicit Logotipo(int altura);

private:
    void paintEvent(QPaintEvent*) override;
};

} // namespace orvalis
