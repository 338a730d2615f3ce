#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <array>
#include <vector>

namespace orvalis {

/// A font on paper. All lengths on paper are twips, 1440 to the inch.
struct Fonte {
    double pontos = 10;
    bool negrito = false;
    bool italico = false;
    bool sublinhado = false;
    QString nome = QStringLiteral("Arial");

    static Fonte daTela(const QFont& fonte);
    /// For a painter whose unit is the twip.
    QFont emTwips() const;

    friend bool operator==(const Fonte&, const Fonte&) = default;
};

/// Measures text in one font, the same for every device and fast enough for every cell of a whole book.
class Metrica {
public:
    explicit Metrica(const Fonte& fonte);

    double alturaDaLinha() const { return alturaDaLinha_; }
    double largura(QStringView texto) const;
    /// How many characters from the start fit in `limite`.
    qsizetype quantosCabem(QStringView texto, double limite) const;
    /// Takes the next line off `resto`: up to a line break, or the words that fit in `limite`, or as much of one
    /// long word as fits. An amount is never broken, nor parted from its currency: one that does not fit on a line of
    /// its own is the whole line, wider than `limite`.
    QStringView proximaLinha(QStringView& resto, double limite) const;
    /// At least one line. The views point into `texto`.
    std::vector<QStringView> quebrar(QStringView texto, double limite) const;
    int contarLinhas(QStringView texto, double limite) const;

private:
    double avanco(QChar letra) const {
        return letra.unicode() < avancos_.size() ? avancos_[letra.unicode()] : metricas_.horizontalAdvance(letra);
    }

    QFontMetricsF metricas_;
    double alturaDaLinha_;
    std::array<double, 256> avancos_;
};

} // namespace orvalis
