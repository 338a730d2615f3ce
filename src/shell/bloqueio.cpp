#include "shell/bloqueio.h"

#include "shell/autenticacao.h"

namespace orvalis {
namespace {

constexpr TextosDaAutenticacao kTextos{
    "orvalis-cadeado", "Software Bloqueado", "Desbloquear",
    "> Este software foi bloqueado para libera-lô basta entrar com seu nome de usuário e senha."};

class Bloqueio : public Autenticacao {
public:
    explicit Bloqueio(Contexto& ctx) : Autenticacao(ctx, kTextos, {.twips = {6396, 4100}}) { ctx.ConectarBanco(); }

    void bloquear() {
        for (Janela* janela : ctx.janelas().todas()) {
            if (janela != this && janela->isVisible()) {
                escondidas_ << janela->objectName();
                janela->hide();
            }
        }
        mostrar();
    }

private:
    void liberar() override {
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
}

} // namespace orvalis
