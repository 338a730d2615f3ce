#include "widgets/progresso.h"

#include "store/registros.h"
#include "widgets/controles.h"

#include <QProgressBar>

namespace orvalis {
namespace {

constexpr int kPassos = 1000;
constexpr qint64 kIntervaloDePintura = 80;

std::unique_ptr<QWidget> frmcarregando(const TextosDoProgresso& textos, QProgressBar* barra, const QWidget* dono) {
    auto janela = std::make_unique<QWidget>(nullptr, Qt::Dialog | Qt::WindowStaysOnTopHint);
    janela->setObjectName("frmcarregando");
    janela->setWindowTitle("Carregando");
    // Taking the focus would make the main window run its activation after every job.
    janela->setAttribute(Qt::WA_ShowWithoutActivating);
    janela->setAttribute(Qt::WA_QuitOnClose, false);

    // Unlike the other windows' titles, this one is black, over a black rule two pixels thick.
    QLabel* lbltitulo = titulo(textos.titulo, "lbltitulo");
    QPalette preto = lbltitulo->palette();
    preto.setColor(QPalette::WindowText, Qt::black);
    lbltitulo->setPalette(preto);
    auto* Line1 = new QFrame;
    Line1->setObjectName("Line1");
    Line1->setFixedHeight(2);
    Line1->setAutoFillBackground(true);
    QPalette regua = Line1->palette();
    regua.setColor(QPalette::Window, Qt::black);
    Line1->setPalette(regua);
    QLabel* lbltexto = paragrafo(textos.texto, "lbltexto");
    lbltexto->setAlignment(Qt::AlignCenter);
    lbltexto->setPalette(preto);
    barra->setObjectName("progressobarra");
    barra->setRange(0, kPassos);
    barra->setTextVisible(false);
    janela->setLayout(
        comMargens(pilha({fileira({figura("chronometer", 38), estica(lbltitulo)}), Line1, estica(lbltexto), barra})));
    // A fixed border, as tall as a larger font needs.
    const int largura = pixels(8400);
    janela->setFixedSize(largura, std::max(pixels(2856), janela->layout()->totalHeightForWidth(largura)));
    const QRect fundo = dono ? dono->geometry() : janela->screen()->availableGeometry();
    janela->move(fundo.center() - janela->rect().center());
    return janela;
}

} // namespace

Progresso::Progresso(Contexto& ctx, TextosDoProgresso textos)
    : ctx_(ctx), ocupado_(ctx.janelas()), textos_(textos), proximaPintura_(ctx.esperaDoProgresso.count()) {
    relogio_.start();
    avancar(0, 0);
}

Progresso::~Progresso() = default;

void Progresso::avancar(qint64 feito, qint64 total) {
    if (relogio_.elapsed() < proximaPintura_ && !(janela_ && feito == total))
        return;
    if (!janela_) {
        // An outer job's window stands for its inner jobs too.
        if (ctx_.janelas().progresso_)
            return;
        progressobarra_ = new QProgressBar;
        janela_ = frmcarregando(textos_, progressobarra_, ctx_.janelas().principal());
        ctx_.janelas().progresso_ = janela_.get();
        janela_->show();
    }
    if (total > 0 && feito >= 0 && feito <= total)
        progressobarra_->setValue(static_cast<int>(feito * kPassos / total));
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    proximaPintura_ = relogio_.elapsed() + kIntervaloDePintura;
}

Registros carregar(Contexto& ctx, const Filtro& filtro, TextosDoProgresso textos) {
    Progresso progresso(ctx, textos);
    return consultar(ctx.banco(), filtro, progresso.andamento());
}

} // namespace orvalis
