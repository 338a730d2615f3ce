#include "mail/login_do_email.h"

#include "controls/campos.h"
#include "controls/controles.h"
#include "frame/janela.h"

namespace orvalis {
namespace {

class LoginDoEmail : public Janela {
public:
    explicit LoginDoEmail(Contexto& ctx)
        : Janela(ctx, "Configuração de dados de login - email", {.twips = {6000, 2400}, .SempreVisivel = true}) {
        txtnome_->setText(ctx.config.ler(chaves::EmailLogin));
        txtsenha_->setEchoMode(QLineEdit::Password);
        txtsenha_->setStyleSheet("lineedit-password-character: 42");
        txtsenha_->setText(ctx.config.ler(chaves::EmailSenha));
        QPushButton* cmdsalvar = botao("cmdsalvar", "Salvar dados", "document-save");
        setLayout(comMargens(pilha({rotulado("Nome de usuário:", txtnome_), rotulado("Senha:", txtsenha_), kMola,
                                    fileira({kMola, cmdsalvar})})));
        ordemDeTabulacao({txtnome_, txtsenha_, cmdsalvar});
        aoClicar(cmdsalvar, [this] { salvar(); });
    }

private:
    void salvar() {
        ctx.config.salvar(chaves::EmailLogin, txtnome_->text());
        ctx.config.salvar(chaves::EmailSenha, txtsenha_->text());
        close();
    }

    QLineEdit* txtnome_ = caixaDeTexto("txtnome");
    QLineEdit* txtsenha_ = caixaDeTexto("txtsenha");
};

} // namespace

void abrirLoginDoEmail(Contexto& ctx) {
    ctx.janelas().abrir<LoginDoEmail>("frmconfloginemail");
}

} // namespace orvalis
