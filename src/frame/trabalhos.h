#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace orvalis {

class Carregando;

/// A job under way or a wait, as the progress window shows it.
struct Trabalho {
    QString titulo;
    QString texto;
    /// Empty for none.
    QString contagem;
    /// Of the bar, from 0 to kPassos.
    int valor = 0;
    /// Whether it may be stopped, and whether the user asked that.
    bool cancelavel = false;
    bool cancelado = false;
    /// False for a job shown in a bar of its caller's window, or in none.
    bool naJanela = true;

    static constexpr int kPassos = 1000;

private:
    friend class Trabalhos;
    /// It has lasted long enough to be shown.
    bool aVista_ = false;
    /// Put out of sight for good, as under a preview.
    bool escondido_ = false;
    /// How many messages were up when it began: those that came later cover it.
    int mensagensAoComecar_ = 0;
};

/// The one owner of the jobs and waits under way, innermost last. The progress window shows the innermost one that
/// is in sight; its "Cancelar", or closing it, stops the innermost one that may be stopped, so that an inner job's
/// end gives the window back to the outer one as it was, with its texts, its bar and a Cancelar clicked meanwhile.
class Trabalhos {
public:
    /// The window goes over `dono()`, when there is one.
    explicit Trabalhos(std::function<QWidget*()> dono);
    ~Trabalhos();
    Trabalhos(const Trabalhos&) = delete;
    Trabalhos& operator=(const Trabalhos&) = delete;

    /// For the length of a job; `trabalho` must outlive its turn.
    void comecar(Trabalho& trabalho);
    /// Whatever its place: a job that ends by an exception may leave before the ones it began.
    void terminar(Trabalho& trabalho) noexcept;
    /// Puts it in sight, or shows its new texts, count and bar.
    void mostrar(Trabalho& trabalho);
    /// Whether the progress window is up, with any job.
    bool emVista() const;
    /// Lets the pending events run. The user's input goes only to the progress window while it offers "Cancelar",
    /// and waits otherwise. No window can be closed meanwhile: a close asked before the progress window is up puts
    /// it in sight at once, so that the user sees what holds the close, and can cancel it.
    void atender();

    bool emCurso() const { return !pilha_.empty(); }
    /// A job quicker than this shows no progress window, which would only flash.
    std::chrono::milliseconds esperaDoProgresso{250};
    /// Milliseconds since the events last ran, in the event loop or for a job: a job that follows other work in one
    /// action goes on from where that work left the events.
    qint64 semAtender() const { return atendido_.elapsed(); }
    /// For a preview: the jobs under way stay out of sight; the ones that come later show.
    void esconder();
    /// For the length of a message: the jobs under way are out of sight while it is up, and the one in sight before it
    /// is there again, with its "Cancelar", once it is answered.
    class SobMensagem {
    public:
        explicit SobMensagem(Trabalhos& trabalhos);
        ~SobMensagem();
        SobMensagem(const SobMensagem&) = delete;
        SobMensagem& operator=(const SobMensagem&) = delete;

    private:
        Trabalhos& trabalhos_;
    };
    /// Called, from the event loop, once the last job has ended; told whether the user stopped any of them since the
    /// last call.
    std::function<void(bool cancelados)> aoTerminarTodos;

    /// While it is up.
    Carregando* janela() const { return janela_.get(); }
    /// Whether the user holds "Cancelar" down, a click under way.
    bool cancelarApertado() const;

private:
    Trabalho* exibido() const;
    /// The innermost job that may be stopped, under the one shown or that one.
    Trabalho* cancelavel() const;
    /// Whether it goes in the window, once in sight: neither in its caller's bar, nor under a preview or a message.
    bool vaiNaJanela(const Trabalho& trabalho) const;
    void atualizar();
    void cancelar();
    /// Puts the innermost job that goes in the window in sight now, rather than once it has lasted long enough.
    void mostrarJa();

    std::function<QWidget*()> dono_;
    std::vector<Trabalho*> pilha_;
    std::unique_ptr<Carregando> janela_;
    QElapsedTimer atendido_;
    QMetaObject::Connection acordar_;
    /// Messages up, one inside the other.
    int mensagens_ = 0;
    bool avisoAgendado_ = false;
    bool cancelados_ = false;
    std::shared_ptr<bool> vivo_ = std::make_shared<bool>(true);
};

} // namespace orvalis
