#pragma once

#include <QRectF>
#include <QString>
#include <QStringList>
#include <vector>

namespace orvalis {

/// A printed PDF as a reader sees it, through pdftotext.
struct Impresso {
    struct Palavra {
        int pagina;
        /// In points from the sheet's top left corner.
        QRectF caixa;
        QString texto;
    };

    /// Laid out as on the sheet, the pages apart by form feeds.
    QString texto;
    std::vector<Palavra> palavras;
    /// Each page's sheet, in points.
    std::vector<QSizeF> folhas;

    /// How many times the text stands whole on one line.
    qsizetype vezes(const QString& trecho) const { return texto.count(trecho); }
    /// Each "R$" that its amount does not follow on the same line, with its line.
    QStringList valoresPartidos() const;
    /// The words that come nearer than `milimetros` to an edge of their sheet, with their page and place.
    QStringList foraDasMargens(double milimetros = 5) const;
};

/// What pdftotext writes for `argumentos`, the PDF among them. Throws where it fails.
QString pdftotext(const QStringList& argumentos);
Impresso lerImpresso(const QString& arquivo);
/// The newest PDF in a folder of print-outs.
QString ultimoPdf(const QString& pasta);

} // namespace orvalis
