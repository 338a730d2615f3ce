#include "mail/painel_de_envio.h"

#include "core/nomes.h"
#include "frame/em_segundo_plano.h"
#include "frame/progresso.h"
#include "mail/enviando.h"
#include "mail/login_do_email.h"
#include "mail/logotipo.h"

#include <QFile>
#include <QScopeGuard>
#include <atomic>

namespace orvalis {
namespace {

enum Marca { kPagarIncluido, kReceberIncluido, kBancarioIncluido, kPorDatas };

constexpr const char* kTextosDasMarcas[] = {"Incluír contas a pagar", "Incluír contas a receber",
                                            "Incluír  movimento bancário", "Filtrar por datas"};

constexpr struct {
    const char* nome;
    const char* texto;
    const char* guardado;
} kEstatus[] = {{"opttodosret", "Enviar todos os dados", "Todos"},
                {"optpendentesret", "Apenas Pendentes", "Pendentes"},
                {"optconcluidosret", "Apenas Concluídos", "Concluidos"}};

constexpr char kAviso[] =
    "É recomendável enviar pequenas quantidade de dados por e-mail, pois este processo pode ser extremamente lento se "
    "enviado todo o banco de dados, você pode filtrar os dados entre datas para que o envio seja mais rápido.";

} // namespace

PainelDeEnvio::PainelDeEnvio(Contexto& ctx, const FormaDeEnvio& forma)
    : Painel(ctx), forma_(forma), txtnome_(caixaDeTexto(QString::fromUtf8(forma.txtnome))),
      txtemail_(caixaDeTexto(QString::fromUtf8(forma.txtemail))),
      txtservidor_(caixaDeTexto(QString::fromUtf8(forma.txtservidor))),
      cboinicio_(new CaixaDeData(QString::fromUtf8(forma.cboinicio), ctx.relogio)),
      cbofinal_(new CaixaDeData(QString::fromUtf8(forma.cbofinal), ctx.relogio)) {
    setObjectName(forma.painel);
    for (size_t i = 0; i < marcas_.size(); ++i) {
        marcas_[i] = marcador(QString::fromUtf8(forma.marcas[i].nome), QString::fromUtf8(kTextosDasMarcas[i]), true);
        aoClicar(marcas_[i], [this, i] { this->ctx.config.ligar(forma_.marcas[i].chave, marcas_[i]->isChecked()); });
    }
    QPushButton* cmdenviar =
        botao(QString::fromUtf8(forma.cmdenviar), "Enviar e-mail e salvar configurações", "mail-send");
    aoClicar(cmdenviar, [this] { enviar(); });
    // The choices scroll on a low screen; the button that sends stays under them, in sight.
    QLayout* rodape = pilha({cmdenviar});
    rodape->setContentsMargins(12, 0, 12, 12);
    setLayout(
        pilha({estica(rolagem(comMargens(pilha(
                   {fileira({new Logotipo(32), estica(titulo(QString::fromUtf8(forma.titulo)))}), montarRemetente(),
                    grupo("Dados a serem enviado:",
                          pilha({marcas_[kPagarIncluido], marcas_[kReceberIncluido], marcas_[kBancarioIncluido]})),
                    montarConfiguracoes(), kMola})))),
               rodape}));
}

QGroupBox* PainelDeEnvio::montarRemetente() {
    realcarNoFoco({txtnome_, txtemail_, txtservidor_});
    txtservidor_->setToolTip("O nome do servidor, seguido de :porta se ela não for a 587");
    QPushButton* cmdlogin = botao(QString::fromUtf8(forma_.cmdlogin), "Configurar login", "configure");
    aoClicar(cmdlogin, [this] { abrirLoginDoEmail(ctx); });
    QLayout* botoes = fileira({kMola, cmdlogin});
    if (forma_.relatorio) {
        QPushButton* cmdaviso = botao("cmdaviso", "Aviso importante", "dialog-information");
        aoClicar(cmdaviso, [this] { informar("Aviso", kAviso); });
        botoes->addWidget(cmdaviso);
    }
    return grupo("Seus dados", pilha({rotulado("Seu Nome:", txtnome_), rotulado("Seu e-mail:", txtemail_),
                                      rotulado("Servidor de e-mail:", txtservidor_), botoes}));
}

QGroupBox* PainelDeEnvio::montarConfiguracoes() {
    habilitarCom(marcas_[kPorDatas], {cboinicio_, cbofinal_});
    QVBoxLayout* linhas =
        pilha({fileira({marcas_[kPorDatas], kMola, rotulo("Entre:"), cboinicio_, rotulo("e"), cbofinal_})});
    if (forma_.relatorio) {
        QHBoxLayout* opcoes = fileira({});
        for (const auto& [nome, texto, guardado] : kEstatus) {
            estatus_ << opcao(QString::fromUtf8(nome), QString::fromUtf8(texto), estatus_.isEmpty());
            aoClicar(estatus_.last(),
                     [this, valor = QString::fromUtf8(guardado)] { ctx.config.salvar(chaves::EmailTipoRet, valor); });
            opcoes->addWidget(estatus_.last());
        }
        linhas->insertLayout(0, opcoes);
    }
    return grupo("Configurações:", linhas);
}

void PainelDeEnvio::restaurar() {
    txtnome_->setText(ctx.config.ler(chaves::EmailNome));
    txtemail_->setText(ctx.config.ler(chaves::EmailEmail));
    txtservidor_->setText(ctx.config.ler(chaves::EmailServidor));
    for (size_t i = 0; i < marcas_.size(); ++i) {
        if (const QString guardado = ctx.config.ler(forma_.marcas[i].chave); guardado == "0" || guardado == "1")
            marcas_[i]->setChecked(guardado == "1");
    }
    for (qsizetype i = 0; i < estatus_.size(); ++i) {
        if (ctx.config.ler(chaves::EmailTipoRet) == QString::fromUtf8(kEstatus[i].guardado))
            estatus_[i]->setChecked(true);
    }
    txtnome_->setFocus();
}

QString PainelDeEnvio::email() const {
    return aparar(txtemail_->text());
}

QString PainelDeEnvio::servidor() const {
    return aparar(txtservidor_->text());
}

bool PainelDeEnvio::validar() {
    if (marcas_[kPorDatas]->isChecked() && !periodoDe(cboinicio_, cbofinal_)) {
        avisar("Erro", "A data inicial e a data final devem ser preenchidas!");
        return false;
    }
    const auto falta = [](const QLineEdit* campo, const QString& nome) {
        return QString(aparar(campo->text()).isEmpty() ? nome : "");
    };
    const QString faltam =
        falta(txtservidor_, "Servidor ") + falta(txtnome_, "Seu Nome ") + falta(txtemail_, "Seu E-mail ");
    if (!faltam.isEmpty())
        avisar("Erro", "Os campos " + faltam + " devem ser preenchidos.");
    return faltam.isEmpty();
}

Pedido PainelDeEnvio::pedido() const {
    Pedido pedido{txtnome_->text(), marcas_[kPagarIncluido]->isChecked(), marcas_[kReceberIncluido]->isChecked(),
                  marcas_[kBancarioIncluido]->isChecked()};
    if (marcas_[kPorDatas]->isChecked())
        pedido.periodo = periodoDe(cboinicio_, cbofinal_);
    for (qsizetype i = 0; i < estatus_.size(); ++i) {
        if (estatus_[i]->isChecked())
            pedido.estatus = Pedido::Estatus(i);
    }
    return pedido;
}

Carta PainelDeEnvio::redigir() {
    Carta carta{.endereco = email(), .assunto = QString::fromUtf8(forma_.assunto), .data = ctx.relogio.agora()};
    Banco& banco = ctx.banco();
    Progresso progresso(ctx);
    if (forma_.relatorio) {
        carta.anexo = anexo();
        CarregarDadosRelatorio(banco, pedido(), ctx.identidade(), carta.anexo, progresso.andamento());
        carta.html = notaDoRelatorio(pedido(), ctx.hoje());
    } else {
        carta.html = CarregarDadosEstatisticas(banco, pedido(), ctx.hoje(), progresso.andamento());
    }
    return carta;
}

PainelDeEnvio::Desfecho PainelDeEnvio::despachar() {
    // The mail is made before anything shows, so what stops that (Cancelar on a wait for the book, another program's
    // lock, a full disk) ends the command with its own reason, as in any other command, and leaves the window as the
    // user typed it. Only the send itself is told as a mail that did not go.
    const Carta carta = redigir();
    try {
        Janela& frmenviando = abrirEnviando(ctx, QString::fromUtf8(forma_.titulo), QString::fromUtf8(forma_.enviando));
        const auto fechar = qScopeGuard([&] { frmenviando.close(); });
        window()->hide();
        const ServidorSmtp smtp{servidor(), ctx.config.ler(chaves::EmailLogin), ctx.config.ler(chaves::EmailSenha)};
        // The send owns all that it touches, since after Cancelar it may end after this window.
        const auto todoEnviado = std::make_shared<std::atomic<bool>>(false);
        try {
            emSegundoPlano(ctx, "Enviando e-mail ...",
                           "O e-mail está sendo enviado; para desistir, clique em Cancelar.",
                           [smtp, carta, todoEnviado](std::stop_token parar, const Andamento& andamento) {
                               enviarPorSmtp(smtp, carta, std::move(parar), [&](qint64 feito, qint64 total) {
                                   *todoEnviado = feito >= total;
                                   andamento(feito, total);
                               });
                           });
        } catch (const Cancelado&) {
            return *todoEnviado ? Desfecho::TalvezEnviado : Desfecho::Cancelado;
        }
        return Desfecho::Enviado;
    } catch (const Falha&) {
        return Desfecho::Falhou;
    }
}

void PainelDeEnvio::enviar() {
    // The report holds rows of the book, so no copy of it outlives the send, nor one that a crash left.
    const auto apagar = [this] {
        if (forma_.relatorio)
            QFile::remove(anexo());
    };
    apagar();
    const auto aoTerminar = qScopeGuard(apagar);
    if (!validar())
        return;
    ctx.config.salvar(chaves::EmailNome, txtnome_->text());
    ctx.config.salvar(chaves::EmailEmail, email());
    ctx.config.salvar(chaves::EmailServidor, servidor());
    const Desfecho desfecho = despachar();
    apagar();
    // Cancelar only stops the waiting: the mail window comes back as it was, unless it was closed meanwhile.
    if (desfecho == Desfecho::Cancelado || desfecho == Desfecho::TalvezEnviado) {
        if (ctx.janelas().achar<QWidget>("frmviaemail") == window())
            window()->show();
    } else {
        window()->close();
    }
    switch (desfecho) {
    case Desfecho::Enviado:
        return informar("Via e-mail", "O e-mail foi enviado com sucesso para o endereço especificado!");
    case Desfecho::Falhou:
        return avisar("Erro", "Não foi possível enviaro e-mail verifique se os dados foram digitados corretamente!");
    case Desfecho::Cancelado:
        return informar("Via e-mail", "O envio foi cancelado. Nenhum e-mail foi enviado.");
    case Desfecho::TalvezEnviado:
        return avisar(
            "Via e-mail",
            "O envio foi cancelado depois que o servidor recebeu o e-mail inteiro, antes que ele confirmasse "
            "o recebimento: o e-mail pode ter sido entregue. Confira a sua caixa de entrada antes de enviá-lo "
            "novamente.");
    }
}

} // namespace orvalis
