/*
 * Keeps a stack of raw pointers to the running jobs and derives the progress window from it.
 * Changes to the stack, the flags or the message count lead to atualizar, which asks exibido for
 * the job to show and creates, fills, hides or destroys the window. Cancelling only sets a flag,
 * which the job's own code has to read.
 */
#include "frame/trabalhos.h"

#include "frame/carregando.h"

#include <QAbstractEventDispatcher>
#include <QProgressBar>
#include <QTimer>
#include <algorithm>

namespace orvalis {

Trabalhos::Trabalhos(std::function<QWidget*()> dono) : dono_(std::move(dono)) {
    atendido_.start();
    // With no event dispatcher on this thread yet, only atender restarts the clock.
    if (QAbstractEventDispatcher* eventos = QAbstractEventDispatcher::instance())
        acordar_ = QObject::connect(eventos, &QAbstractEventDispatcher::awake, [this] { atendido_.start(); });
}

Trabalhos::~Trabalhos() {
    // The lambda was connected without a receiver object that could end the connection, so it
    // would go on calling into a destroyed object.
    QObject::disconnect(acordar_);
    *vivo_ = false;
}

void Trabalhos::comecar(Trabalho& trabalho) {
    trabalho.aVista_ = false;
    trabalho.escondido_ = false;
    trabalho.mensagensAoComecar_ = mensagens_;
    pilha_.push_back(&trabalho);
}

void Trabalhos::terminar(Trabalho& trabalho) noexcept {
    const auto achado = std::ranges::find(pilha_, &trabalho);
    if (achado == pilha_.end())
        return;
    pilha_.erase(achado);
    atualizar();
    if (!pilha_.empty() || avisoAgendado_ || !aoTerminarTodos)
        return;
    // Never inside the job's own end, which may be an exception on its way.
    avisoAgendado_ = true;
    // The timer has no receiver object either: the weak pointer to vivo_ tells whether this object
    // still exists when it fires.
    QTimer::singleShot(0, [this, vivo = std::weak_ptr(vivo_)] {
        if (vivo.expired())
            return;
        avisoAgendado_ = false;
        // If a new job began before the timer fired, this notice is dropped and cancelados_ keeps
        // its value; that job's end schedules another.
        if (pilha_.empty() && aoTerminarTodos)
            aoTerminarTodos(std::exchange(cancelados_, false));
    });
}

void Trabalhos::mostrar(Trabalho& trabalho) {
    if (!trabalho.escondido_)
        trabalho.aVista_ = true;
    atualizar();
}

bool Trabalhos::emVista() const {
    return janela_ && janela_->isVisible();
}

bool Trabalhos::cancelarApertado() const {
    return emVista() && janela_->cancelarApertado();
}

Trabalho* Trabalhos::exibido() const {
    const auto achado = std::ranges::find_if(pilha_.rbegin(), pilha_.rend(), [this](const Trabalho* trabalho) {
        return trabalho->aVista_ && vaiNaJanela(*trabalho);
    });
    return achado == pilha_.rend() ? nullptr : *achado;
}

Trabalho* Trabalhos::cancelavel() const {
    const Trabalho* visto = exibido();
    if (!visto)
        return nullptr;
    // The search starts at the job shown and goes outwards. With A, B and C begun in that order
    // and B shown, C is passed over, and A is chosen if B cannot be stopped or already was.
    auto achado = std::ranges::find(pilha_.rbegin(), pilha_.rend(), visto);
    const auto livre = std::find_if(
        achado, pilha_.rend(), [](const Trabalho* trabalho) { return trabalho->cancelavel && !trabalho->cancelado; });
    return livre == pilha_.rend() ? nullptr : *livre;
}

void Trabalhos::atualizar() {
    const Trabalho* visto = exibido();
    if (!visto) {
        // Kept while its jobs run, hidden, for whoever holds it.
        if (pilha_.empty())
            janela_.reset();
        else if (janela_)
            janela_->hide();
        return;
    }
    if (!janela_) {
        // dono_() is asked only here, so a window kept hidden and shown again stays over the same
        // parent.
        janela_ = std::make_unique<Carregando>(visto->titulo, visto->texto, dono_());
        janela_->aoCancelar = [this] { cancelar(); };
    }
    janela_->definirTextos(visto->titulo, visto->texto);
    janela_->contar(visto->contagem);
    janela_->barra()->setValue(std::clamp(visto->valor, 0, Trabalho::kPassos));
    // A Cancelar clicked for an outer job stays clicked while an inner one shows; the button then goes.
    const Trabalho* alvo = cancelavel();
    if (janela_->cancelavel() != (alvo != nullptr))
        janela_->permitirCancelar(alvo != nullptr);
    if (janela_->isHidden())
        janela_->show();
}

void Trabalhos::cancelar() {
    if (Trabalho* alvo = cancelavel()) {
        alvo->cancelado = true;
        cancelados_ = true;
    }
    atualizar();
}

void Trabalhos::esconder() {
    // In this class only comecar clears the flag, so a later mostrar does not bring these jobs
    // back.
    for (Trabalho* trabalho : pilha_)
        trabalho->escondido_ = true;
    atualizar();
}

bool Trabalhos::vaiNaJanela(const Trabalho& trabalho) const {
    // With one message up, a job begun before it has 0 >= 1 and is covered, while one begun under
    // it has 1 >= 1 and may show. Once the message goes, 0 >= 0 lets the first show again.
    return trabalho.naJanela && !trabalho.escondido_ && trabalho.mensagensAoComecar_ >= mensagens_;
}

// Messages are modal, so each ends before the one under it.
Trabalhos::SobMensagem::SobMensagem(Trabalhos& trabalhos) : trabalhos_(trabalhos) {
    ++trabalhos_.mensagens_;
    trabalhos_.atualizar();
}

Trabalhos::SobMensagem::~SobMensagem() {
    --trabalhos_.mensagens_;
    trabalhos_.atualizar();
}

void Trabalhos::atender() {
    if (orvalis::atender(emVista() ? janela_.get() : nullptr))
        mostrarJa();
    atendido_.start();
}

void Trabalhos::mostrarJa() {
    const auto achado = std::ranges::find_if(pilha_.rbegin(), pilha_.rend(),
                                             [this](const Trabalho* trabalho) { return vaiNaJanela(*trabalho); });
    if (achado == pilha_.rend())
        return;
    (*achado)->aVista_ = true;
    atualizar();
}

} // namespace orvalis
