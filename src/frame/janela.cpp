#include "frame/janela.h"

#include "controls/tema.h"
#include "store/desatualizado.h"

#include <QCloseEvent>
#include <QProgressBar>
#include <QScreen>

namespace orvalis {

QProgressBar* Painel::barraDeProgresso() {
    Q_ASSERT_X(!barra_, "Painel", "two progress bars");
    barra_ = new QProgressBar;
    barra_->setObjectName("barraprogresso");
    barra_->hide();
    return barra_;
}

void Painel::gravarLido(const std::function<void()>& gravar, const std::function<void()>& mostrarAtual) {
    try {
        gravar();
    } catch (const RegistroDesatualizado&) {
        mostrarAtual();
        throw;
    }
}

Janela::Janela(Contexto& ctx, const QString& titulo, Forma forma) : Painel(ctx), forma_(forma) {
    setWindowTitle(titulo);
    // Flags are set once: changing them later would hide the window.
    if (forma.moldura == Moldura::Fixa)
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowFlag(Qt::WindowStaysOnTopHint, forma.SempreVisivel);
}

void Janela::mostrar() {
    if (!std::exchange(posicionada_, true)) {
        const QWidget* principal = ctx.janelas().principal();
        const QRect tela = (principal ? principal : this)->screen()->availableGeometry();
        // Room for the title bar and the frame, whose sizes are unknown until the window is shown.
        const QRect util = tela.adjusted(4, 32, -4, -4);
        // What scrolls is shown whole where the screen has room for it.
        QSize tamanho = QSize(pixels(forma_.twips.width()), pixels(forma_.twips.height()))
                            .expandedTo(tamanhoSemRolar(*this))
                            .boundedTo(util.size())
                            .expandedTo(minimumSizeHint());
        if (layout() && layout()->hasHeightForWidth())
            tamanho.setHeight(std::max(tamanho.height(), layout()->minimumHeightForWidth(tamanho.width())));
        QRect lugar({}, tamanho);
        lugar.moveCenter(principal ? principal->geometry().center() : tela.center());
        lugar.moveTo(std::max(util.left(), std::min(lugar.left(), util.right() - lugar.width())),
                     std::max(util.top(), std::min(lugar.top(), util.bottom() - lugar.height())));
        setGeometry(lugar);
        // No fixed size: the layout's minimum must win when a longer text arrives.
        if (forma_.moldura == Moldura::Fixa)
            setMaximumSize(tamanho);
        if (forma_.moldura == Moldura::Maximizada)
            setWindowState(Qt::WindowMaximized);
    }
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

bool Janela::event(QEvent* evento) {
    const bool tratado = Painel::event(evento);
    if (evento->type() == QEvent::LayoutRequest)
        menorLargura_ = larguraQueCabe();
    if (evento->type() == QEvent::LayoutRequest || evento->type() == QEvent::Resize)
        acompanharAltura();
    return tratado;
}

int Janela::larguraQueCabe() const {
    const QLayout* leiaute = layout();
    if (!leiaute || !leiaute->hasHeightForWidth())
        return 0;
    const QRect tela = screen()->availableGeometry();
    const int teto = tela.height() - 36;
    int estreita = leiaute->totalMinimumSize().width();
    int larga = std::max(estreita, tela.width() - 8);
    if (leiaute->totalMinimumHeightForWidth(estreita) <= teto)
        return estreita;
    if (leiaute->totalMinimumHeightForWidth(larga) > teto)
        return larga;
    // The narrowest width at which the wrapped lines leave the window no taller than the screen.
    while (larga - estreita > 1) {
        const int meio = (estreita + larga) / 2;
        (leiaute->totalMinimumHeightForWidth(meio) > teto ? estreita : larga) = meio;
    }
    return larga;
}

void Janela::acompanharAltura() {
    const QLayout* leiaute = layout();
    if (!leiaute || !leiaute->hasHeightForWidth() || isMaximized() || isFullScreen())
        return;
    const int largura = std::max(menorLargura_, leiaute->totalMinimumSize().width());
    const QSize menor(largura, leiaute->totalMinimumHeightForWidth(std::max(width(), largura)));
    if (menor != minimumSize())
        setMinimumSize(menor);
}

void Janela::fecharAoTrocarBanco() {
    connect(&ctx.avisos, &Avisos::bancoTrocado, this, &QWidget::close);
}

void Janela::closeEvent(QCloseEvent* evento) {
    evento->accept();
    if (std::exchange(fechada_, true))
        return;
    // It may live a moment longer, but must not answer news any more.
    ctx.avisos.disconnect(this);
    for (const QObject* ouvinte : findChildren<QObject*>())
        ctx.avisos.disconnect(ouvinte);
    ctx.janelas().descartar(*this);
    tentar([this] { aoFechar(); });
}

} // namespace orvalis
