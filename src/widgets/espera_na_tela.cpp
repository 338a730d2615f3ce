/*
 * Keeps the user informed while the store waits, and lets the wait be given up. The first call to
 * aguardar starts the clock and either borrows an outer job's window or makes one; calls that come
 * due then refresh the texts, run the events and answer false once the window is cancelled.
 * terminar gives a borrowed window its old contents back. A running relogio_ is what marks a wait
 * as begun.
 */
#include "widgets/espera_na_tela.h"

#include "widgets/carregando.h"
#include "widgets/contexto.h"

#include <QProgressBar>
#include <QScopedValueRollback>

namespace orvalis {
namespace {

/// Often enough that the windows answer at once, seldom enough that the wait costs nothing.
constexpr qint64 kIntervalo = 10;

} // namespace

EsperaNaTela::EsperaNaTela(Contexto& ctx) : ctx_(ctx) {}

EsperaNaTela::~EsperaNaTela() = default;

void EsperaNaTela::comecar() {
    relogio_.start();
    proximaVez_ = 0;
    // With no window registered the cast yields null, so the wait makes its own.
    if (auto* externa = dynamic_cast<Carregando*>(ctx_.janelas().progresso_.data())) {
        janela_ = externa;
        antes_ = Antes{externa->titulo(), externa->texto(), externa->contagem(), externa->cancelavel()};
    } else {
        propria_ = std::make_unique<Carregando>(QString(), QString(), ctx_.janelas().principal());
        janela_ = propria_.get();
        // From now on, as for any job under the progress window, the main window leaves the book alone.
        ctx_.janelas().progresso_ = janela_;
    }
    janela_->permitirCancelar(true);
}

bool EsperaNaTela::aguardar(const Aguardo& aguardo) {
    // Whatever reaches the book from the events of a wait waits without them, and leaves that wait's window alone.
    if (atendendo_)
        return true;
    if (!relogio_.isValid())
        comecar();
    if (relogio_.elapsed() < proximaVez_)
        return true;
    // janela_ is a QPointer and turns null if the window is destroyed during the events; the wait
    // then goes on without one.
    if (janela_)
        mostrar(aguardo);
    {
        const QScopedValueRollback atendendo(atendendo_, true);
        atender(janela_);
    }
    // Read again after the events, so the time they took does not eat up the pause.
    proximaVez_ = relogio_.elapsed() + kIntervalo;
    return !janela_ || !janela_->cancelado();
}

void EsperaNaTela::mostrar(const Aguardo& aguardo) {
    if (aguardo.causa == Aguardo::Causa::Trava) {
        janela_->definirTextos("Aguardando o banco de dados ...",
                               "O banco de dados está em uso por outro usuário. O software aguarda até que ele seja "
                               "liberado; para desistir, clique em Cancelar.");
        janela_->contar({});
        janela_->barra()->setValue(static_cast<int>(janela_->barra()->maximum() * aguardo.passou.count() /
                                                    std::max<qint64>(1, aguardo.limite.count())));
    } else if (aguardo.causa == Aguardo::Causa::Tarefa) {
        janela_->definirTextos(QString::fromUtf8(aguardo.titulo), QString::fromUtf8(aguardo.texto));
        janela_->contar({});
        // Goes through thousandths: 1 of 3 gives 333, which on a bar up to 100 shows 33.
        if (aguardo.total > 0 && aguardo.feito >= 0 && aguardo.feito <= aguardo.total)
            janela_->barra()->setValue(
                static_cast<int>(janela_->barra()->maximum() * (aguardo.feito * 1000 / aguardo.total) / 1000));
    } else {
        janela_->definirTextos("Conectando ao banco de dados ...",
                               "Não foi possível abrir o banco de dados, o software vai tentar novamente; para "
                               "desistir, clique em Cancelar.");
        janela_->contar(QString("Tentativa %1 de %2").arg(aguardo.tentativa).arg(aguardo.tentativas));
        janela_->barra()->setValue(janela_->barra()->maximum() * aguardo.tentativa / std::max(1, aguardo.tentativas));
    }
    if (janela_->isHidden() && janela_ == propria_.get() && relogio_.elapsed() >= ctx_.esperaDoProgresso.count())
        janela_->show();
}

void EsperaNaTela::terminar() noexcept {
    // A call from within the events must not destroy the window that the running wait still uses.
    if (!relogio_.isValid() || atendendo_)
        return;
    relogio_.invalidate();
    if (antes_ && janela_) {
        janela_->definirTextos(antes_->titulo, antes_->texto);
        janela_->contar(antes_->contagem);
        janela_->permitirCancelar(antes_->cancelavel);
    }
    // Left filled, it would put old texts into the next wait's window.
    antes_.reset();
    janela_.clear();
    propria_.reset();
}

} // namespace orvalis
