/*
 * Decides whether a login is needed and runs the login window. A click on the enter button goes to
 * entrar, which lets conferir judge the connection and the typed data and, if it accepts, empties
 * the form and calls liberar. What follows an accepted login is thus left to liberar, while
 * closing the window goes to encerrar.
 */
#include "shell/autenticacao.h"

#include "controls/campos.h"
#include "controls/controles.h"
#include "platform/senhas.h"
#include "shell/shell.h"
#include "store/usuarios.h"

#include <QProxyStyle>

namespace orvalis {
namespace {

// Changes one hint of the Fusion style, the character that hides a password, and passes every
// other hint on.
class EstiloDeSenha : public QProxyStyle {
public:
    explicit EstiloDeSenha(QObject* pai) : QProxyStyle("Fusion") { setParent(pai); }

    int styleHint(StyleHint dica, const QStyleOption* opcao, const QWidget* widget,
                  QStyleHintReturn* retorno) const override {
        return dica == SH_LineEdit_PasswordCharacter ? '#' : QProxyStyle::styleHint(dica, opcao, widget, retorno);
    }
};

} // namespace

bool dispensaLogin(Contexto& ctx) {
    // Stays false if the connection or the reading fails, so the login is asked for in doubt. A
    // stored "0" is the one value that dispenses with it.
    bool dispensa = false;
    // Not ctx.banco(): no key is held here, so a file that another copy restored meanwhile is no failure.
    if (ctx.ConectarBanco())
        ctx.tentar(nullptr, [&] { dispensa = lerExigirLogin(ctx.conexao.banco()) == "0"; });
    return dispensa;
}

QLineEdit* caixaDeSenhaDoUsuario() {
    QLineEdit* caixa = caixaDeTexto("txtsenha");
    caixa->setEchoMode(QLineEdit::Password);
    // setStyle does not take ownership of the style, so the box is made its parent and destroys it
    // along with itself.
    caixa->setStyle(new EstiloDeSenha(caixa));
    return caixa;
}

Autenticacao::Autenticacao(Contexto& ctx, const TextosDaAutenticacao& textos, Forma forma)
    : Janela(ctx, "Login do usuário", forma), txtusuario_(caixaDeTexto("txtusuario")),
      txtsenha_(caixaDeSenhaDoUsuario()) {
    QPushButton* cmdentrar = botao("cmdentrar", QString::fromUtf8(textos.entrar), "dialog-ok-apply");
    QPushButton* cmdcancelar = botaoSair("Cancelar", "cmdcancelar");
    QLayout* corpo =
        pilha({fileira({figura(QString::fromUtf8(textos.emblema), 64),
                        estica(titulo(QString::fromUtf8(textos.titulo), "lbltitulo"))}),
               divisoria(), rotulado("Usuário", txtusuario_), rotulado("Senha:", txtsenha_), kMola,
               fileira({kMola, cmdentrar, cmdcancelar}), divisoria(), paragrafo(QString::fromUtf8(textos.nota))});
    corpo->setContentsMargins(20, 14, 20, 14);
    setLayout(corpo);
    formulario({txtusuario_, txtsenha_, cmdentrar, cmdcancelar});
    aoClicar(cmdentrar, [this] { entrar(); });
}

// The boxes are emptied only after acceptance; when conferir refuses or throws, what was typed
// stays there to be corrected. They are cleared before liberar, so the password is no longer in
// the form when it runs.
void Autenticacao::entrar() {
    if (!conferir())
        return;
    txtusuario_->clear();
    txtsenha_->clear();
    txtusuario_->setFocus();
    liberar();
}

// The order of the checks matters: the connection comes first, as the users are read through it,
// and the form is looked at only if there are users. True means that entrar may go on.
bool Autenticacao::conferir() {
    // Connecting again would fall back to the local book, whose users are not the ones being asked for.
    if (!ctx.conexao.aberta())
        throw Falha("O banco de dados não está aberto, reinicie o software.");
    // Not ctx.banco(): no key is held here, so a file that another instance restored meanwhile is no failure.
    if (!ctx.ConectarBanco())
        return false;
    Banco& banco = ctx.conexao.banco();
    // With no users there is nothing to compare with, so the message explains how to add one and
    // the program starts.
    if (lerUsuarios(banco).empty()) {
        avisar("Login", "Não há nenhum usuário cadastrado, o software será iniciado para adicionar um usuário clique "
                        "no menu principal, gerenciador de login e depois em configurar usuários.");
        return true;
    }
    const QString nome = txtusuario_->text();
    const QString senha = txtsenha_->text();
    if (nome.isEmpty() || senha.isEmpty()) {
        avisar("Login", "Digite o nome de usuário e ou a senha!");
        return false;
    }
    // Joining the two texts checks both for refused characters in one call. That test comes first,
    // so such input never reaches VerificarUsuario, and both failures give the same message.
    if (temCaractereRecusado(nome + senha) || VerificarUsuario(banco, nome, senha) != Credencial::Aceita) {
        erro("Login", "Usuário e ou senha inválido, por favor verifique os dados digitados!");
        return false;
    }
    return true;
}

void Autenticacao::aoFechar() {
    encerrar(ctx);
}

} // namespace orvalis
