#include "shell/bloqueio.h"

#include "shell/autenticacao.h"

#include <QApplication>
#include <QTimer>

namespace orvalis {
namespace {

constexpr TextosDaAutenticacao kTextos{
    "orvalis-cadeado", "Software Bloqueado", "Desbloquear",
    "> Este software foi bloqueado para libera-lô basta entrar com seu nome de usuário e senha."};

class Bloqueio : public Autenticacao {
public:
    explicit Bloqueio(Contexto& ctx) : Autenticacao(ctx, kTextos, {.twips = {6396, 4100}}) {}

    void bloquear() {
        for (Janela* janela : ctx.janelas().todas()) {
            if (janela != this && janela->isVisible()) {
                escondidas_ << janela->objectName();
                janela->hide();
            }
        }
        mostrar();
        qApp->installEventFilter(this);
    }

private:
    /// An action that was under way when the program locked itself may still open its window.
    bool eventFilter(QObject* alvo, QEvent* evento) override {
        if (evento->type() == QEvent::Show && alvo != this && dynamic_cast<Janela*>(alvo)) {
            QTimer::singleShot(0, this, [this] {
                if (isVisible())
                    bloquear();
            });
        }
        return false;
    }

    void liberar() override {
        qApp->removeEventFilter(this);
        hide();
        // By name, since a window may have closed itself meanwhile.
        for (const QString& nome : std::exchange(escondidas_, {})) {
            if (Janela* janela = ctx.janelas().achar(nome))
                janela->mostrar();
        }
    }

    QStringList escondidas_;
};

} // namespace

void bloquearSoftware(Contexto& ctx) {
    ctx.janelas().obter<Bloqueio>("frmloginsoft").bloquear();
    // Only now, so that no record stays on the screen during the retries.
    ctx.ConectarBanco();
}

} // namespace orvalis
