/*
 * Turns the user's settings into a font and three colours, and gives a list of the main window its
 * look and its handling of the mouse. Aparencia::ler does the reading, with the defaults of the
 * keys to fall back on, and aplicar hands the result to one list. linhaAtual settles which row an
 * action works on. The event handlers decide when menuPedido is emitted, and the stripes are
 * painted before the rows.
 */
#include "lists/lista_principal.h"

#include "controls/tema.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace orvalis {
namespace {

// "&HFF0000" is read as hexadecimal and gives pure blue; "255" is read as decimal and gives pure
// red. Empty or negative text gives nothing.
std::optional<QColor> lerCor(const QString& texto) {
    bool legivel = false;
    const uint numero =
        texto.startsWith("&H", Qt::CaseInsensitive) ? texto.sliced(2).toUInt(&legivel, 16) : texto.toUInt(&legivel, 10);
    if (!legivel)
        return std::nullopt;
    // Red is the lowest byte.
    return QColor(qBlue(numero), qGreen(numero), qRed(numero));
}

// value_or has its argument worked out on each call, so the default of a colour key must be a text
// that lerCor can read.
QColor corDe(const Configuracoes& config, const Chave& chave) {
    return lerCor(config.ler(chave).trimmed()).value_or(*lerCor(QString::fromUtf8(chave.padrao)));
}

int tamanhoDaFonte(const Configuracoes& config) {
    // Text that is no number becomes 0 here and so falls to the default with the sizes out of
    // range.
    const int pontos = config.ler(chaves::TamanhoFonte).toInt();
    return pontos >= 1 && pontos <= 72 ? pontos : QString::fromUtf8(chaves::TamanhoFonte.padrao).toInt();
}

} // namespace

Aparencia Aparencia::ler(const Configuracoes& config) {
    return {QFont(config.ler(chaves::Fontenome), tamanhoDaFonte(config)), corDe(config, chaves::Corfonte),
            corDe(config, chaves::CorFundo1), corDe(config, chaves::CorFundo2)};
}

void ListaPrincipal::aplicar(const Aparencia& aparencia) {
    setFont(aparencia.fonte);
    // With a style sheet, the headings inherit no font.
    horizontalHeader()->setFont(aparencia.fonte);
    definirCores(aparencia.texto, aparencia.fundo1, aparencia.fundo2);
}

std::optional<int> ListaPrincipal::linhaAtual() {
    // Without a current cell row() is -1, which max turns into the first row.
    if (numeroDeLinhas() > 0 && !linhaSelecionada())
        selecionar(std::max(currentIndex().row(), 0));
    // scrollTo may also move the list sideways; putting the old value back leaves just the
    // vertical scroll.
    const int deLado = horizontalScrollBar()->value();
    scrollTo(currentIndex());
    horizontalScrollBar()->setValue(deLado);
    return linhaSelecionada();
}

QItemSelectionModel::SelectionFlags ListaPrincipal::selectionCommand(const QModelIndex& indice,
                                                                     const QEvent* evento) const {
    // A click below the rows leaves in sight the row that the popup will act on.
    return indice.isValid() ? Lista::selectionCommand(indice, evento) : QItemSelectionModel::NoUpdate;
}

void ListaPrincipal::contextMenuEvent(QContextMenuEvent* evento) {
    // The mouse's comes with the press: a popup opened then could take the release as the choice of an item.
    if (evento->reason() != QContextMenuEvent::Mouse)
        Lista::contextMenuEvent(evento);
}

void ListaPrincipal::mouseReleaseEvent(QMouseEvent* evento) {
    Lista::mouseReleaseEvent(evento);
    // buttons() holds what is still pressed after this release, so the popup waits until no button
    // is down.
    if (evento->button() == Qt::RightButton && evento->buttons() == Qt::NoButton)
        emit menuPedido(evento->globalPosition().toPoint());
}

void ListaPrincipal::mouseDoubleClickEvent(QMouseEvent* evento) {
    // Qt would activate the row for any button.
    if (evento->button() == Qt::LeftButton)
        Lista::mouseDoubleClickEvent(evento);
    else
        mousePressEvent(evento);
}

void ListaPrincipal::paintEvent(QPaintEvent* evento) {
    // The stripes' painter must end before the base class opens its own on the same viewport.
    CoresAlternadas();
    Lista::paintEvent(evento);
}

void ListaPrincipal::CoresAlternadas() {
    if (numeroDeLinhas() == 0)
        return;
    QPainter pintor(viewport());
    const int altura = verticalHeader()->defaultSectionSize();
    int linha = numeroDeLinhas();
    // With 3 rows of height 20 and no scrolling, this starts at y = 60 with row 3, which is odd
    // and gets the alternate colour.
    for (int y = rowViewportPosition(linha - 1) + altura; y < viewport()->height(); y += altura, ++linha) {
        if (linha % 2 == 1)
            pintor.fillRect(0, y, viewport()->width(), altura, palette().alternateBase());
    }
}

} // namespace orvalis
