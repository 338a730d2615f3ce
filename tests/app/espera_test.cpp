#include "app/esperas.h"
#include "shell/programa.h"
#include "support/livro.h"

#include <QCloseEvent>
#include <QProgressBar>
#include <QPushButton>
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
    EXPECT_FALSE(aberta("frmmovimentobanc"));
    EXPECT_GT(espera, 3500);
    EXPECT_LT(pulso.maiorIntervalo(), maquina.limite());
    EXPECT_EQ(gravadas(), QStringList{"77,70|2026/04/01"});
    EXPECT_FALSE(aberta("frmadicionar"));
    EXPECT_FALSE(progresso());
    std::cout << "lock of 4 s: saved after " << espera << " ms, longest gap of the event loop "
              << pulso.maiorIntervalo() << " ms, allowed " << maquina.limite() << " ms\n";
}

TEST_F(Espera, CancelarEndsTheLockWaitAsTheLimitWouldAndKeepsWhatWasTyped) {
    Trava trava(arquivo, senha);
    digitarDespesa();
    QStringList vistos;
    Pulso pulso([&](qint64 decorrido) {
        if (decorrido < 600 || !vistos.isEmpty())
            return;
        vistos << textoDo("lbltitulo") << textoDo("lbltexto");
        cancelar();
    });
    trava.tomar(1h);
    const qint64 inicio = pulso.decorrido();
    clicar("frmadicionar/cmdinserir");

    EXPECT_LT(pulso.decorrido() - inicio, 2000);
    EXPECT_EQ(vistos, (QStringList{"Aguardando o banco de dados ...",
                                   "O banco de dados está em uso por outro usuário. O software aguarda até que ele "
                                   "seja liberado; para desistir, clique em Cancelar."}));
    EXPECT_EQ(mensagem(), (Mensagem{"Erro",
                                    "Ocorreu o seguinte erro ao tentar cadastrar os dados: O banco de dados está em "
                                    "uso por outro usuário, tente novamente.",
                                    Icone::Aviso}));
    EXPECT_FALSE(progresso());
    EXPECT_TRUE(gravadas().isEmpty());

    trava.soltar();
    clicar("frmadicionar/cmdinserir");
    EXPECT_EQ(gravadas(), QStringList{"77,70|2026/04/01"});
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
    ctx.conexao.pausar = nullptr;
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

TEST_F(Espera, CancelarEndsTheAttemptsAsTheLastOneWould) {
    usarEmRede(caminho("rede/dados.orvbd"));
    ctx.conexao.pausar = nullptr;
    QString contagem;
    Pulso pulso([&](qint64) {
        if (!contagem.isEmpty() || textoDo("lblandamento") != "Tentativa 4 de 21")
            return;
        contagem = textoDo("lblandamento");
        fotografar(*progresso(), "conectando");
        cancelar();
    });
    comecar();

    EXPECT_EQ(contagem, "Tentativa 4 de 21");
    EXPECT_LT(pulso.decorrido(), 4000);
    EXPECT_EQ(mensagem(), kSemConexao);
    EXPECT_EQ(ctx.config.ler(chaves::RedeLocal), "SemRede");
    EXPECT_FALSE(progresso());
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
    ctx.conexao.pausar = nullptr;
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
    EXPECT_EQ(mensagem(), semConexao("A espera pelo banco de dados foi cancelada."));
    EXPECT_EQ(ctx.config.ler(chaves::RedeLocal), "SemRede");
    EXPECT_FALSE(progresso());
}

} // namespace
} // namespace orvalis
