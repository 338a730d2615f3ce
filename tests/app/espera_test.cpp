#include "app/esperas.h"
#include "frame/progresso.h"
#include "mail/mail.h"
#include "mail/servidor.h"
#include "shell/programa.h"
#include "support/livro.h"
#include "support/testemunha.h"

#include <QCloseEvent>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QtTest/qtestspontaneevent.h>
#include <iostream>
#include <sys/mman.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace orvalis {
namespace {

using namespace std::chrono_literals;

class Espera : public Programa {
protected:
    void SetUp() override {
        gerarLivro(banco(), 100, ctx.hoje());
        ctx.conexao.fechar();
    }

    void digitarDespesa() {
        comecar();
        clicar("cmdadicionard");
        digitar("frmadicionar/txtvalor", "77,7");
        digitar("frmadicionar/txtvencimento", "01042026");
    }
    QStringList gravadas() { return sql("SELECT Valor, vencimento FROM pagar WHERE código > 40"); }

    const QString arquivo = ctx.pastas.bancoLocal();
    const QString senha = ctx.conexao.senha();
};

TEST_F(Espera, ASaveWaitsOutAnotherProcesssLockWhileTheWindowsRepaintAndTakeNoOtherCommand) {
    Trava trava(arquivo, senha);
    digitarDespesa();
    QString titulo;
    bool fechada = true;
    bool atalho = true;
    QString digitado;
    Pulso pulso([&](qint64 decorrido) {
        if (decorrido < 1000 || !titulo.isEmpty())
            return;
        titulo = textoDo("lbltitulo");
        fotografar(*progresso(), "aguardando");
        // A second save, and the window's close box.
        clicar("frmadicionar/cmdinserir");
        QCloseEvent fechar;
        QSpontaneKeyEvent::setSpontaneous(&fechar);
        qApp->notify(janela("frmadicionar"), &fechar);
        fechada = !aberta("frmadicionar");
        // Text from an input method, which arrives as its own event.
        QInputMethodEvent metodo;
        metodo.setCommitString("9");
        QSpontaneKeyEvent::setSpontaneous(&metodo);
        digitado = texto("frmadicionar/txtdescricao");
        qApp->notify(achar<QWidget>("frmadicionar/txtdescricao"), &metodo);
        digitado += "|" + texto("frmadicionar/txtdescricao");
        // A shortcut of the main window, which would read the book from inside this wait.
        QApplication::setActiveWindow(janela("frmprincipal"));
        QTest::keyClick(janela("frmprincipal"), Qt::Key_M, Qt::ControlModifier);
        atalho = aberta("frmmovimentobanc");
    });
    const Testemunha maquina;
    trava.tomar(4s);
    const qint64 inicio = pulso.decorrido();
    clicar("frmadicionar/cmdinserir");
    const qint64 espera = pulso.decorrido() - inicio;

    EXPECT_EQ(titulo, "Aguardando o banco de dados ...");
    EXPECT_FALSE(fechada);
    EXPECT_FALSE(atalho);
    EXPECT_EQ(digitado, "Centro 1|Centro 1");
    EXPECT_FALSE(aberta("frmmovimentobanc"));
    EXPECT_GT(espera, 3500);
    EXPECT_LT(pulso.maiorIntervalo(), maquina.limite());
    EXPECT_EQ(gravadas(), QStringList{"77,70|2026/04/01"});
    EXPECT_FALSE(aberta("frmadicionar"));
    EXPECT_FALSE(progresso());
    std::cout << "lock of 4 s: saved after " << espera << " ms, longest gap of the event loop "
              << pulso.maiorIntervalo() << " ms, allowed " << maquina.limite() << " ms\n";
}

/// Takes the lock as the window closes, which it does once the row is stored and before the list reloads.
class TravaAoFechar : public QObject {
public:
    explicit TravaAoFechar(Trava& trava) : trava_(trava) {}

    bool eventFilter(QObject* janela, QEvent* evento) override {
        if (evento->type() == QEvent::Close) {
            janela->removeEventFilter(this);
            trava_.tomar(1h);
        }
        return false;
    }

private:
    Trava& trava_;
};

TEST_F(Espera, CancelarEndsTheWholeCommandAndNothingThatFollowsWaitsOrTells) {
    // Another program's long commit, which keeps the readers out too: each round's own, taken once.
    Trava naBaixa(arquivo, senha, true);
    Trava naRecarga(arquivo, senha, true);
    comecar();
    struct Caso {
        const char* nome;
        std::function<void()> comando;
        QStringList gravadas;
    };
    TravaAoFechar aoFechar(naRecarga);
    const QString kEstatus = "SELECT estatus FROM pagar WHERE código <= 40 ORDER BY código";
    const QStringList estatus = sql(kEstatus);
    const Caso casos[] = {
        {"a settle waits, and then its list's reload",
         [&] {
             naBaixa.tomar(1h);
             dialogos.respostas = {true};
             acionar("poppagar", {"Recursos adicionais", "Efetuar Baixa"});
             // The question.
             mensagem();
         },
         {}},
        {"an add is stored, and then its list's reload and the main window's activation wait",
         [&] {
             clicar("cmdadicionard");
             digitar("frmadicionar/txtvalor", "77,7");
             digitar("frmadicionar/txtvencimento", "01042026");
             janela("frmadicionar")->installEventFilter(&aoFechar);
             clicar("frmadicionar/cmdinserir");
         },
         {"77,70|2026/04/01"}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        int esperas = 0;
        Pulso pulso([&](qint64) {
            if (progresso() && progresso()->findChild<QPushButton*>("cmdcancelar")->isVisible()) {
                ++esperas;
                // As the window system does once a window has gone, while the command still runs.
                QApplication::setActiveWindow(janela("frmprincipal"));
                cancelar();
            }
        });
        caso.comando();
        const qint64 comando = pulso.decorrido();
        // Whatever the command left to the event loop.
        QTest::qWait(1000);

        EXPECT_EQ(esperas, 1);
        EXPECT_LT(comando, 2000);
        EXPECT_EQ(mensagem(), Mensagem{});
        EXPECT_FALSE(progresso());
        std::cout << caso.nome << ": " << esperas << " waits cancelled, the command ended after " << comando << " ms\n";
        (caso.gravadas.isEmpty() ? naBaixa : naRecarga).soltar();
        EXPECT_EQ(gravadas(), caso.gravadas);
        EXPECT_EQ(sql(kEstatus), estatus);
    }
}

TEST_F(Espera, ACancelarTakenAsTheLimitRunsOutIsTheLastWordAndNothingIsToldAfterIt) {
    Trava trava(arquivo, senha, true);
    comecar();
    trava.tomar(1h);
    banco().definirEspera(1s);
    const auto voltar = qScopeGuard([&] { banco().definirEspera(10s); });
    // A user's click lasts a tenth of a second or so: pressed before the limit, the button is let go after it.
    bool apertado = false;
    bool solto = false;
    qint64 soltoEm = 0;
    Pulso pulso([&](qint64 decorrido) {
        QPushButton* cmdcancelar = progresso() ? progresso()->findChild<QPushButton*>("cmdcancelar") : nullptr;
        if (!cmdcancelar || !cmdcancelar->isVisible())
            return;
        if (!apertado && decorrido >= 930) {
            apertado = true;
            QTest::mousePress(cmdcancelar, Qt::LeftButton);
        } else if (apertado && !solto && decorrido >= 1080) {
            solto = true;
            soltoEm = decorrido;
            QTest::mouseRelease(cmdcancelar, Qt::LeftButton);
        }
    });
    escolher("cbofiltrop", "Apenas deste mês");
    const qint64 comando = pulso.decorrido();
    QTest::qWait(300);

    EXPECT_TRUE(solto);
    EXPECT_EQ(mensagem(), Mensagem{});
    EXPECT_FALSE(progresso());
    EXPECT_LT(comando, soltoEm + 200);
    std::cout << "Cancelar pressed 70 ms before the limit and let go 80 ms after it: the command ended after "
              << comando << " ms\n";
}

TEST_F(Espera, ASettleRefusedByAnotherProgramsLockIsToldOnceAndItsReloadWaitsNoMore) {
    Trava trava(arquivo, senha, true);
    comecar();
    const QStringList estatus = sql("SELECT estatus FROM pagar WHERE código <= 40 ORDER BY código");
    trava.tomar(1h);
    banco().definirEspera(300ms);
    const auto voltar = qScopeGuard([&] { banco().definirEspera(10s); });
    int esperas = 0;
    bool emEspera = false;
    Pulso pulso([&](qint64) {
        const bool agora = progresso() != nullptr;
        esperas += agora && !std::exchange(emEspera, agora);
        emEspera = agora;
    });
    dialogos.respostas = {true};
    acionar("poppagar", {"Recursos adicionais", "Efetuar Baixa"});
    const qint64 comando = pulso.decorrido();
    QTest::qWait(500);

    // The question, then the one refusal.
    mensagem();
    esperarErro("O banco de dados está em uso por outro usuário, tente novamente.");
    EXPECT_EQ(mensagem(), Mensagem{});
    EXPECT_EQ(esperas, 1);
    EXPECT_LT(comando, 2000);
    std::cout << "a settle refused by another program's lock: " << esperas << " wait, the command ended after "
              << comando << " ms\n";
    trava.soltar();
    EXPECT_EQ(sql("SELECT estatus FROM pagar WHERE código <= 40 ORDER BY código"), estatus);
}

TEST_F(Espera, ARefusalMetDuringAWaitIsToldOnceAndTheWindowsAreTheUsersOnceTheLockGoes) {
    Trava trava(arquivo, senha);
    digitarDespesa();
    const DialogosDaTelaNoLugar daTela(ctx);
    QStringList ditos;
    int cliques = 0;
    QTimer vigia;
    vigia.callOnTimeout([&] {
        auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!caixa)
            return;
        if (cliques++ == 0)
            ditos << caixa->text();
        QTest::mouseClick(caixa->button(QMessageBox::Ok), Qt::LeftButton);
        // A box that stays after a few clicks cannot be closed: put out of the way, so that the test goes on.
        if (caixa->isVisible() && cliques >= 5)
            caixa->hide();
    });
    vigia.start(50);
    bool pedido = false;
    Pulso pulso([&](qint64 decorrido) {
        if (decorrido < 600 || std::exchange(pedido, true))
            return;
        // A command that reaches the book from the events of the wait, which the book refuses.
        QMetaObject::invokeMethod(achar<QAction>("frmprincipal/mnuclientes"), &QAction::trigger, Qt::QueuedConnection);
    });
    trava.tomar(2s);
    clicar("frmadicionar/cmdinserir");
    const qint64 salvo = pulso.decorrido();

    EXPECT_EQ(cliques, 1);
    EXPECT_EQ(ditos, QStringList{QString::fromUtf8(kErro.texto) +
                                 "O banco de dados está em uso por outra operação, tente novamente."});
    EXPECT_GT(salvo, 1500);
    EXPECT_EQ(gravadas(), QStringList{"77,70|2026/04/01"});
    EXPECT_FALSE(aberta("frmadicionar"));
    EXPECT_FALSE(progresso());
    // Nothing comes back by itself, and the next click is the user's.
    QTest::qWait(500);
    EXPECT_EQ(cliques, 1);
    clicar("cmdadicionard");
    EXPECT_TRUE(aberta("frmadicionar"));
    std::cout << "a refusal during a lock of 2 s: answered with " << cliques << " click, saved after " << salvo
              << " ms\n";
}

/// Closing it from its title bar, as the window manager would.
void fecharPelaMoldura(QWidget& janela) {
    QCloseEvent fechar;
    QSpontaneKeyEvent::setSpontaneous(&fechar);
    qApp->notify(&janela, &fechar);
}

TEST_F(Espera, CancelarOrClosingTheProgressWindowEndsTheLockWaitAloneAndKeepsWhatWasTyped) {
    // One other process for each round, each taking the lock once.
    Trava primeira(arquivo, senha);
    Trava segunda(arquivo, senha);
    digitarDespesa();
    for (const bool pelaMoldura : {false, true}) {
        SCOPED_TRACE(pelaMoldura);
        Trava& trava = pelaMoldura ? segunda : primeira;
        QStringList vistos;
        bool aVista = false;
        Pulso pulso([&](qint64 decorrido) {
            if (decorrido < 600 || !vistos.isEmpty())
                return;
            vistos << textoDo("lbltitulo") << textoDo("lbltexto");
            if (!progresso())
                return;
            QWidget& janela = *progresso();
            if (pelaMoldura) {
                fecharPelaMoldura(janela);
                aVista = janela.isVisible();
            } else {
                cancelar();
            }
        });
        const Testemunha maquina;
        trava.tomar(1h);
        const qint64 inicio = pulso.decorrido();
        clicar("frmadicionar/cmdinserir");

        EXPECT_LT(pulso.decorrido() - inicio, 2000);
        EXPECT_LT(pulso.maiorIntervalo(), maquina.limite());
        std::cout << (pelaMoldura ? "closed" : "cancelled") << " lock wait: ended after " << pulso.decorrido() - inicio
                  << " ms, longest gap of the event loop " << pulso.maiorIntervalo() << " ms, allowed "
                  << maquina.limite() << " ms\n";
        EXPECT_EQ(vistos, (QStringList{"Aguardando o banco de dados ...",
                                       "O banco de dados está em uso por outro usuário. O software aguarda até que "
                                       "ele seja liberado; para desistir, clique em Cancelar."}));
        EXPECT_EQ(aVista, pelaMoldura);
        // The user's own choice: no message blames anyone, and the form stays as it was typed.
        EXPECT_EQ(mensagem(), Mensagem{});
        EXPECT_FALSE(progresso());
        EXPECT_TRUE(aberta("frmadicionar"));
        EXPECT_EQ(texto("frmadicionar/txtvalor"), "77,70");
        EXPECT_TRUE(gravadas().isEmpty());
        trava.soltar();
    }
    clicar("frmadicionar/cmdinserir");
    EXPECT_EQ(gravadas(), QStringList{"77,70|2026/04/01"});
}

TEST_F(Espera, TheMainWindowsActivationWaitsForEveryJobEvenOneInItsOwnBar) {
    comecar();
    QWidget outra;
    outra.show();
    QApplication::setActiveWindow(&outra);
    processar();
    QProgressBar barra;
    ctx.conexao.fechar();
    {
        // A save that shows its progress in its window's own bar.
        Progresso salvando(ctx, &barra);
        QApplication::setActiveWindow(janela("frmprincipal"));
        processar();
        // Reconnecting now would pull the book from under the save.
        EXPECT_FALSE(ctx.conexao.aberta());
    }
    processar();
    EXPECT_TRUE(ctx.conexao.aberta());
}

TEST_F(Espera, ClosingTheMainWindowAsASendBeginsClosesNothingAndShowsTheSendAtOnce) {
    Servidor servidor({"--delay", "0.6"});
    comecar();
    menu("mnuretviaemail");
    digitar("frmviaemail/txtnome", "Zé");
    digitar("frmviaemail/txtemail", "ze@exemplo.test");
    digitar("frmviaemail/txtservidor", servidor.endereco());
    Cronometro enviando;
    qint64 fechada = -1;
    qint64 mostrada = -1;
    bool principalAVista = false;
    Pulso pulso([&](qint64) {
        if (!aberta("frmenviando") || mostrada >= 0)
            return;
        if (!enviando.isValid())
            enviando.start();
        if (fechada < 0 && enviando.elapsed() >= 50) {
            // As the window system sends it: to the window's own handle.
            QCloseEvent fechar;
            QSpontaneKeyEvent::setSpontaneous(&fechar);
            qApp->notify(janela("frmprincipal")->windowHandle(), &fechar);
            fechada = enviando.elapsed();
        }
        if (fechada >= 0 && progresso() && progresso()->isVisible()) {
            mostrada = enviando.elapsed();
            principalAVista = aberta("frmprincipal") && janela("frmprincipal")->isVisible();
        }
    });
    const Testemunha maquina;
    clicar("frmviaemail/cmdenviarret");

    ASSERT_GE(fechada, 0);
    // The close is held, as while the progress window is up, and that window comes at once to say what holds it.
    EXPECT_GE(mostrada, fechada);
    EXPECT_LT(mostrada - fechada, maquina.limite());
    EXPECT_TRUE(principalAVista);
    EXPECT_LT(pulso.maiorIntervalo(), maquina.limite());
    EXPECT_EQ(mensagem(), (Mensagem{"Via e-mail", "O e-mail foi enviado com sucesso para o endereço especificado!",
                                    Icone::Informacao}));
    EXPECT_EQ(servidor.parar().size(), 1);
    EXPECT_FALSE(progresso());
    EXPECT_TRUE(aberta("frmprincipal"));
    EXPECT_TRUE(janela("frmprincipal")->isVisible());
    std::cout << "main window closed 50 ms into a send: the progress window showed " << mostrada - fechada
              << " ms later, longest gap of the event loop " << pulso.maiorIntervalo() << " ms, allowed "
              << maquina.limite() << " ms\n";
}

Mensagem semConexao(const QString& motivo) {
    return {"Erro",
            "Não foi possível conectar ao banco de dados, verifique se você está conectado a internet ou rede local e "
            "tente novamente. Caso o erro persista entre em contato com o administrador da rede. \r\nErro: " +
                motivo,
            Icone::Erro};
}
const Mensagem kSemConexao =
    semConexao("Não foi possível abrir ou gravar o arquivo do banco de dados, verifique a pasta e as permissões.");

TEST_F(Espera, TheAttemptsToReachASharedBookCountOnScreenWhileTheWindowsRepaint) {
    comecar();
    usarEmRede(caminho("rede/dados.orvbd"));
    pausar = &esperar;
    QStringList contagens;
    Pulso pulso([&](qint64) {
        if (const QString contagem = textoDo("lblandamento"); !contagem.isEmpty() && !contagens.contains(contagem))
            contagens << contagem;
    });
    const Testemunha maquina;
    EXPECT_FALSE(ctx.tentar(nullptr, [&] { banco(); }));
    const qint64 duracao = pulso.decorrido();

    EXPECT_EQ(mensagem(), kSemConexao);
    EXPECT_GE(duracao, 19 * 800);
    EXPECT_LT(pulso.maiorIntervalo(), maquina.limite());
    QStringList todas;
    for (int tentativa = 3; tentativa <= 21; ++tentativa)
        todas << QString("Tentativa %1 de 21").arg(tentativa);
    EXPECT_EQ(contagens, todas);
    EXPECT_EQ(ctx.config.ler(chaves::RedeLocal) + ctx.config.ler(chaves::EmRede) + ctx.config.ler(chaves::BackupID),
              "SemRede00");
    std::cout << "21 attempts at a missing shared book: " << duracao << " ms, longest gap of the event loop "
              << pulso.maiorIntervalo() << " ms, allowed " << maquina.limite() << " ms\n";
}

TEST_F(Espera, CancelarEndsTheAttemptsAndChangesNoSetting) {
    const QString rede = caminho("rede/dados.orvbd");
    usarEmRede(rede);
    ctx.config.salvar(chaves::EmRede, "1");
    ctx.config.salvar(chaves::BackupID, "7");
    pausar = &esperar;
    QString contagem;
    Pulso pulso([&](qint64) {
        if (!contagem.isEmpty() || textoDo("lblandamento") != "Tentativa 4 de 21")
            return;
        contagem = textoDo("lblandamento");
        fotografar(*progresso(), "conectando");
        cancelar();
    });
    // The start cannot go on without the book, and asks, without blaming the network; the share is back meanwhile.
    dialogos.escolhas = {"Tentar novamente"};
    dialogos.duranteAMensagem = [&](const Mensagem&) {
        QDir().mkpath(caminho("rede"));
        ASSERT_TRUE(QFile::copy(arquivo, rede));
    };
    comecar();

    EXPECT_EQ(contagem, "Tentativa 4 de 21");
    EXPECT_LT(pulso.decorrido(), 4000);
    EXPECT_EQ(dialogos.botoes, (QList<QStringList>{{"Tentar novamente", "Sair"}}));
    EXPECT_EQ(mensagem(), (Mensagem{"Erro", "O banco de dados " + rede + " não foi encontrado.", Icone::Erro}));
    EXPECT_EQ(ctx.config.ler(chaves::RedeLocal), rede);
    EXPECT_EQ(ctx.config.ler(chaves::EmRede) + ctx.config.ler(chaves::BackupID), "17");
    EXPECT_EQ(ctx.conexao.caminho(), rede);
    EXPECT_FALSE(progresso());
    EXPECT_TRUE(aberta("frmprincipal"));
    EXPECT_EQ(despesas().size(), 40);
}

} // namespace
} // namespace orvalis

namespace orvalis {
namespace {

TEST_F(Espera, AnOpenThatTakesLongLetsTheWindowsRepaintAndCanBeCancelled) {
    // Opening waits, as for a share whose server does not answer, while another process commits at length.
    const QString rede = outroLivro("rede.orvbd", "Da rede");
    Trava trava(rede, senha, true);
    comecar();
    usarEmRede(rede);
    pausar = &esperar;
    QString contagem;
    Pulso pulso([&](qint64 decorrido) {
        if (decorrido < 1000 || !contagem.isEmpty())
            return;
        contagem = textoDo("lblandamento");
        cancelar();
    });
    const Testemunha maquina;
    trava.tomar(1h);
    EXPECT_FALSE(ctx.tentar(nullptr, [&] { banco(); }));

    EXPECT_EQ(contagem, "Tentativa 1 de 21");
    EXPECT_LT(pulso.decorrido(), 2000);
    EXPECT_LT(pulso.maiorIntervalo(), maquina.limite());
    EXPECT_EQ(mensagem(), Mensagem{});
    EXPECT_EQ(ctx.config.ler(chaves::RedeLocal), rede);
    EXPECT_FALSE(progresso());
    std::cout << "cancelled open of a locked shared book: longest gap of the event loop " << pulso.maiorIntervalo()
              << " ms, allowed " << maquina.limite() << " ms\n";
}

} // namespace
} // namespace orvalis
