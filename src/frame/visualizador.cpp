/*
 * Previews a Documento page by page in a scroll area. txtpagina_ holds the current page: the
 * arrows only change its value, and its valueChanged leads to irPara, which fetches the page and
 * repaints Folha. The scale is stored nowhere: aplicarZoom resizes Folha, and painting works the
 * scale out again from its width.
 */
#include "frame/visualizador.h"

#include "controls/campos.h"
#include "controls/controles.h"
#include "frame/impressao.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>

namespace orvalis {
namespace {

constexpr int kBeirada = 16;
constexpr char kLarguraDaPagina[] = "Largura da página";
constexpr char kPaginaInteira[] = "Página inteira";

} // namespace

class Visualizador::Folha : public QWidget {
public:
    Pagina pagina;
    // In twips once exibir sets it. It starts at one by one because a resize before that already
    // divides by it in aplicarZoom.
    QSizeF papel{1, 1};

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter pintor(this);
        const QRect folha = rect().adjusted(kBeirada, kBeirada, -kBeirada, -kBeirada);
        pintor.fillRect(folha.translated(3, 3), QColor(0, 0, 0, 50));
        pintor.fillRect(folha, Qt::white);
        pintor.setClipRect(folha);
        pintor.translate(folha.topLeft());
        // The width gives the factor for both axes, so rounding the widget to whole pixels cannot
        // stretch the page unevenly.
        pintor.scale(folha.width() / papel.width(), folha.width() / papel.width());
        pagina.pintar(pintor);
    }
};

Visualizador::Visualizador(Contexto& ctx)
    : Janela(ctx, "Visualizar impressão", {{17400, 11400}, Moldura::Livre}), folha_(nomeado(new Folha, "folha")),
      rolagem_(new QScrollArea), txtpagina_(nomeado(new QSpinBox, "txtpagina")), lblpaginas_(rotulo({}, "lblpaginas")),
      cbozoom_(new CaixaDeEscolha("cbozoom", {kLarguraDaPagina, kPaginaInteira, "75%", "100%", "150%", "200%"})) {
    rolagem_->setWidget(folha_);
    folha_->setAutoFillBackground(false);
    rolagem_->setAlignment(Qt::AlignCenter);
    rolagem_->setBackgroundRole(QPalette::Mid);
    // The zooms that fit the page depend on the size of the scroll area, so eventFilter has to see
    // its resizes.
    rolagem_->installEventFilter(this);
    // However small the window, a piece of the page that can be read.
    rolagem_->setMinimumSize(240, 180);
    txtpagina_->setButtonSymbols(QSpinBox::NoButtons);
    txtpagina_->setAlignment(Qt::AlignCenter);
    // Typing 12 then goes to page 12 once the entry is finished, without drawing page 1 on the
    // way.
    txtpagina_->setKeyboardTracking(false);
    txtpagina_->setMinimumWidth(56);
    setLayout(comMargens(pilha({montarBarra(), estica(rolagem_)})));
    rolagem_->setFocus();

    ao(txtpagina_, &QSpinBox::valueChanged, [this](int pagina) { irPara(pagina); });
    ao(cbozoom_, &QComboBox::activated, [this] { aplicarZoom(); });
}

QLayout* Visualizador::montarBarra() {
    const auto seta = [this](const QString& nome, const QString& figura, const QString& dica, Qt::Key tecla,
                             int passo) {
        QPushButton* seta = botao(nome, {}, figura);
        seta->setToolTip(dica);
        seta->setShortcut(tecla);
        aoClicar(seta, [this, passo] { txtpagina_->setValue(txtpagina_->value() + passo); });
        (passo < 0 ? paraTras_ : paraFrente_) << seta;
        return seta;
    };
    // Relies on QSpinBox clamping to its range: on page 5 of 12, adding this gives 12 and
    // subtracting it gives 1. The sum stays well inside an int.
    constexpr int kAteOFim = 1 << 28;
    QPushButton* cmdimprimir = botaoImprimir("&Imprimir");
    aoClicar(cmdimprimir, [this] {
        emitir(
            ctx, this, false, [this] { return documento_; }, aoFalhar_);
    });
    QPushButton* cmdsair = botaoSair("Fechar");
    cmdsair->setShortcut(Qt::Key_Escape);
    return fileira({cmdimprimir, kMola, seta("cmdprimeira", "go-first", "Primeira página", Qt::Key_Home, -kAteOFim),
                    seta("cmdanterior", "go-previous", "Página anterior", Qt::Key_PageUp, -1), rotulo("Página"),
                    txtpagina_, lblpaginas_, seta("cmdproxima", "go-next", "Próxima página", Qt::Key_PageDown, 1),
                    seta("cmdultima", "go-last", "Última página", Qt::Key_End, kAteOFim), kMola, cbozoom_, cmdsair});
}

void Visualizador::exibir(const Documento& documento, const std::optional<Mensagem>& aoFalhar) {
    documento_ = documento;
    aoFalhar_ = aoFalhar;
    setWindowTitle("Visualizar impressão - " + documento.titulo);
    lblpaginas_->setText(QString("de %1").arg(documento.paginas));
    // Keeps the new range and value from calling irPara before the paper and the zoom are set.
    const QSignalBlocker silencio(txtpagina_);
    txtpagina_->setRange(1, documento.paginas);
    txtpagina_->setValue(1);
    folha_->papel = documento.papel.emTwips();
    aplicarZoom();
    // Called directly, as the signals are blocked and a box already at 1 would emit none.
    irPara(1);
}

void Visualizador::irPara(int pagina) {
    // Pages count from 1 in the box and from 0 in Documento.
    folha_->pagina = documento_.pagina(pagina - 1);
    folha_->update();
    rolagem_->verticalScrollBar()->setValue(0);
    for (QWidget* seta : paraTras_)
        seta->setEnabled(pagina > 1);
    for (QWidget* seta : paraFrente_)
        seta->setEnabled(pagina < documento_.paginas);
}

void Visualizador::aplicarZoom() {
    const QSize beiradas(2 * kBeirada, 2 * kBeirada);
    // The viewport as it would be without scroll bars, so the result does not change as they come
    // and go.
    const QSize vista = rolagem_->maximumViewportSize() - beiradas;
    const QString zoom = cbozoom_->texto();
    // Pixels per twip: "100%" gives 100 / 1500, or 1/15, which makes an inch of 1440 twips 96
    // pixels. The two named zooms read as 0 here and are replaced below.
    double escala = zoom.chopped(1).toInt() / 1500.0;
    // Room is left for the vertical scroll bar, or its appearance would narrow the view and bring
    // up a horizontal one.
    if (zoom == kLarguraDaPagina)
        escala = (vista.width() - rolagem_->verticalScrollBar()->sizeHint().width()) / folha_->papel.width();
    else if (zoom == kPaginaInteira)
        escala = std::min(vista.width() / folha_->papel.width(), vista.height() / folha_->papel.height());
    // The margins are added after scaling, so they keep the same pixels at any zoom, as paintEvent
    // expects.
    folha_->resize((folha_->papel * escala).toSize() + beiradas);
}

bool Visualizador::eventFilter(QObject* alvo, QEvent* evento) {
    if (evento->type() == QEvent::Resize)
        aplicarZoom();
    return Janela::eventFilter(alvo, evento);
}

} // namespace orvalis
