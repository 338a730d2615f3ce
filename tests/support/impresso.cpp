/*
 * Runs pdftotext twice on a PDF, once for the text as laid out and once for the words in XML, and
 * puts both into one Impresso. The two checks then work on that copy in memory: one goes through
 * the text line by line, the other holds word boxes against the sheet of their page. A failed run,
 * broken XML or a folder without PDFs ends in std::logic_error, so that a test does not go on with
 * an empty print-out.
 */
#include "support/impresso.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <stdexcept>

namespace orvalis {

QString pdftotext(const QStringList& argumentos) {
    QProcess leitor;
    leitor.start("pdftotext", argumentos + QStringList{"-"});
    // waitForFinished is also false where the program could not start, so the exit code is read
    // only after a real end.
    if (!leitor.waitForFinished() || leitor.exitCode() != 0)
        throw std::logic_error("pdftotext failed on " + argumentos.join(' ').toStdString());
    return QString::fromUtf8(leitor.readAllStandardOutput());
}

Impresso lerImpresso(const QString& arquivo) {
    Impresso impresso;
    impresso.texto = pdftotext({"-layout", arquivo});
    QXmlStreamReader leitor(pdftotext({"-bbox", arquivo}));
    while (!leitor.atEnd()) {
        if (leitor.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto numero = [&](QLatin1StringView nome) { return leitor.attributes().value(nome).toDouble(); };
        if (leitor.name() == u"page") {
            impresso.folhas.emplace_back(numero(QLatin1StringView("width")), numero(QLatin1StringView("height")));
        } else if (leitor.name() == u"word") {
            const QRectF caixa(QPointF(numero(QLatin1StringView("xMin")), numero(QLatin1StringView("yMin"))),
                               QPointF(numero(QLatin1StringView("xMax")), numero(QLatin1StringView("yMax"))));
            // Words stand inside their page's element, so their page is the last sheet added,
            // counted from 0. readElementText moves the reader on to the end tag, so the
            // attributes have to be read before it.
            impresso.palavras.push_back({int(impresso.folhas.size()) - 1, caixa, leitor.readElementText()});
        }
    }
    if (leitor.hasError())
        throw std::logic_error("pdftotext gave no XML for " + arquivo.toStdString());
    return impresso;
}

QString ultimoPdf(const QString& pasta) {
    const QStringList pdfs = QDir(pasta).entryList({"*.pdf"}, QDir::Files, QDir::Name);
    if (pdfs.isEmpty())
        throw std::logic_error("no print-out in " + pasta.toStdString());
    return pasta + '/' + pdfs.last();
}

QStringList Impresso::valoresPartidos() const {
    // "R$ 1.234,56" and "R$ -5,00" are whole; "R$" at the end of a line, "R$ 1234,56" and "R$
    // 12,345" match as broken.
    static const QRegularExpression partido(R"(R\$(?! -?\d{1,3}(\.\d{3})*,\d{2}(?![\d.,])))");
    QStringList partidos;
    for (const QString& linha : texto.split('\n')) {
        if (linha.contains(partido))
            partidos << linha.trimmed();
    }
    return partidos;
}

QStringList Impresso::foraDasMargens(double milimetros) const {
    // A PDF gives an A4 sheet in whole points, a third of a point narrower than the paper.
    const double margem = milimetros * 72 / 25.4 - 0.3;
    QStringList fora;
    for (const Palavra& palavra : palavras) {
        // For 5 mm the margin is 14.17 - 0.3 = 13.87 points: a left edge at 13.9 is inside, one at
        // 13.8 is not.
        const QRectF dentro = QRectF({}, folhas[palavra.pagina]).adjusted(margem, margem, -margem, -margem);
        if (!dentro.contains(palavra.caixa)) {
            fora << QString("page %1 at %2,%3-%4,%5: %6")
                        .arg(palavra.pagina + 1)
                        .arg(palavra.caixa.left(), 0, 'f', 2)
                        .arg(palavra.caixa.top(), 0, 'f', 2)
                        .arg(palavra.caixa.right(), 0, 'f', 2)
                        .arg(palavra.caixa.bottom(), 0, 'f', 2)
                        .arg(palavra.texto);
        }
    }
    return fora;
}

} // namespace orvalis
