/*
 * Tests the life of windows in the registry, the progress window, the report of settings that
 * cannot be saved and the column layout of a list. They work on real windows, and those that close
 * one call processar() before they check that it is gone, since it is deleted through the event
 * loop. QPointers show that moment by turning null.
 */
#include "platform/arquivo.h"
#include "support/teste.h"
#include "widgets/controles.h"
#include "widgets/progresso.h"

#include <QHeaderView>
#include <QMessageBox>
#include <QProgressBar>
#include <QTimer>

namespace orvalis {
namespace {

class ComLista : public Janela {
public:
    // Moldura still means the program's own type here. The alias below gives that name to the
    // fixture, so this class has to stand before it.
    explicit ComLista(Contexto& ctx) : Janela(ctx, "Lista", {{9000, 3000}, Moldura::Livre}) {
        setLayout(pilha({lista}));
        fecharAoTrocarBanco();
    }

    // Initialised before the constructor's body runs, so the list is there when the layout takes
    // it.
    Lista* lista = new Lista("lista");
};

// The first visible top-level window of type W, or null; an empty name matches any. With several
// open, a name is needed to be sure which one comes back.
template <class W = QWidget>
W* visivel(const QString& nome = {}) {
    for (QWidget* janela : QApplication::topLevelWidgets()) {
        if (janela->isVisible() && qobject_cast<W*>(janela) && (nome.isEmpty() || janela->objectName() == nome))
            return static_cast<W*>(janela);
    }
    return nullptr;
}

using Moldura = Teste;

TEST_F(Moldura, AWindowExistsOnceAndOutlivesItsClosingOnlyWhileAnActionRuns) {
    const QPointer primeira = &ctx.janelas().abrir<ComLista>("a");
    EXPECT_EQ(&ctx.janelas().abrir<ComLista>("a"), primeira);
    // The action holds the window it was started from: changing the book closes it and frees its
    // key, so "a" opens a new window, but the old one is deleted only after the action ends.
    ctx.tentar(primeira, [&] {
        emit ctx.avisos.bancoTrocado();
        processar();
        EXPECT_FALSE(aberta("a"));
        EXPECT_TRUE(primeira);
        EXPECT_NE(&ctx.janelas().abrir<ComLista>("a"), primeira);
    });
    processar();
    EXPECT_FALSE(primeira);
}

TEST_F(Moldura, TheMainWindowIsTheOneHandedToTheRegistryWhileItIsShown) {
    // The name "frmprincipal" alone does not make a window the main one.
    ComLista& outra = ctx.janelas().abrir<ComLista>("frmprincipal");
    EXPECT_EQ(ctx.janelas().principal(), nullptr);
    // obter makes the window without showing it, so principal() stays null until mostrar(), even
    // after definirPrincipal.
    const QPointer principal = &ctx.janelas().obter<ComLista>("b");
    ctx.janelas().definirPrincipal(*principal);
    EXPECT_EQ(ctx.janelas().principal(), nullptr);
    principal->mostrar();
    EXPECT_EQ(ctx.janelas().principal(), principal);
    principal->close();
    processar();
    EXPECT_FALSE(principal);
    EXPECT_EQ(ctx.janelas().principal(), nullptr);
    EXPECT_TRUE(outra.isVisible());
}

TEST_F(Moldura, ProgressShowsForSlowJobsOnlyAndNeverOverAMessage) {
    {
        // An hour's wait is never reached, so the first job shows nothing; with no wait, the
        // second shows its window at once.
        ctx.esperaDoProgresso = std::chrono::hours(1);
        const Progresso rapido(ctx);
        EXPECT_FALSE(visivel("frmcarregando"));
    }
    ctx.esperaDoProgresso = {};
    Progresso lento(ctx, kProgressoDosSaldos);
    QWidget* janela = visivel("frmcarregando");
    ASSERT_TRUE(janela);
    QTest::qWait(100);
    lento.avancar(2, 5);
    fotografar(*janela, "frmcarregando");
    lento.avancar(5, 5);
    // A count past the total stays at 100%.
    lento.avancar(9, 5);
    EXPECT_EQ(janela->findChild<QProgressBar*>("progressobarra")->text(), "100%");

    // Starts as true so that the last check fails unless the timer really saw the progress window
    // hidden.
    bool sobreAMensagem = true;
    // Set before the question because perguntar blocks until it is answered; the timer fires in
    // the message box's own event loop and clicks Yes there.
    QTimer::singleShot(0, [&] {
        sobreAMensagem = janela->isVisible();
        QMessageBox* caixa = visivel<QMessageBox>();
        EXPECT_EQ(caixa->button(QMessageBox::Yes)->text(), "&Sim");
        caixa->button(QMessageBox::Yes)->click();
    });
    EXPECT_TRUE(dialogosDaTela(ctx.janelas())->perguntar(nullptr, "Remover", "Deseja remover?"));
    EXPECT_FALSE(sobreAMensagem);
}

TEST_F(Moldura, ASettingThatCannotBeSavedIsReportedOnceForEachAction) {
    // A plain file takes the place of the folder, so orvalis.conf cannot be created under it.
    QDir(ctx.pastas.configuracao).removeRecursively();
    gravarArquivo(ctx.pastas.configuracao, "no folder");
    ctx.config.salvar(chaves::Ordem, "DESC");
    esperarErro(naoGravado(ctx.pastas.configuracao + "/orvalis.conf", kNaoEPasta));
    // Inside an action the report waits for its end, and two failed saves give one message. The
    // action itself still counts as done.
    EXPECT_TRUE(ctx.tentar(nullptr, [&] {
        ctx.config.salvar(chaves::Ordem, "DESC");
        ctx.config.salvar(chaves::OrdemM, "True");
        EXPECT_THAT(dialogos.mensagens, testing::IsEmpty());
    }));
    esperarErro(naoGravado(ctx.pastas.configuracao + "/orvalis.conf", kNaoEPasta));
    // A value that could not be saved is not taken up either.
    EXPECT_EQ(ctx.sentidoordem(), Sentido::Crescente);

    // With the file gone the path is free, and the next save works although the test does not make
    // the folder again.
    QFile::remove(ctx.pastas.configuracao);
    ctx.tentar(nullptr, [&] { ctx.config.salvar(chaves::Ordem, "DESC"); });
    EXPECT_EQ(ctx.sentidoordem(), Sentido::Decrescente);
}

TEST_F(Moldura, AListKeepsItsColumnLayoutAcrossReloads) {
    Lista* lista = ctx.janelas().abrir<ComLista>("a").lista;
    const std::vector<Coluna> colunas{{"ID", 0}, {"Data", 1319.8111}, {"Nome", 1500}, {"Notas", 1500}};
    lista->mostrar(Grade::deTextos(colunas, {{"1", "a", "b", "c"}}));
    processar();
    lista->horizontalHeader()->resizeSection(2, 200);
    lista->horizontalHeader()->moveSection(3, 1);
    lista->selecionar(0);

    lista->mostrar(Grade::deTextos(colunas, {{"1"}, {"2"}}));
    EXPECT_FALSE(lista->linhaSelecionada());
    EXPECT_EQ(lista->horizontalHeader()->visualIndex(3), 1);
    EXPECT_EQ(lista->horizontalHeader()->length(), lista->viewport()->width());
    QList<double> larguras;
    for (const Coluna& coluna : lista->grade().colunas)
        larguras << coluna.largura;
    // Widths stay in the columns' own order, whatever their place on the screen. The 200 pixels
    // became 3000, 15 to a pixel, while the untouched 1319.8111 is not rounded to whole pixels.
    EXPECT_EQ(larguras, (QList<double>{0, 1319.8111, 3000, 1500}));
}

} // namespace
} // namespace orvalis
