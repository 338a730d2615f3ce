#include "shell/principal.h"

#include "controls/controles.h"
#include "controls/fundo.h"
#include "frame/carregando.h"
#include "frame/progresso.h"
#include "lists/lists.h"
#include "shell/alerta.h"
#include "shell/autenticacao.h"
#include "shell/banco_local.h"
#include "shell/bloqueio.h"
#include "shell/comandos.h"
#include "shell/configuracoes_do_software.h"
#include "shell/dica.h"
#include "shell/shell.h"
#include "statusbar/tarvikxpsb.h"
#include "store/banco_ilegivel.h"
#include "store/usuarios.h"

#include <QApplication>
#include <QMenuBar>
#include <QScopeGuard>
#include <QStackedLayout>
#include <QTimer>

namespace orvalis {
namespace {

constexpr char kEstiloDaBarra[] = "#tbrbarra { background: white; border: none; border-bottom: 1px solid %1; }";

/// What stands in for the lists while the records are not to be seen.
QWidget* capa() {
    QLabel* emblema = figura("orvalis", 128);
    emblema->setAlignment(Qt::AlignCenter);
    QLabel* nome = titulo(kProduto);
    QFont fonte = nome->font();
    fonte.setPointSize(28);
    nome->setFont(fonte);
    return painel(pilha({kMola, emblema, nome, kMola}), "picprincipal");
}

/// One attempt, with no retries and no message, that waits for no other user's lock: stopped before it begins, it
/// gives up at the first one, where the window's thread would otherwise sleep through it.
bool alcancavel(Conexao& conexao) {
    std::stop_source parada;
    parada.request_stop();
    try {
        const Banco banco(conexao.caminho(), conexao.senha(), parada.get_token());
        return true;
    } catch (const Falha&) {
        return false;
    }
}

} // namespace

Principal::Principal(Contexto& ctx)
    : Janela(ctx, kProduto, {{18000, 9900}, Moldura::Maximizada}),
      abas_(new Abas(ctx, [this] { mostrarConfiguracoes(); })), pagina_(new QStackedLayout),
      statusbar_(nomeado(new xp::TarvikXpSB, "statusbar")), livro_(ctx.conexao.caminho()) {
    ctx.janelas().definirPrincipal(*this);
    AjustarTela();
    aplicarFundo(*this, ctx.pastas);
    statusbar_->setCaption("Seja bem vindo ao software   -   " + dataLonga(ctx.hoje()));
    marcarOpcoes();
    cobrirListas(!item("mnuexibirprincipal")->isChecked());
    ao(&ctx.avisos, &Avisos::bancoTrocado, [this] { aoTrocarBanco(); });
    // An activation held back by a command that the user stopped goes with the command: it would only wait again.
    // A user who went to another program comes back from there, whatever window had the keyboard last.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState estado) {
        if (estado != Qt::ApplicationActive)
            deuAoProgresso_ = false;
    });
    ctx.janelas().trabalhos().aoTerminarTodos = [janela = QPointer(this)](bool cancelados) {
        if (janela && std::exchange(janela->ativacaoPendente_, false) && !cancelados && janela->isActiveWindow())
            janela->ativar();
    };
}

void Principal::AjustarTela() {
    QMenuBar* menus = nomeado(new QMenuBar, "menus");
    preencher(menus, ctx, this, menusDaPrincipal(ctx, *this));
    pagina_->addWidget(abas_);
    pagina_->addWidget(capa());
    QWidget* tbrbarra = barraDe(ctx, this, "tbrbarra", barraDaPrincipal(ctx, *this));
    tbrbarra->setStyleSheet(QString(kEstiloDaBarra).arg(kCinzaDaBorda.name()));
    tbrbarra->layout()->setSpacing(6);
    abas_->setContentsMargins(0, 8, 0, 0);
    QLayout* tela = pilha({tbrbarra, estica(pagina_), statusbar_});
    tela->setSpacing(0);
    setLayout(tela);
    tela->setMenuBar(menus);
}

bool Principal::carregar() {
    for (;;) {
        const QString livro = ctx.conexao.caminho();
        const int geracao = ctx.conexao.geracao();
        bool danificado = false;
        bool substituido = false;
        tentar([&] {
            try {
                vencimentos_.reset();
                abas_->CarregarDados();
                abas_->ativarAba(0);
                marcarLogin(ctx.banco());
                if (ctx.config.ligada(chaves::ExibirPrincipal))
                    carregarListas();
                if (ctx.config.ligada(chaves::AlertasVencimento))
                    vencimentos_ = lerVencimentos(ctx);
                abas_->CarregarColuna();
            } catch (const Desistencia&) {
                // The user stopped the waiting, which was the whole of it.
                throw;
            } catch (const Falha& falha) {
                // Working on in a damaged book would only meet the damage again, or spread it.
                danificado = dynamic_cast<const BancoDanificado*>(&falha) && ctx.conexao.local();
                if (danificado)
                    return;
                // Another copy restored the book while these loads ran. They hold no keys of the old file, and
                // finding it replaced has shown every window the new one: they are made again there, without a word.
                substituido =
                    ctx.conexao.aberta() && ctx.conexao.geracao() != geracao && ctx.conexao.caminho() == livro;
                if (substituido)
                    return;
                // Only a shared book that could not be reached gives way to the local one.
                const bool trocado = ctx.conexao.caminho() != livro;
                erro("Erro", "Ocorreu o seguinte erro ao tentar abrir o banco de dados: " + falha.motivo() +
                                 QString::fromUtf8(
                                     trocado ? " o banco de dados foi definido como local, reinicie o software." : ""));
            }
        });
        if (substituido)
            continue;
        // The choice is made outside the action, whose keys belong to the damaged file.
        if (!danificado)
            return true;
        if (!substituirBancoDanificado(ctx))
            return false;
        // Before the next round, which would take the new file for one replaced under its feet.
        ctx.ConectarBanco();
    }
}

void Principal::carregarListas() {
    // One job for them all, so that the events run between one list and the next as they do within each.
    Progresso progresso(ctx);
    const std::initializer_list<std::function<void()>> passos{
        [this] { abas_->listarpagar(); },     [this] { abas_->dadospagar(); },
        [this] { abas_->listarreceber(); },   [this] { abas_->dadosreceber(); },
        [this] { abas_->listarmovimento(); }, [this] { abas_->CarregarConfigSoft(); }};
    qint64 feitos = 0;
    for (const auto& passo : passos) {
        if (feitos > 0)
            progresso.avancar(feitos, std::ssize(passos));
        passo();
        ++feitos;
    }
}

void Principal::VerificarDica() {
    if (item("mnudicadia")->isChecked())
        mostrarDica();
}

void Principal::exibir() {
    mostrar();
    // Only now, with the book decided: a damaged one is offered a restore or a new book with nothing else in sight.
    VerificarDica();
    if (vencimentos_)
        VerificarVencimentos(ctx, *std::exchange(vencimentos_, std::nullopt));
    naFrente_.clear();
    for (Janela* janela : ctx.janelas().todas())
        if (janela != this && janela->isVisible())
            naFrente_ << janela;
    // A window system that gives this window the keyboard only when the user clicks it, much later, is not to see
    // the keyboard move away from the click.
    QTimer::singleShot(2000, this, [this] { naFrente_.clear(); });
}

void Principal::changeEvent(QEvent* evento) {
    Janela::changeEvent(evento);
    if (evento->type() != QEvent::ActivationChange)
        return;
    if (!isActiveWindow()) {
        const QWidget* ativa = QApplication::activeWindow();
        deuAoProgresso_ = ativa && ativa == ctx.janelas().trabalhos().janela();
        return;
    }
    // The progress window takes the keyboard for its Cancelar and gives it back as it goes: the user never left, and
    // what follows a job, as one that was given up, is not to be followed by the activation's reconnect and reads.
    if (!std::exchange(deuAoProgresso_, false))
        ativar();
    // Only once this window has taken the keyboard, which the system may give it well after it is shown.
    for (const QPointer<Janela>& janela : std::exchange(naFrente_, {}))
        if (janela && janela->isVisible())
            janela->mostrar();
}

void Principal::ativar() {
    if (ctx.janelas().principal() != this)
        return;
    // Under a message, whose command is still under way, the window has the keyboard only for a moment, as the window
    // system passes it on; answering the message gives it back, and that activation is the one that counts.
    if (QApplication::activeModalWidget())
        return;
    // Reconnecting under a running job, even one in its own bar, would let it finish on the old file and show its
    // rows as the new one's; and the book is busy with it meanwhile.
    if (Progresso::emCurso(ctx)) {
        ativacaoPendente_ = true;
        return;
    }
    ativacaoPendente_ = false;
    tentar([this] { aoAtivar(); });
}

/// Closing a message activates this window, so whatever showed one here would show it again without end. No user
/// asked for it, so it waits for no other user's lock either: the login mark stays as it was while the book is held,
/// and a command just refused by that lock is not followed by a wait for it.
void Principal::aoAtivar() {
    const Contexto::SemAguardarTrava semAguardar(ctx);
    const bool conectado = (ctx.conexao.aberta() || alcancavel(ctx.conexao)) && ctx.ConectarBanco();
    // A layout that cannot be written is told, and the login mark and the look are still brought up to date.
    tentar([this] { abas_->SalvarColuna(); });
    try {
        if (conectado)
            marcarLogin(ctx.conexao.banco());
    } catch (const Falha&) {
        // The tick stays as it was, also where another user holds the book, which is no wait given up.
    }
    abas_->CarregarConfigSoft();
}

/// Being let into the shared book opens no other: after the fall-back, the local one asks for its own login.
void Principal::aoTrocarBanco() {
    if (std::exchange(livro_, ctx.conexao.caminho()) != ctx.conexao.caminho() && !dispensaLogin(ctx))
        bloquearSoftware(ctx);
}

void Principal::aoFechar() {
    tentar([this] { abas_->SalvarColuna(); });
    encerrar(ctx);
}

void Principal::mostrarConfiguracoes() {
    abrirConfiguracoes(ctx, [this] { marcarOpcoes(); });
}

void Principal::mostrarDica() {
    abrirDica(ctx, [this] { marcarOpcoes(); });
}

void Principal::marcarOpcoes() {
    item("mnualertavenc")->setChecked(ctx.config.ligada(chaves::AlertasVencimento));
    item("mnudicadia")->setChecked(ctx.config.ler(chaves::ExibirDica).toInt() == 1);
    item("mnuiniciar")->setChecked(ctx.config.ligada(chaves::Iniciar));
    item("mnuexibirprincipal")->setChecked(ctx.config.ler(chaves::ExibirPrincipal) != "0");
    item("mnuatualizarsaldo")->setChecked(ctx.config.ler(chaves::AtualizarSaldo) != "0");
}

void Principal::marcarLogin(Banco& banco) {
    item("mnulogininiciar")->setChecked(lerExigirLogin(banco) == "1");
}

void Principal::cobrirListas(bool cobrir) {
    pagina_->setCurrentIndex(cobrir ? 1 : 0);
}

void Principal::alternar(const QString& nome, const Chave& chave) {
    ctx.config.ligar(chave, item(nome)->isChecked());
}

void Principal::alternarDadosNaPagina() {
    const bool exibir = item("mnuexibirprincipal")->isChecked();
    ctx.config.ligar(chaves::ExibirPrincipal, exibir);
    if (exibir) {
        cobrirListas(false);
        carregarListas();
        abas_->listarcaixabanco();
    } else {
        // The records stay in sight behind the note, and are covered once it is read.
        informar("Info", "Quando está opção está desmarcada o software não mostra os dados cadastrados na página "
                         "principal, para exibir novamente estes dados basta marcar está opção!");
        cobrirListas(true);
    }
}

void Principal::alternarInicio() {
    const auto marcar = qScopeGuard([this] { marcarOpcoes(); });
    iniciarComOSistema(ctx, item("mnuiniciar")->isChecked());
}

void Principal::alternarLogin() {
    QAction* marca = item("mnulogininiciar");
    const bool exigir = marca->isChecked();
    // The tick moves only once the book has it.
    marca->setChecked(!exigir);
    if (tentar([&] { gravarExigirLogin(ctx.banco(), exigir); }, kErroAoCadastrar))
        marca->setChecked(exigir);
}

void abrirPrincipal(Contexto& ctx) {
    Principal& principal = ctx.janelas().obter<Principal>("frmprincipal");
    if (principal.carregar())
        principal.exibir();
}

} // namespace orvalis
