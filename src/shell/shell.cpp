#include "shell/shell.h"

#include "mail/mail.h"
#include "shell/autenticacao.h"
#include "shell/banco_local.h"
#include "shell/principal.h"
#include "store/backup.h"

#include <QCoreApplication>
#include <QTimer>

namespace orvalis {
namespace {

constexpr TextosDaAutenticacao kTextos{
    "orvalis", "Sistema de Autenticação", "Entrar ...",
    "> O login do usuário é importante para garantir que somente pessoas autorizadas terão acesso ao software, "
    "protegendo assim sua privacidade e segurança."};

/// Stays loaded, hidden, for the whole run.
class Login : public Autenticacao {
public:
    explicit Login(Contexto& ctx) : Autenticacao(ctx, kTextos, {.twips = {6384, 4300}, .SempreVisivel = true}) {}

private:
    void liberar() override {
        hide();
        abrirPrincipal(ctx);
    }
};

} // namespace

void iniciar(Contexto& ctx) {
    for (const QString& livro : QSet<QString>{ctx.pastas.bancoLocal(), ctx.conexao.caminho()})
        limparRestauracoesInterrompidas(livro);
    limparEnvioInterrompido(ctx.pastas);
    if (!abrirBanco(ctx))
        return;
    Login& login = ctx.janelas().obter<Login>("frmlogin");
    // Trying a shared book out of reach once more would take its attempts again, or open the local one.
    if (ctx.conexao.aberta() && dispensaLogin(ctx))
        abrirPrincipal(ctx);
    else
        login.mostrar();
}

void encerrar(Contexto& ctx) {
    ctx.janelas().fecharTodas();
    // Later, since Qt refuses to quit while the window that is closing is still on the screen.
    QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
}

} // namespace orvalis
