/*
 * Builds pages as lists of texts, boxes and drawings measured in twips, and paints them on a paged
 * device. `escreverEm` and `anexar` fill a Pagina. `desenhar` sets up the sheet and the scale
 * once, then asks the Documento for one page at a time and has `pintar` put it on the device.
 */
#include "output/pagina.h"

namespace orvalis {
namespace {

/// Shrinks the sheet about its centre, where the device's own margins are wider than the sheet's, until its content
/// clears them.
void ajustarAosLimites(QPainter& pintor, const QSizeF& folha, QPageLayout leiaute) {
    leiaute.setUnits(QPageLayout::Point);
    // A point is 20 twips.
    const QMarginsF margens = leiaute.minimumMargins() * 20;
    const auto escalaPara = [](double lado, double margem) {
        // On a side of 210 mm, a device margin of 10 mm gives (105 - 10) / (105 - 5) = 0.95, and a
        // mark 5 mm from the edge lands at 10 mm. Margins up to 5 mm give 1, so nothing is
        // enlarged.
        return std::min(1.0, (lado / 2 - margem) / (lado / 2 - kMargemDaFolha));
    };
    const double escala = std::min(escalaPara(folha.width(), std::max(margens.left(), margens.right())),
                                   escalaPara(folha.height(), std::max(margens.top(), margens.bottom())));
    // Half of the length lost goes on each side, which keeps the centre in place. The shift comes
    // before the scale, so it is in unscaled twips.
    pintor.translate(folha.width() * (1 - escala) / 2, folha.height() * (1 - escala) / 2);
    pintor.scale(escala, escala);
}

} // namespace

QSizeF Papel::emTwips() const {
    // An A4 sheet, 210 mm wide, comes to about 11906 twips.
    const QSizeF retrato = QPageSize::size(tamanho, QPageSize::Millimeter) * milimetros(1);
    return orientacao == QPageLayout::Portrait ? retrato : retrato.transposed();
}

QRectF Papel::area(const QMarginsF& margens) const {
    const auto lado = [](double margem) { return std::max(milimetros(margem), kMargemDaFolha); };
    return QRectF({}, emTwips())
        .adjusted(lado(margens.left()), lado(margens.top()), -lado(margens.right()), -lado(margens.bottom()));
}

double Pagina::escreverEm(const QRectF& area, const QString& texto, const Fonte& fonte, const Metrica& metrica,
                          Qt::Alignment alinhamento) {
    double altura = 0;
    for (QStringView linha : metrica.quebrar(texto, area.width())) {
        // Spaces left at the break would count in the width and push right-aligned and centred
        // lines out of place.
        while (linha.endsWith(u' '))
            linha.chop(1);
        const double sobra = area.width() - metrica.largura(linha);
        const double recuo = alinhamento & Qt::AlignRight ? sobra : alinhamento & Qt::AlignHCenter ? sobra / 2 : 0;
        // An empty line adds no text but still takes up its height.
        if (!linha.isEmpty())
            textos.push_back({area.topLeft() + QPointF(recuo, altura), linha.toString(), fonte});
        altura += metrica.alturaDaLinha();
    }
    return altura;
}

void Pagina::anexar(const Pagina& outra, QPointF deslocamento) {
    // emplace_back returns the new copy, so the shift leaves `outra` as it was. `outra` must be a
    // different page, because the loops run over its vectors while these grow.
    for (const Texto& texto : outra.textos)
        textos.emplace_back(texto).posicao += deslocamento;
    for (const Caixa& caixa : outra.caixas)
        caixas.emplace_back(caixa).area.translate(deslocamento);
    for (const Desenho& desenho : outra.desenhos)
        desenhos.emplace_back(desenho).area.translate(deslocamento);
}

void Pagina::pintar(QPainter& pintor) const {
    pintor.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // Drawings go lowest, then boxes, then texts, so a filled box covers a drawing and text stays
    // on top of both.
    for (const Desenho& desenho : desenhos) {
        // One painter serves the whole document, so a drawing's changes to it must not reach the
        // next item or page.
        pintor.save();
        desenho.pintar(pintor, desenho.area);
        pintor.restore();
    }
    for (const Caixa& caixa : caixas) {
        pintor.setPen(caixa.borda.alpha() == 0 ? QPen(Qt::NoPen) : QPen(caixa.borda, caixa.espessura));
        pintor.setBrush(caixa.fundo.alpha() == 0 ? QBrush() : QBrush(caixa.fundo));
        if (caixa.area.height() == 0)
            pintor.drawLine(caixa.area.topLeft(), caixa.area.topRight());
        else
            pintor.drawRect(caixa.area);
    }
    pintor.setPen(Qt::black);
    const Fonte* atual = nullptr;
    double ascendente = 0;
    for (const Texto& texto : textos) {
        if (!atual || *atual != texto.fonte) {
            atual = &texto.fonte;
            pintor.setFont(atual->emTwips());
            ascendente = QFontMetricsF(atual->emTwips()).ascent();
        }
        // drawText takes the baseline, while `posicao` is the top of the line, hence the ascent.
        pintor.drawText(texto.posicao + QPointF(0, ascendente), texto.texto);
    }
}

void desenhar(const Documento& documento, QPagedPaintDevice& dispositivo, const Andamento& andamento) {
    const auto conferir = [](bool certo) {
        if (!certo)
            throw FalhaDeImpressao(FalhaDeImpressao::NoDispositivo, "A página não pôde ser enviada à impressora.");
    };
    QPageLayout leiaute = dispositivo.pageLayout();
    // Full-page mode must come before the zero margins, since the standard mode refuses margins
    // below the device's minimum.
    leiaute.setMode(QPageLayout::FullPageMode);
    leiaute.setPageSize(QPageSize(documento.papel.tamanho), leiaute.minimumMargins());
    leiaute.setOrientation(documento.papel.orientacao);
    leiaute.setMargins({});
    dispositivo.setPageLayout(leiaute);

    QPainter pintor;
    conferir(pintor.begin(&dispositivo));
    // At 600 dpi a twip becomes 600 / 1440 of a dot, about 0.42.
    pintor.scale(dispositivo.logicalDpiX() / 1440.0, dispositivo.logicalDpiY() / 1440.0);
    if (!documento.exato)
        ajustarAosLimites(pintor, documento.papel.emTwips(), dispositivo.pageLayout());
    for (int pagina = 0; pagina < documento.paginas; ++pagina) {
        // begin() has already opened the first page, so only the later ones need newPage().
        conferir(pagina == 0 || dispositivo.newPage());
        documento.pagina(pagina).pintar(pintor);
        if (andamento)
            andamento(pagina + 1, documento.paginas);
    }
    conferir(pintor.end());
}

} // namespace orvalis
