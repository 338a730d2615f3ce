#include "frame/carregando.h"

#include "controls/controles.h"
#include "controls/tema.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QPointer>
#include <QProgressBar>

namespace orvalis {
namespace {

bool eEntrada(QEvent::Type tipo) {
    switch (tipo) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    // Text from an input method arrives as its own event, not as keys.
    case QEvent::InputMethod:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::DragEnter:
    case QEvent::Drop:
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}

/// Whether `alvo` is in a dialog that came up over `anterior`, the modal one when the filter began, from the events run
/// meanwhile: such as a message of a command that they ran. It is the user's to answer, as Qt's modality keeps the
/// input from every other window; held, it could never close, nor the job under it end.
bool emDialogoNovo(const QObject* alvo, const QWidget* anterior) {
    const QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == anterior)
        return false;
    const auto* widget = qobject_cast<const QWidget*>(alvo);
    return widget ? widget->window() == modal : alvo == modal->windowHandle();
}

/// Keeps the user's input from every window but one.
class SoParaEla : public QObject {
public:
    explicit SoParaEla(const QWidget& janela) : janela_(janela), modal_(QApplication::activeModalWidget()) {
        qApp->installEventFilter(this);
    }
    ~SoParaEla() override { qApp->removeEventFilter(this); }
    Q_DISABLE_COPY_MOVE(SoParaEla)

private:
    bool eventFilter(QObject* alvo, QEvent* evento) override {
        // A command of the program may still close a window; only the user's input is held. Shortcuts are sent
        // rather than posted, so they are never spontaneous, yet each one is a key that the user pressed.
        const bool atalho = evento->type() == QEvent::Shortcut || evento->type() == QEvent::ShortcutOverride;
        if ((!evento->spontaneous() && !atalho) || !eEntrada(evento->type()))
            return false;
        const auto* widget = qobject_cast<const QWidget*>(alvo);
        if (widget ? widget->window() == &janela_ : alvo == janela_.windowHandle())
            return false;
        if (emDialogoNovo(alvo, modal_))
            return false;
        evento->ignore();
        return true;
    }

    const QWidget& janela_;
    const QPointer<QWidget> modal_;
};

/// Holds the user's closing of any window, where no progress window is up to take it: a window closed in the middle
/// of a job would leave the job and its progress window alone on the screen.
class SemFechar : public QObject {
public:
    SemFechar() : modal_(QApplication::activeModalWidget()) { qApp->installEventFilter(this); }
    ~SemFechar() override { qApp->removeEventFilter(this); }
    Q_DISABLE_COPY_MOVE(SemFechar)

    bool pedido() const { return pedido_; }

private:
    bool eventFilter(QObject* alvo, QEvent* evento) override {
        // Qt's own close of a dialog that is done comes as from the window system.
        if (evento->type() != QEvent::Close || !evento->spontaneous() || emDialogoNovo(alvo, modal_))
            return false;
        evento->ignore();
        pedido_ = true;
        return true;
    }

    const QPointer<QWidget> modal_;
    bool pedido_ = false;
};

} // namespace

Carregando::Carregando(const QString& titulo, const QString& texto, const QWidget* dono)
    : QWidget(nullptr, Qt::Dialog | Qt::WindowStaysOnTopHint), lbltitulo_(orvalis::titulo(titulo, "lbltitulo")),
      lbltexto_(paragrafo(quebravel(texto), "lbltexto")), lblandamento_(rotulo({}, "lblandamento")),
      progressobarra_(nomeado(new QProgressBar, "progressobarra")), cmdcancelar_(botao("cmdcancelar", "Cancelar")) {
    setObjectName("frmcarregando");
    setWindowTitle("Carregando");
    texto_ = texto;
    // A job that cannot be stopped leaves the keyboard where it is, since the user has nothing to press here: taking
    // it would only make the window that had it run its activation again after every job.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_QuitOnClose, false);

    // Unlike the other windows' titles, this one is black, over a black rule two pixels thick.
    QPalette preto = lbltitulo_->palette();
    preto.setColor(QPalette::WindowText, Qt::black);
    lbltitulo_->setPalette(preto);
    auto* Line1 = new QFrame;
    Line1->setObjectName("Line1");
    Line1->setFixedHeight(2);
    Line1->setAutoFillBackground(true);
    QPalette regua = Line1->palette();
    regua.setColor(QPalette::Window, Qt::black);
    Line1->setPalette(regua);
    lbltexto_->setAlignment(Qt::AlignCenter);
    lbltexto_->setPalette(preto);
    lblandamento_->setAlignment(Qt::AlignCenter);
    lblandamento_->hide();
    progressobarra_->setRange(0, 1000);
    progressobarra_->setTextVisible(false);
    cmdcancelar_->hide();
    connect(cmdcancelar_, &QPushButton::clicked, this, [this] {
        cancelado_ = true;
        if (aoCancelar)
            aoCancelar();
    });
    setLayout(comMargens(pilha({fileira({figura("chronometer", 38), estica(lbltitulo_)}), Line1, estica(lbltexto_),
                                lblandamento_, progressobarra_, fileira({kMola, cmdcancelar_})})));
    ajustar();
    const QRect fundo = dono ? dono->geometry() : screen()->availableGeometry();
    move(fundo.center() - rect().center());
}

Carregando::~Carregando() {
    // While it is still this class, which gives the keyboard back.
    hide();
}

void Carregando::setVisible(bool visivel) {
    const bool tinhaOTeclado = !visivel && isVisible() && QApplication::activeWindow() == this;
    QWidget::setVisible(visivel);
    if (visivel && cancelavel())
        tomarTeclado();
    else if (tinhaOTeclado)
        devolverTeclado();
}

void Carregando::tomarTeclado() {
    // Not a message that came and went over this window while it waited, nor this window itself.
    QWidget* foco = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    if (foco && foco->window() != this && foco->isVisible())
        anterior_ = foco;
    raise();
    activateWindow();
    cmdcancelar_->setFocus(Qt::ActiveWindowFocusReason);
}

void Carregando::devolverTeclado() {
    if (!anterior_ || !anterior_->isVisible())
        return;
    anterior_->window()->activateWindow();
    anterior_->setFocus(Qt::ActiveWindowFocusReason);
}

void Carregando::definirTextos(const QString& titulo, const QString& texto) {
    if (titulo == lbltitulo_->text() && texto == texto_)
        return;
    lbltitulo_->setText(titulo);
    texto_ = texto;
    // A path in it, such as a backup's, must not run past the window's fixed border.
    lbltexto_->setText(quebravel(texto));
    ajustar();
}

QString Carregando::titulo() const {
    return lbltitulo_->text();
}

QString Carregando::texto() const {
    return texto_;
}

void Carregando::contar(const QString& contagem) {
    lblandamento_->setText(contagem);
    if (lblandamento_->isHidden() != contagem.isEmpty()) {
        lblandamento_->setHidden(contagem.isEmpty());
        ajustar();
    }
}

QString Carregando::contagem() const {
    return lblandamento_->text();
}

void Carregando::permitirCancelar(bool permitir) {
    cancelado_ = false;
    cmdcancelar_->setHidden(!permitir);
    ajustar();
    if (permitir && isVisible())
        tomarTeclado();
}

bool Carregando::cancelavel() const {
    return !cmdcancelar_->isHidden();
}

bool Carregando::cancelarApertado() const {
    return cancelavel() && cmdcancelar_->isDown();
}

void Carregando::closeEvent(QCloseEvent* evento) {
    // A hidden window would leave its job running with no way to stop it.
    evento->ignore();
    if (evento->spontaneous() && cancelavel())
        cmdcancelar_->click();
}

void Carregando::keyPressEvent(QKeyEvent* evento) {
    // Space presses the button itself; these come here from it, as they would to a dialog's default button.
    const bool cancelar =
        evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter || evento->key() == Qt::Key_Escape;
    if (cancelar && cancelavel())
        cmdcancelar_->click();
    else
        QWidget::keyPressEvent(evento);
}

void Carregando::ajustar() {
    // A fixed border, as tall as a larger font needs.
    const int largura = pixels(8400);
    const QPoint centro = geometry().center();
    // Each layout keeps the height that it found for a width, of the texts before, until the events run.
    const std::function<void(QLayoutItem&)> esquecer = [&esquecer](QLayoutItem& item) {
        item.invalidate();
        if (QLayout* dentro = item.layout())
            for (int i = 0; i < dentro->count(); ++i)
                esquecer(*dentro->itemAt(i));
    };
    esquecer(*layout());
    setFixedSize(largura, std::max(pixels(2856), layout()->totalHeightForWidth(largura)));
    if (isVisible())
        move(centro - rect().center());
}

bool atender(const Carregando* atendida) {
    if (!atendida || !atendida->cancelavel() || atendida->isHidden()) {
        // The window system's close is no input that Qt holds back.
        const SemFechar filtro;
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        return filtro.pedido();
    }
    const SoParaEla filtro(*atendida);
    QCoreApplication::processEvents();
    return false;
}

} // namespace orvalis
