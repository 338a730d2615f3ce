#pragma once

#include <QAbstractButton>
#include <QImage>

namespace orvalis {

/// A contact's picture, no larger than screen and paper need. Null when the path names no loadable picture.
QImage lerRetrato(const QString& caminho);

/// The framed picture `img1`, stretched. Without one it shows a placeholder over its text.
class Retrato : public QAbstractButton {
public:
    explicit Retrato(const QString& semImagem = {});

    const QImage& imagem() const { return imagem_; }
    void definirImagem(QImage imagem);

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    QImage imagem_;
};

} // namespace orvalis
