/*
 * Opens small windows, progress windows and real Qt dialogs and checks how they behave together:
 * which window the registry returns, who owns the shared progress window, and what the user's
 * choices leave behind. Modal calls block, so their answers are queued first with a zero timer
 * that fires inside the dialog's own event loop. Progress tests set esperaDoProgresso before they
 * create a Progresso, and wait 90 ms where a step has to be painted. processar() is called where a
 * closing or a layout has to take effect before the check.
 */
#include "controls/controles.h"
#include "frame/progresso.h"
#include "platform/arquivo.h"
#include "support/teste.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>
#include <QtTest/qtestspontaneevent.h>
#include <optional>

namespace orvalis {
namespace {

// A window with nothing but a list, which closes itself when the database is changed; the first
// test uses that signal to close it from within an action.
class ComLista : public Janela {
public:
    explicit ComLista(Contexto& ctx) : Janela(ctx, "Lista", {{9000, 3000}, Moldura::Livre}) {
        setLayout(pilha({lista}));
        fecharAoTrocarBanco();
    }

    // Created by its initialiser, before the constructor body runs, so that pilha() receives a
    // list that exists.
    Lista* lista = new Lista("lista");
};

template <class W = QWidget>
W* visivel(const QString& nome = {}) {
    // Takes the first visible top-level window of type W. An empty name matches any window, and
    // null means that none is in sight.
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
    // While tentar runs, the closed window leaves the registry but is not deleted, so code still
    // running in it does not lose its object. The deletion comes with the processar() after the
    // action.
    ctx.tentar(primeira, [&] {
        emit ctx.avisos.bancoTrocado();
        processar();
        EXPECT_FALSE(aberta("a"));
        EXPECT_TRUE(primeira);
        // The first window still exists at this point, so a new one under the same key must have
        // another address.
        EXPECT_NE(&ctx.janelas().abrir<ComLista>("a"), primeira);
    });
    processar();
    EXPECT_FALSE(primeira);
}

// The name "frmprincipal" gives a window no claim to be the main one: definirPrincipal() chooses
// it, and principal() still answers null before it is shown and after it is closed.
TEST_F(Moldura, TheMainWindowIsTheOneHandedToTheRegistryWhileItIsShown) {
    ComLista& outra = ctx.janelas().abrir<ComLista>("frmprincipal");
    EXPECT_EQ(ctx.janelas().principal(), nullptr);
    // obter() does not show the window, which lets the test see the state between being chosen and
    // being visible.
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
        // With an hour to wait, the window cannot fall due while this block runs.
        ctx.janelas().trabalhos().esperaDoProgresso = std::chrono::hours(1);
        const Progresso rapido(ctx);
        EXPECT_FALSE(visivel("frmcarregando"));
    }
    // A zero delay makes the window appear as soon as the Progresso is constructed, so it can be
    // looked up on the next line.
    ctx.janelas().trabalhos().esperaDoProgresso = {};
    Progresso lento(ctx, kProgressoDosSaldos);
    QWidget* janela = visivel("frmcarregando");
    ASSERT_TRUE(janela);
    QTest::qWait(100);
    lento.avancar(2, 5);
    fotografar(*janela, "frmcarregando");
    lento.avancar(5, 5);
    // The count passes its total, 9 of 5, and the bar must still stop at 100%.
    lento.avancar(9, 5);
    EXPECT_EQ(janela->findChild<QProgressBar*>("progressobarra")->text(), "100%");

    // Starts as true so that the test fails if the timer below never gets to look.
    bool sobreAMensagem = true;
    // Fires inside the question's event loop, where the progress window must already be hidden;
    // the click on Yes then lets perguntar() return.
    QTimer::singleShot(0, [&] {
        sobreAMensagem = janela->isVisible();
        QMessageBox* caixa = visivel<QMessageBox>();
        EXPECT_EQ(caixa->button(QMessageBox::Yes)->text(), "&Sim");
        caixa->button(QMessageBox::Yes)->click();
    });
    EXPECT_TRUE(dialogosDaTela(ctx.janelas())->perguntar(nullptr, "Remover", "Deseja remover?"));
    EXPECT_FALSE(sobreAMensagem);
}

/// The title, the count, the bar and whether "Cancelar" shows, of the progress window in sight.
QStringList progressoVisto() {
    QWidget* janela = visivel("frmcarregando");
    if (!janela)
        return {};
    return {janela->findChild<QLabel*>("lbltitulo")->text(), janela->findChild<QLabel*>("lblandamento")->text(),
            QString::number(janela->findChild<QProgressBar*>("progressobarra")->value()),
            janela->findChild<QPushButton*>("cmdcancelar")->isVisible() ? QStringLiteral("Cancelar")
                                                                        : QStringLiteral("-")};
}

void fecharPelaMoldura(QWidget& janela) {
    QCloseEvent fechar;
    QSpontaneKeyEvent::setSpontaneous(&fechar);
    qApp->notify(&janela, &fechar);
}

// Three users of one window are nested here: a print, a balance job inside it, and a database wait
// inside that. As each ends, the one around it must get back its title, count, bar and button,
// while a cancel clicked for the print must not stop the inner two.
TEST_F(Moldura, AnInnerJobOrWaitGivesTheProgressWindowBackWithItsTextsItsBarAndItsCancelar) {
    using namespace std::chrono_literals;
    ctx.janelas().trabalhos().esperaDoProgresso = {};
    // Each step repaints only once the last one is 80 ms old.
    const auto aPintar = [] { QTest::qWait(90); };
    Progresso impressao(ctx, kProgressoDaImpressao);
    aPintar();
    impressao.avancar(3, 10);
    const QStringList daImpressao{"Varrendo o banco de dados ...", "Páginas impressas: 3 de 10", "300", "Cancelar"};
    EXPECT_EQ(progressoVisto(), daImpressao);
    // The user stops the print; before its next page a query runs and meets another user's lock.
    QTest::mouseClick(visivel("frmcarregando")->findChild<QPushButton*>("cmdcancelar"), Qt::LeftButton);
    // The click is only noted for now; it turns into an exception at the print's next step, not in
    // the balance job's.
    QStringList vistos;
    {
        Progresso saldos(ctx, kProgressoDosSaldos);
        aPintar();
        saldos.avancar(1, 4);
        vistos << progressoVisto().join(" | ");
        Espera& espera = *ctx.conexao.espera;
        // 5 s passed of a limit of 10 s puts the bar at 500 of 1000.
        EXPECT_TRUE(espera.aguardar({.passou = 5s, .limite = 10s}));
        vistos << progressoVisto().join(" | ");
        espera.terminar();
        vistos << progressoVisto().join(" | ");
    }
    // The middle row is the wait, which can be cancelled; the rows around it are the balance job,
    // at 1 of 4 and so 250, with no button to cancel it.
    EXPECT_EQ(vistos, (QStringList{QString::fromUtf8(kProgressoDosSaldos.titulo) + " |  | 250 | -",
                                   "Aguardando o banco de dados ... |  | 500 | Cancelar",
                                   QString::fromUtf8(kProgressoDosSaldos.titulo) + " |  | 250 | -"}));
    // The print's own Cancelar is still clicked.
    EXPECT_EQ(progressoVisto(), (QStringList{daImpressao.mid(0, 3) << "-"}));
    aPintar();
    EXPECT_THROW(impressao.avancar(4, 10), Cancelado);
}

TEST_F(Moldura, AProgressWindowShowsTheWholeOfItsTextALongPathIncludedWhetherItComesFirstOrLater) {
    ctx.janelas().trabalhos().esperaDoProgresso = {};
    // A job that waits for another program that writes its file, whose path has no space to wrap at.
    const QByteArray texto = "O arquivo /media/usuario/" + QByteArray(120, 'x') +
                             "/copia.orvbd está sendo gravado por outro programa. O software aguarda até que ele "
                             "seja liberado; para desistir, clique em Cancelar.";
    for (const bool sobreOutro : {false, true}) {
        SCOPED_TRACE(sobreOutro ? "over a job already shown" : "the first text of the window");
        // Optional so that the outer job exists in the second round alone; it goes at the end of
        // that round, after the wait is over.
        std::optional<Progresso> saldos;
        if (sobreOutro) {
            saldos.emplace(ctx, kProgressoDosSaldos);
            QTest::qWait(90);
            saldos->avancar(1, 4);
        }
        Espera& espera = *ctx.conexao.espera;
        // The text is handed over as a bare pointer, so the array behind it has to live until the
        // wait ends; it is declared outside the loop.
        EXPECT_TRUE(espera.aguardar(
            {.causa = Aguardo::Causa::Tarefa, .titulo = "Restaurando backup ...", .texto = texto.constData()}));
        processar();
        QWidget* janela = visivel("frmcarregando");
        ASSERT_TRUE(janela);
        fotografar(*janela, QString::fromUtf8(sobreOutro ? "frmcarregando-caminho-longo-depois"
                                                         : "frmcarregando-caminho-longo"));
        const auto* rotulo = janela->findChild<QLabel*>("lbltexto");
        // The label holds zero-width spaces (U+200B), places where a long path may break. Without
        // them the text must be exactly the one given.
        EXPECT_EQ(rotulo->text().remove(QChar(0x200B)), QString::fromUtf8(texto));
        // A label lower than the height its wrapped text needs would cut off the last lines.
        EXPECT_GE(rotulo->height(), rotulo->heightForWidth(rotulo->width()));
        int maisLarga = 0;
        // Splits the text wherever a line may break. The widest piece left has to fit the label,
        // or it would run past the edge even when wrapped.
        for (const QString& pedaco : rotulo->text().split(QRegularExpression(QStringLiteral(u"[ \\x{200B}]"))))
            maisLarga = std::max(maisLarga, rotulo->fontMetrics().horizontalAdvance(pedaco));
        EXPECT_LE(maisLarga, rotulo->contentsRect().width());
        espera.terminar();
    }
}

// The balance job has no cancel button, so closing its window is ignored and the job goes on. The
// print has one, so the same close counts as a click on it, and the window stays until the job's
// next step throws.
TEST_F(Moldura, ClosingTheProgressWindowFromItsTitleBarIsACancelarOrNothing) {
    ctx.janelas().trabalhos().esperaDoProgresso = {};
    {
        Progresso saldos(ctx, kProgressoDosSaldos);
        fecharPelaMoldura(*visivel("frmcarregando"));
        EXPECT_TRUE(visivel("frmcarregando"));
        QTest::qWait(90);
        EXPECT_NO_THROW(saldos.avancar(1, 2));
    }
    EXPECT_FALSE(visivel("frmcarregando"));
    Progresso impressao(ctx, kProgressoDaImpressao);
    fecharPelaMoldura(*visivel("frmcarregando"));
    EXPECT_TRUE(visivel("frmcarregando"));
    QTest::qWait(90);
    EXPECT_THROW(impressao.avancar(1, 2), Cancelado);
}

TEST_F(Moldura, FileDialogsStartAtHomeOrInTheLastFolderUsedAndSpeakPortuguese) {
    // Three separate folders, so that a dialog that started in the current folder would show up as
    // `partida` and not pass for the home folder.
    QTemporaryDir casa, partida, outra;
    const QByteArray home = qgetenv("HOME");
    const QString atual = QDir::currentPath();
    qputenv("HOME", QFile::encodeName(casa.path()));
    QDir::setCurrent(partida.path());
    // HOME and the current folder belong to the whole process; the guard puts them back however
    // the test ends, so later tests do not inherit temporary folders.
    const auto restaurar = qScopeGuard([&] {
        qputenv("HOME", home);
        QDir::setCurrent(atual);
    });
    const std::unique_ptr<Dialogos> tela = dialogosDaTela(ctx.janelas());
    QStringList pastas;
    QStringList textos;
    const auto responder = [&](const QString& arquivo) {
        // `arquivo` is copied because the timer fires after responder() has returned, when its
        // argument may be gone.
        QTimer::singleShot(0, [&, arquivo] {
            auto* dialogo = visivel<QFileDialog>();
            if (!dialogo)
                return ADD_FAILURE() << "no file dialog";
            pastas << dialogo->directory().absolutePath();
            EXPECT_TRUE(dialogo->screen()->availableGeometry().contains(dialogo->geometry()));
            QStringList vistos;
            for (const QLabel* rotulo : dialogo->findChildren<QLabel*>())
                vistos << rotulo->text();
            for (const QAbstractButton* botao : dialogo->findChildren<QPushButton*>())
                vistos << botao->text();
            textos << vistos.join(" | ");
            // An empty answer stands for a user who cancels, for which the caller gets an empty
            // path.
            if (arquivo.isEmpty())
                return dialogo->reject();
            dialogo->selectFile(arquivo);
            // accept() is protected in QFileDialog, so it is called by name through the
            // meta-object.
            QMetaObject::invokeMethod(dialogo, "accept");
        });
    };
    responder(outra.filePath("copia.orvbd"));
    EXPECT_EQ(tela->arquivoParaSalvar(nullptr, {"Salvar backup", "Backup(*.orvbd)|*.orvbd", true, "dados.orvbd"}),
              outra.filePath("copia.orvbd"));
    responder({});
    EXPECT_EQ(tela->arquivoParaAbrir(nullptr, {"Restaurar backup", "Backup(*.orvbd)|*.orvbd"}), "");
    // The first dialog, given a bare file name, starts at home; the second starts where the first
    // one saved.
    EXPECT_EQ(pastas, QStringList({casa.path(), outra.path()}));
    EXPECT_EQ(textos, QStringList({"Procurar em: | &Nome do arquivo: | Arquivos do tipo: | &Salvar | Cancelar",
                                   "Procurar em: | &Nome do arquivo: | Arquivos do tipo: | &Abrir | Cancelar"}));
}

TEST_F(Moldura, ASettingThatCannotBeSavedIsReportedOnceForEachAction) {
    QDir(ctx.pastas.configuracao).removeRecursively();
    // A plain file now stands where the configuration folder should be, so nothing can be written
    // below it.
    gravarArquivo(ctx.pastas.configuracao, "no folder");
    ctx.config.salvar(chaves::Ordem, "DESC");
    esperarErro(naoGravado(ctx.pastas.configuracao + "/orvalis.conf", kNaoEPasta));
    // Within an action the failures are held back: two failed saves raise nothing while it runs
    // and a single message once it ends, and the action itself still counts as done.
    EXPECT_TRUE(ctx.tentar(nullptr, [&] {
        ctx.config.salvar(chaves::Ordem, "DESC");
        ctx.config.salvar(chaves::OrdemM, "True");
        EXPECT_THAT(dialogos.mensagens, testing::IsEmpty());
    }));
    esperarErro(naoGravado(ctx.pastas.configuracao + "/orvalis.conf", kNaoEPasta));
    // A value that could not be saved is not kept in memory either: reading it still gives the old
    // one.
    EXPECT_EQ(ctx.config.ler(chaves::Ordem), "ASC");

    QFile::remove(ctx.pastas.configuracao);
    ctx.tentar(nullptr, [&] { ctx.config.salvar(chaves::Ordem, "DESC"); });
    EXPECT_EQ(ctx.config.ler(chaves::Ordem), "DESC");
}

TEST_F(Moldura, AListKeepsItsColumnLayoutAcrossReloads) {
    Lista* lista = ctx.janelas().abrir<ComLista>("a").lista;
    const std::vector<Coluna> colunas{{"ID", 0}, {"Data", 1319.8111}, {"Nome", 1500}, {"Notas", 1500}};
    lista->mostrar(Grade::deTextos(colunas, {{"1", "a", "b", "c"}}));
    processar();
    lista->horizontalHeader()->resizeSection(2, 200);
    // Moves the column at position 3 to position 1, which makes the order on screen ID, Notas,
    // Data, Nome.
    lista->horizontalHeader()->moveSection(3, 1);
    lista->selecionar(0);

    lista->mostrar(Grade::deTextos(colunas, {{"1"}, {"2"}}));
    // New rows drop the selection, though the columns are the same and keep their layout.
    EXPECT_FALSE(lista->linhaSelecionada());
    EXPECT_EQ(lista->horizontalHeader()->visualIndex(3), 1);
    EXPECT_EQ(lista->horizontalHeader()->length(), lista->viewport()->width());
    QList<double> larguras;
    for (const Coluna& coluna : lista->grade().colunas)
        larguras << coluna.largura;
    // The 200 pixels set by hand come back as 3000, at 15 units a pixel. The untouched 1319.8111
    // keeps its fraction, so it has not been through whole pixels and back.
    EXPECT_EQ(larguras, (QList<double>{0, 1319.8111, 3000, 1500}));
}

} // namespace
} // namespace orvalis
