#include "frame/progresso.h"

#include "store/registros.h"

#include <QLocale>
#include <QProgressBar>

namespace orvalis {
namespace {

/// The events run at least this often while a job goes on, shown or not, so that whatever the job does between two
/// steps still leaves the windows answering within a tenth of a second.
constexpr qint64 kIntervaloDosEventos = 30;
/// And its texts and bar are shown at least this often, even where something else lets the events run meanwhile.
constexpr qint64 kIntervaloDePintura = 80;

/// "5.736", whatever the machine's locale.
QString contado(qint64 numero) {
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(numero);
}

} // namespace

Progresso::Progresso(Contexto& ctx, TextosDoProgresso textos)
    : ctx_(ctx), ocupado_(ctx.janelas()), textos_(textos), sobreOutro_(ctx.janelas().trabalhos().emVista()),
      proximaPintura_(sobreOutro_ ? 0 : ctx.janelas().trabalhos().esperaDoProgresso.count()) {
    if (ctx.passoDesistido())
        throw Cancelado();
    trabalho_.titulo = QString::fromUtf8(textos_.titulo);
    trabalho_.texto = QString::fromUtf8(textos_.texto);
    trabalho_.cancelavel = textos_.cancelavel;
    relogio_.start();
    ctx_.janelas().trabalhos().comecar(trabalho_);
    // A Cancelar may come as soon as the window shows, and no destructor would then take the job off.
    try {
        avancar(0, 0);
    } catch (...) {
        ctx_.janelas().trabalhos().terminar(trabalho_);
        throw;
    }
}

Progresso::Progresso(Contexto& ctx, QProgressBar* barra)
    : ctx_(ctx), ocupado_(ctx.janelas()), barra_(barra),
      proximaPintura_(ctx.janelas().trabalhos().esperaDoProgresso.count()) {
    if (ctx.passoDesistido())
        throw Cancelado();
    trabalho_.naJanela = false;
    relogio_.start();
    ctx_.janelas().trabalhos().comecar(trabalho_);
}

Progresso::~Progresso() {
    ctx_.janelas().trabalhos().terminar(trabalho_);
    if (!trabalho_.naJanela && barra_)
        barra_->hide();
}

void Progresso::avancar(qint64 feito, qint64 total) {
    // Without a bar nothing shows, and nothing else runs.
    if (!trabalho_.naJanela && !barra_)
        return;
    Trabalhos& trabalhos = ctx_.janelas().trabalhos();
    // The last step is shown, and lets the events run once more before whatever the caller does next, so that a long
    // job's last stretch and the caller's work after it never add up to one pause.
    const bool ultimo = atendeu_ && feito == total;
    if (!ultimo && relogio_.elapsed() < proximaPintura_ && trabalhos.semAtender() < kIntervaloDosEventos)
        return;
    // Over a job in sight, the window is up already.
    const bool aVista = sobreOutro_ || relogio_.elapsed() >= ctx_.janelas().trabalhos().esperaDoProgresso.count();
    const bool passo = total > 0 && feito >= 0 && feito <= total;
    if (aVista) {
        if (!trabalho_.naJanela) {
            barra_->show();
            if (passo)
                barra_->setValue(
                    static_cast<int>(barra_->minimum() + feito * (barra_->maximum() - barra_->minimum()) / total));
        } else {
            if (passo) {
                trabalho_.valor = static_cast<int>(feito * Trabalho::kPassos / total);
                if (textos_.contagem)
                    trabalho_.contagem = QString::fromUtf8(textos_.contagem).arg(contado(feito), contado(total));
            }
            trabalhos.mostrar(trabalho_);
        }
        mostrado_ = true;
    }
    trabalhos.atender();
    atendeu_ = true;
    if (trabalho_.cancelado)
        throw Cancelado();
    proximaPintura_ = relogio_.elapsed() + kIntervaloDePintura;
}

Registros carregar(Contexto& ctx, const Filtro& filtro, TextosDoProgresso textos) {
    Progresso progresso(ctx, textos);
    return consultar(ctx.banco(), filtro, progresso.andamento());
}

} // namespace orvalis
