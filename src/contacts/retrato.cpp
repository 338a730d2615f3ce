#include "contacts/retrato.h"

#include "controls/tema.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

namespace orvalis {
namespace {

constexpr QSize kMaiorRetrato{600, 600};
constexpr int kLadoDoVulto = 64;

} // namespace

QImage lerRetrato(const QString& caminho) {
    // Reading a device or a pipe might never end.
    if (!QFileInfo(caminho).isFile())
        return {};
    QImageReader leitor(caminho);
    leitor.setAutoTransform(true);
    const QImage imagem = leitor.read();
    return imagem.isNull()
               ? imagem
               : imagem.scaled(imagem.size().boundedTo(kMaiorRetrato), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

Retrato::Retrato(const QString& semImagem) {
    setObjectName("img1");
    setText(semImagem);
    setFixedSize(pixels(2055), pixels(1815));
    setFocusPolicy(Qt::NoFocus);
}

void Retrato::definirImagem(QImage imagem) {
    imagem_ = std::move(imagem);
    update();
}

void Retrato::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    pintor.fillRect(rect(), kCinzaDaFaixa);
    if (imagem_.isNull()) {
        const QRect legenda(0, height() - 34, width(), 24);
        QRect vulto(0, 0, kLadoDoVulto, kLadoDoVulto);
        vulto.moveCenter(rect().center() - QPoint(0, text().isEmpty() ? 0 : legenda.height() / 2));
        pintor.setOpacity(0.45);
        icone("im-user").paint(&pintor, vulto);
        QFont negrito = font();
        negrito.setBold(true);
        pintor.setFont(negrito);
        pintor.drawText(legenda, Qt::AlignCenter, text());
        pintor.setOpacity(1);
    } else {
        const qreal escala = devicePixelRatioF();
        pintor.drawImage(rect(), imagem_.scaled(size() * escala, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    pintor.setPen(kCinzaDaBorda);
    pintor.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace orvalis
