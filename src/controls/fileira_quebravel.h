#pragma once

#include <QLayout>

namespace orvalis {

/// A row of controls that goes on to a new line where the next one would be squeezed below its smallest size, the
/// way words make a paragraph. On a line, the spare room first brings each item up to its preferred size, then goes to
/// the items with a weight, in its proportion and up to their largest size, and what is left to the springs.
class FileiraQuebravel : public QLayout {
public:
    explicit FileiraQuebravel(int espaco = 8);
    ~FileiraQuebravel() override;

    /// A weight above zero lets the item take spare room; a spring has no size and takes what the items leave. The
    /// calls of QBoxLayout, so that the same code fills either.
    void adicionar(QLayoutItem* item, int peso = 0);
    void addWidget(QWidget* widget, int peso = 0);
    void addLayout(QLayout* leiaute, int peso = 0);
    void addStretch(int peso = 1);
    /// Between the lines.
    void definirEntrelinha(int entrelinha) { entrelinha_ = entrelinha; }

    void addItem(QLayoutItem* item) override { adicionar(item); }
    int count() const override { return static_cast<int>(pecas_.size()); }
    QLayoutItem* itemAt(int indice) const override;
    QLayoutItem* takeAt(int indice) override;

    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int largura) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& area) override;

private:
    struct Peca {
        QLayoutItem* item;
        int peso;
        bool mola;
    };

    /// Lays the items out in the area, or only measures; returns the height that they take.
    int arrumar(const QRect& area, bool aplicar) const;

    std::vector<Peca> pecas_;
    int entrelinha_;
};

} // namespace orvalis
