#include "lists/lista_principal.h"

#include "widgets/tema.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace orvalis {
namespace {

std::optional<QColor> lerCor(const QString& texto) {
    bool legivel = false;
    const uint numero =
        texto.startsWith("&H", Qt::CaseInsensitive) ? texto.sliced(2).toUInt(&legivel, 16) : texto.toUInt(&legivel, 10);
    if (!legivel)
        return std::nullopt;
    // Red is the lowest byte.
    return QColor(qBlue(numero), qGreen(numero), qRed(numero));
}

QColor corDe(const Configuracoes& config, const Chave& chave) {
    return lerCor(config.ler(chave).trimmed()).value_or(*lerCor(chave.padrao));
}

int tamanhoDaFonte(const Configuracoes& config) {
    const int pontos = config.ler(chaves::TamanhoFonte).toInt();
    return pontos >= 1 && pontos <= 72 ? pontos : QString(chaves::TamanhoFonte.padrao).toInt();
}

constexpr int kRecuo = 7;
constexpr int kRecuoDoValor = 3;

class Celula : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* pintor, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override {
        const QRect& celula = opcao.rect;
        const bool escolhida = opcao.state & QStyle::State_Selected;
        if (escolhida)
            pintor->fillRect(celula, opcao.palette.highlight());
        // The default colours have no stripes to lead the eye along a row.
        pintor->fillRect(celula.left(), celula.bottom(), celula.width(), 1, QColor(0x1F, 0x3A, 0x55, 20));

        const QString texto = indice.data().toString();
        const int alinhamento = indice.data(Qt::TextAlignmentRole).toInt();
        const bool valor = alinhamento & Qt::AlignRight;
        const QRect area = celula.adjusted(valor ? 0 : kRecuo, 0, -kRecuoDoValor, 0);
        const QFont fonte = valor ? fonteQueCabe(opcao.font, texto, area.width()) : opcao.font;
        pintor->setFont(fonte);
        pintor->setPen(opcao.palette.color(escolhida ? QPalette::HighlightedText : QPalette::Text));
        pintor->drawText(area, alinhamento, QFontMetrics(fonte).elidedText(texto, Qt::ElideRight, area.width()));
    }

    QSize sizeHint(const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override {
        return QStyledItemDelegate::sizeHint(opcao, indice) + QSize(kRecuo, 0);
    }

private:
    /// An amount wider than its column is narrowed, while that is legible, rather than robbed of its last digits.
    static QFont fonteQueCabe(QFont fonte, const QString& texto, int lugar) {
        for (int porCento = 95; porCento >= 60 && QFontMetrics(fonte).horizontalAdvance(texto) >= lugar; porCento -= 5)
            fonte.setStretch(porCento);
        return fonte;
    }
};

} // namespace

Aparencia Aparencia::ler(const Configuracoes& config) {
    return {QFont(config.ler(chaves::Fontenome), tamanhoDaFonte(config)), corDe(config, chaves::Corfonte),
            corDe(config, chaves::CorFundo1), corDe(config, chaves::CorFundo2)};
}

ListaPrincipal::ListaPrincipal(const QString& nome, const Grade& inicial) : Lista(nome, inicial) {
    setItemDelegate(new Celula(this));
    horizontalHeader()->setStyleSheet(
        QString("QHeaderView::section { background: %1; border: 0 solid %2; border-right-width: 1px;"
                " border-bottom-width: 1px; padding: 4px %3px 4px %4px; }")
            .arg(kCinzaDaFaixa.name(), kCinzaDaBorda.name())
            .arg(kRecuoDoValor - 1)
            .arg(kRecuo - 1));
}

void ListaPrincipal::aplicar(const Aparencia& aparencia) {
    setFont(aparencia.fonte);
    // With a style sheet, the headings inherit no font.
    horizontalHeader()->setFont(aparencia.fonte);
    definirCores(aparencia.texto, aparencia.fundo1, aparencia.fundo2);
}

std::optional<int> ListaPrincipal::linhaAtual() {
    if (numeroDeLinhas() > 0 && !linhaSelecionada())
        selecionar(std::max(currentIndex().row(), 0));
    const int deLado = horizontalScrollBar()->value();
    scrollTo(currentIndex());
    horizontalScrollBar()->setValue(deLado);
    return linhaSelecionada();
}

void ListaPrincipal::paintEvent(QPaintEvent* evento) {
    CoresAlternadas();
    Lista::paintEvent(evento);
}

void ListaPrincipal::CoresAlternadas() {
    if (numeroDeLinhas() == 0)
        return;
    QPainter pintor(viewport());
    const int altura = verticalHeader()->defaultSectionSize();
    int linha = numeroDeLinhas();
    for (int y = rowViewportPosition(linha - 1) + altura; y < viewport()->height(); y += altura, ++linha) {
        if (linha % 2 == 1)
            pintor.fillRect(0, y, viewport()->width(), altura, palette().alternateBase());
    }
}

} // namespace orvalis
