#include "mail/auxiliares.h"

#include "statusbar/tarvikxpsb.h"
#include "widgets/campos.h"
#include "widgets/controles.h"

#include <QPainter>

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

class Logotipo : public QWidget {
public:
    Logotipo() { setFixedSize(96, 66); }

private:
    void paintEvent(QPaintEvent*) override {
        QPainter pintor(this);
        xp::TarvikXpSB::pintarLogotipo(pintor, rect());
    }
};

class Enviando : public Janela {
public:
    Enviando(Contexto& ctx, const QString& titulo, const QString& texto)
        : Janela(ctx, titulo, {.twips = {8000, 1700}, .SempreVisivel = true}) {
        // A tool window stays out of the task bar.
        setWindowFlags((windowFlags() | Qt::Tool) & ~Qt::WindowCloseButtonHint);
        QLabel* lbltexto = paragrafo(texto, "lbltexto");
        QFont fonte = lbltexto->font();
        fonte.setPointSize(12);
        lbltexto->setFont(fonte);
        lbltexto->setAlignment(Qt::AlignCenter);
        setLayout(comMargens(fileira({new Logotipo, estica(lbltexto)})));
    }
};

} // namespace

void abrirLoginDoEmail(Contexto& ctx) {
    ctx.janelas().abrir<LoginDoEmail>("frmconfloginemail");
}

Janela& abrirEnviando(Contexto& ctx, const QString& titulo, const QString& texto) {
    return ctx.janelas().abrir<Enviando>("frmenviando", titulo, texto);
}

} // namespace orvalis
