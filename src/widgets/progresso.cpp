/*
 * Shows how far a job has come, in a window of its own or in a bar handed in by the caller. The
 * job reports steps to avancar, which paints only when enough time has passed, runs the events and
 * throws Cancelado if the user gave up. Whichever job registers its window first keeps it for the
 * jobs started inside it.
 */
#include "widgets/progresso.h"

#include "store/registros.h"
#include "widgets/carregando.h"

#include <QLocale>
#include <QProgressBar>

namespace orvalis {
namespace {

constexpr qint64 kIntervaloDePintura = 80;

/// "5.736", whatever the machine's locale.
QString contado(qint64 numero) {
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(numero);
}

} // namespace

Progresso::Progresso(Contexto& ctx, TextosDoProgresso textos)
    : ctx_(ctx), ocupado_(ctx.janelas()), textos_(textos), proximaPintura_(ctx.esperaDoProgresso.count()) {
    relogio_.start();
    // Shows the window at once when the configured delay is zero; otherwise this step normally
    // returns early.
    avancar(0, 0);
}

Progresso::Progresso(Contexto& ctx, QProgressBar* barra)
    : ctx_(ctx), ocupado_(ctx.janelas()), proximaPintura_(ctx.esperaDoProgresso.count()), barra_(barra),
      naBarra_(true) {
    relogio_.start();
}

Progresso::~Progresso() {
    if (naBarra_ && barra_)
        barra_->hide();
}

bool Progresso::mostrar() {
    if (naBarra_) {
        if (barra_)
            barra_->show();
        return barra_;
    }
    if (janela_)
        return true;
    // An outer job's window stands for its inner jobs too.
    if (ctx_.janelas().progresso_)
        return false;
    janela_ = std::make_unique<Carregando>(QString::fromUtf8(textos_.titulo), QString::fromUtf8(textos_.texto),
                                           ctx_.janelas().principal());
    janela_->permitirCancelar(textos_.cancelavel);
    barra_ = janela_->barra();
    ctx_.janelas().progresso_ = janela_.get();
    janela_->show();
    return true;
}

void Progresso::avancar(qint64 feito, qint64 total) {
    const bool mostrado = barra_ && barra_->isVisible();
    // The last step is painted even before its time if the bar is visible, so that it ends full.
    if (relogio_.elapsed() < proximaPintura_ && !(mostrado && feito == total))
        return;
    // An inner job stops here, without running events or looking for a cancellation.
    if (!mostrar())
        return;
    if (total > 0 && feito >= 0 && feito <= total) {
        // Multiplied before dividing: 5736 of 11472 on a bar from 0 to 100 gives 50.
        barra_->setValue(static_cast<int>(barra_->minimum() + feito * (barra_->maximum() - barra_->minimum()) / total));
        if (janela_ && textos_.contagem)
            janela_->contar(QString::fromUtf8(textos_.contagem).arg(contado(feito), contado(total)));
    }
    atender(janela_.get());
    if (janela_ && janela_->cancelado())
        throw Cancelado();
    proximaPintura_ = relogio_.elapsed() + kIntervaloDePintura;
}

Registros carregar(Contexto& ctx, const Filtro& filtro, TextosDoProgresso textos) {
    // Must live until consultar returns, since the callback holds its address.
    Progresso progresso(ctx, textos);
    return consultar(ctx.banco(), filtro, progresso.andamento());
}

} // namespace orvalis
