#include "output/fonte.h"

#include <QRegularExpression>

namespace orvalis {
namespace {

bool branco(QChar letra) {
    return letra == u' ' || letra == u'\r';
}

/// A blank between a currency and its figures, as in "R$ 1.234,50" and "R$ -5,00", which no line break may part.
bool uneAoValor(QStringView texto, qsizetype i) {
    return i > 0 && texto[i - 1] == u'$' && i + 1 < texto.size() && (texto[i + 1].isDigit() || texto[i + 1] == u'-');
}

/// Where the word that goes on at `i` ends.
qsizetype fimDaPalavra(QStringView texto, qsizetype i) {
    while (i < texto.size() && texto[i] != u'\n' && (!branco(texto[i]) || uneAoValor(texto, i)))
        ++i;
    return i;
}

/// "1.234,50", "R$ 1.234,50", "R$ -1.234,50" or "-R$ 5,00", in brackets or before a stop too.
bool ehValor(QStringView palavra) {
    static const QRegularExpression valor(R"(^\(?-?(R?\$ ?)?-?\d[\d.]*,\d+[).,;:]*$)");
    return valor.match(palavra.toString()).hasMatch();
}

} // namespace

Fonte Fonte::daTela(const QFont& fonte) {
    return {fonte.pointSizeF(), fonte.bold(), fonte.italic(), fonte.underline(), fonte.family()};
}

QFont Fonte::emTwips() const {
    QFont fonte;
    fonte.setFamilies({nome, "Liberation Sans"});
    fonte.setPixelSize(std::max(1, qRound(pontos * 20)));
    fonte.setBold(negrito);
    fonte.setItalic(italico);
    fonte.setUnderline(sublinhado);
    // Without hinting and kerning a text is exactly as wide as its letters together.
    fonte.setHintingPreference(QFont::PreferNoHinting);
    fonte.setKerning(false);
    fonte.setStyleStrategy(QFont::StyleStrategy(QFont::PreferNoShaping | QFont::NoSubpixelAntialias));
    return fonte;
}

Metrica::Metrica(const Fonte& fonte) : metricas_(fonte.emTwips()), alturaDaLinha_(metricas_.lineSpacing()) {
    for (size_t letra = 0; letra < avancos_.size(); ++letra) {
        // Asking for a control character would load every fallback font of the system.
        const QChar medida = QChar::isPrint(char32_t(letra)) ? QChar(char16_t(letra)) : QChar(u' ');
        avancos_[letra] = metricas_.horizontalAdvance(medida);
    }
}

double Metrica::largura(QStringView texto) const {
    double largura = 0;
    for (const QChar letra : texto)
        largura += avanco(letra);
    return largura;
}

qsizetype Metrica::quantosCabem(QStringView texto, double limite) const {
    qsizetype quantos = 0;
    while (quantos < texto.size() && (limite -= avanco(texto[quantos])) >= 0)
        ++quantos;
    return quantos;
}

QStringView Metrica::proximaLinha(QStringView& resto, double limite) const {
    qsizetype fim = 0;
    qsizetype ultimoBranco = 0;
    // An amount that starts the line and does not fit in it, which goes on whole past the limit.
    bool valorInteiro = false;
    for (; fim < resto.size() && resto[fim] != u'\n'; ++fim) {
        limite -= avanco(resto[fim]);
        // Blanks may hang beyond the limit: they leave no mark.
        if (branco(resto[fim])) {
            // An amount stays with its sign and currency.
            if (uneAoValor(resto, fim))
                continue;
            ultimoBranco = fim + 1;
            if (valorInteiro && resto[fim] == u' ')
                break;
        } else if (limite < 0 && fim > 0 && !valorInteiro && !resto[fim].isLowSurrogate()) {
            // A word longer than the line is cut where the line ends; an amount never is.
            if (ultimoBranco == 0 && ehValor(resto.first(fimDaPalavra(resto, fim)))) {
                valorInteiro = true;
                continue;
            }
            const QStringView linha = resto.first(ultimoBranco > 0 ? ultimoBranco : fim);
            resto = resto.sliced(linha.size());
            return linha;
        }
    }
    const QStringView linha = resto.first(fim);
    resto = resto.sliced(std::min(fim + 1, resto.size()));
    return linha.endsWith(u'\r') ? linha.chopped(1) : linha;
}

std::vector<QStringView> Metrica::quebrar(QStringView texto, double limite) const {
    std::vector<QStringView> linhas;
    do
        linhas.push_back(proximaLinha(texto, limite));
    while (!texto.isEmpty());
    return linhas;
}

int Metrica::contarLinhas(QStringView texto, double limite) const {
    int linhas = 0;
    do {
        proximaLinha(texto, limite);
        ++linhas;
    } while (!texto.isEmpty());
    return linhas;
}

} // namespace orvalis
