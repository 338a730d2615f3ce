/*
 * Saves lists to files and prints them, through the preview, the printer dialog or straight into
 * the print folder, then reads the results back from disk. The fixture's helpers build a numbered
 * list, queue the dialog's answers and run an action under a file size limit that imitates a full
 * disk. Answers go into `dialogos` before the call that uses them, and messages are checked after
 * it. Failed or cancelled output must leave neither a partial file nor a damaged old one.
 */
#include "controls/controles.h"
#include "frame/impressao.h"
#include "frame/impressora_do_sistema.h"
#include "frame/progresso.h"
#include "frame/salvar.h"
#include "platform/arquivo.h"
#include "support/impresso.h"
#include "support/teste.h"

#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace orvalis {
namespace {

class Saidas : public Teste {
protected:
    // The rows are numbered from 1, so the last cell tells whether the whole list arrived: 40000
    // rows end in "nº 40000".
    static ListaImpressa listaDe(int linhas) {
        ListaImpressa lista = rlt_impressao();
        lista.Titulo = "CONTAS";
        lista.Grid = Grade({{"Linha", 3000}}, linhas, [](int linha, int) { return QString("nº %1").arg(linha + 1); });
        return lista;
    }
    // Reads `arquivo` when it is called, so a test picks another target by assigning that field
    // first.
    void salvarLinhas(int linhas) {
        dialogos.arquivos << arquivo;
        salvarArquivo(ctx, nullptr, Formato::Texto, {}, [&](Saida& saida) { saida.tabela(listaDe(linhas).Grid); });
    }
    /// A list of four pages, through the printer dialog.
    bool imprimirEmArquivo(const std::function<void(QPrinter&)>& escolher = [](QPrinter&) {}) {
        // Stands in for the user at the printer dialog. `escolher` runs last, on a printer already
        // set to write a PDF, and is copied because this function stays in `dialogos` after the
        // helper returns.
        dialogos.naImpressora = [this, escolher](QPrinter& impressora) {
            impressora.setOutputFormat(QPrinter::PdfFormat);
            impressora.setOutputFileName(arquivo);
            escolher(impressora);
        };
        const Documento documento = paginar(listaDe(100), ctx.relogio.agora());
        // The result is false when the print fails, with the error already turned into a message
        // by tentar.
        return ctx.tentar(nullptr, [&] { enviarAImpressora(ctx, nullptr, documento, true); });
    }
    /// Runs `acao` with each file that this process writes held to `bytes`, as on a full disk.
    static void comLimite(rlim_t bytes, const std::function<void()>& acao) {
        rlimit limite{};
        getrlimit(RLIMIT_FSIZE, &limite);
        // Only the soft limit is lowered. An ordinary process cannot raise its hard limit again,
        // so lowering that one would hold for all later tests.
        const rlimit cheio{bytes, limite.rlim_max};
        // By default this signal ends the process when a write passes the limit; ignored, it
        // leaves the write to fail with an error that the program can report.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &cheio);
        acao();
        // The limit covers the whole process, so it is put back before the test goes on to read
        // and write its own files.
        setrlimit(RLIMIT_FSIZE, &limite);
    }

    QString arquivo = caminho("lista");
};

/// A window of two parts, each with its own progress bar, as the two tabs of the centre windows are.
class DuasPartes : public Janela {
public:
    // A panel with nothing but its own bar, so the test can tell in which of the two parts the
    // progress shows.
    class Parte : public Painel {
    public:
        explicit Parte(Contexto& ctx) : Painel(ctx) { setLayout(pilha({barraDeProgresso()})); }
    };

    explicit DuasPartes(Contexto& ctx) : Janela(ctx, "Partes", {{6000, 3000}}) {
        setLayout(pilha({primeira, segunda}));
    }

    // `ctx` is the inherited member here, not the constructor's parameter; the base window is
    // built before these initialisers run.
    Parte* primeira = new Parte(ctx);
    Parte* segunda = new Parte(ctx);
};

TEST_F(Saidas, ASaveShowsHowFarItIsInTheBarOfThePartThatSaves) {
    ctx.janelas().trabalhos().esperaDoProgresso = {};
    auto& janela = ctx.janelas().abrir<DuasPartes>("partes");
    processar();
    QList<std::pair<bool, bool>> vistas;
    dialogos.arquivos << arquivo;
    salvarArquivo(ctx, janela.segunda, Formato::Texto, {}, [&](Saida& saida) {
        saida.tabela(listaDe(40000).Grid);
        // Looked at from inside the save, after the table is written and before salvarArquivo
        // returns. The first bar must be hidden and the second visible.
        vistas << std::pair{janela.primeira->barra()->isVisible(), janela.segunda->barra()->isVisible()};
    });
    EXPECT_EQ(mensagem().texto, "Os dados foram salvos com sucesso para arquivo, deseja abrir o arquivo agora?");
    EXPECT_EQ(vistas, (QList{std::pair{false, true}}));
    EXPECT_FALSE(janela.segunda->barra()->isVisible());
}

TEST_F(Saidas, ASavedFileHasNoRowLimitAndIsOpenedOnYes) {
    // Answers the question that comes after the save; the Yes is what leads to the file's address
    // being recorded in `abertos`.
    dialogos.respostas << true;
    salvarLinhas(40000);
    EXPECT_EQ(mensagem().texto, "Os dados foram salvos com sucesso para arquivo, deseja abrir o arquivo agora?");
    EXPECT_TRUE(lerArquivoSalvo(arquivo).endsWith("nº 40000  \r\n"));
    EXPECT_EQ(abertos, QList{QUrl::fromLocalFile(arquivo)});
}

TEST_F(Saidas, AFileThatCannotBeWrittenWholeStaysAsItWas) {
    gravarArquivo(arquivo, "antigo");
    // 50 rows already pass 100 bytes, so the short save, the long save and the print all fail, and
    // their messages are expected below in that order.
    comLimite(100, [&] {
        salvarLinhas(50);
        salvarLinhas(40000);
        imprimirEmArquivo();
    });
    esperarErro(naoGravado(arquivo, "o arquivo ficou grande demais"));
    esperarErro(naoGravado(arquivo, "o arquivo ficou grande demais"));
    esperarErro("Não foi possível gravar o arquivo " + arquivo + '.');
    // The old content must survive all three failures.
    EXPECT_EQ(lerArquivo(arquivo), "antigo");

    // The database file itself is refused as a target by both routes, saving and printing, before
    // the test's data can replace it.
    arquivo = ctx.pastas.bancoLocal();
    salvarLinhas(1);
    esperarErro("O arquivo escolhido é o próprio banco de dados.");
    imprimirEmArquivo();
    esperarErro("O arquivo escolhido é o próprio banco de dados.");
}

TEST_F(Saidas, AFailedSaveGivesTheSystemsReasonInPortuguese) {
    gravarArquivo(caminho("arquivo"), "x");
    // Three paths that fail for different reasons: below a plain file, below a folder that does
    // not exist, and at a folder itself.
    const std::pair<QString, const char*> casos[] = {
        {caminho("arquivo/lista.txt"), "uma parte do caminho não é uma pasta"},
        {caminho("sem pasta/lista.txt"), "o arquivo ou a pasta não existe"},
        {ctx.pastas.programa, "o caminho é uma pasta, não um arquivo"},
    };
    for (const auto& [alvo, motivo] : casos) {
        arquivo = alvo;
        salvarLinhas(1);
        EXPECT_EQ(mensagem(), (Mensagem{"Erro",
                                        QString::fromUtf8(kErro.texto) + QString("Não foi possível gravar o arquivo ") +
                                            alvo + ": " + QString::fromUtf8(motivo),
                                        Icone::Erro}));
    }

    arquivo = caminho("lista");
    comLimite(100, [&] { salvarLinhas(50); });
    EXPECT_EQ(mensagem().texto, QString::fromUtf8(kErro.texto) + QString("Não foi possível gravar o arquivo ") +
                                    arquivo + ": o arquivo ficou grande demais");
}

TEST_F(Saidas, ThePreviewPagesThroughAListAndPrintsItAsAPdf) {
    {
        // A job that previews its list before its own progress window goes.
        ctx.janelas().trabalhos().esperaDoProgresso = {};
        // With no delay this job's window is already up, and it lives to the end of the block, so
        // the preview has to hide it rather than wait for it to go.
        const Progresso trabalho(ctx);
        Executar(ctx, nullptr, listaDe(100));
        EXPECT_FALSE(progresso());
    }
    fotografar("frmvisualizar");
    EXPECT_EQ(texto("lblpaginas"), "de 4");
    // From the last page, 4, one step back must give 3.
    clicar("cmdultima");
    clicar("cmdanterior");
    EXPECT_EQ(texto("txtpagina"), "3");
    // Paging through the preview prints nothing; the print comes with the button below.
    EXPECT_TRUE(impressos.isEmpty());

    clicar("cmdimprimir");
    // 842 points is the long side of an A4 sheet, so as a width it shows that the page lies on its
    // side. The cell ">100<" is the list's last row.
    EXPECT_THAT(pdftotext({"-bbox", ctx.pastas.impressao + "/0001.pdf"}),
                testing::AllOf(Contem("<page width=\"842"), Contem(">100<"), Contem(">Emitido<")));
    EXPECT_THAT(lerImpresso(ctx.pastas.impressao + "/0001.pdf").foraDasMargens(), testing::IsEmpty());
    struct stat estado {};
    ASSERT_EQ(::stat(QFile::encodeName(ctx.pastas.impressao + "/0001.pdf").constData(), &estado), 0);
    // Printed lists can hold private data: their owner alone may read or write the file.
    EXPECT_EQ(estado.st_mode & 0777, 0600u);
}

TEST_F(Saidas, ALongPrintCountsItsPagesAndOnceCancelledIsNeitherSentNorReportedAsDone) {
    const Documento documento = paginar(listaDe(60000), ctx.relogio.agora());
    // Enough pages for the count to be seen several times, and for a total written with a
    // thousands separator.
    ASSERT_GT(documento.paginas, 1000);
    dialogos.naImpressora = [this](QPrinter& impressora) {
        impressora.setOutputFormat(QPrinter::PdfFormat);
        impressora.setOutputFileName(arquivo);
    };
    // Both ways to print must obey the cancel. The checks after the loop look at the print folder
    // and at the file chosen in the dialog.
    const std::function<bool()> impressoes[] = {[&] { return imprimir(ctx, nullptr, [&] { return documento; }); },
                                                [&] { return emitir(ctx, nullptr, false, [&] { return documento; }); }};
    for (const auto& imprimirTudo : impressoes) {
        QStringList contagens;
        QTimer observador;
        QObject::connect(&observador, &QTimer::timeout, [&] {
            for (QWidget* janela : QApplication::topLevelWidgets()) {
                if (janela->objectName() != "frmcarregando" || !janela->isVisible())
                    continue;
                contagens << janela->findChild<QLabel*>("lblandamento")->text();
                // Equality makes this a single click, on the third count seen; later ticks go past
                // 3 and only record.
                if (contagens.size() == 3)
                    QTest::mouseClick(janela->findChild<QPushButton*>("cmdcancelar"), Qt::LeftButton);
            }
        });
        observador.start(20);
        EXPECT_FALSE(imprimirTudo());
        ASSERT_GE(contagens.size(), 3);
        const QString ate =
            QString(" de %1").arg(QLocale(QLocale::Portuguese, QLocale::Brazil).toString(documento.paginas));
        EXPECT_THAT(contagens.last().toStdString(),
                    testing::MatchesRegex("Páginas impressas: [0-9.]+" + ate.toStdString()));
        // mid(4) drops the leading " de " and leaves the total. If that were 1.500, the text ruled
        // out is "Páginas impressas: 1.500 de 1.500", a print that ran to its end in spite of the
        // cancel.
        EXPECT_NE(contagens.last(), "Páginas impressas: " + ate.mid(4) + ate);
    }
    EXPECT_TRUE(impressos.isEmpty());
    EXPECT_TRUE(QDir(ctx.pastas.impressao).entryList(QDir::Files).isEmpty());
    EXPECT_FALSE(QFile::exists(arquivo));

    // A print after the cancelled ones goes through, so the cancel does not carry over to the next
    // job.
    EXPECT_TRUE(imprimir(ctx, nullptr, [] { return paginar(listaDe(100), QDateTime()); }));
    EXPECT_EQ(impressos.size(), 1);
}

TEST_F(Saidas, ThePrinterDialogChoosesThePagesOfAFile) {
    const auto trecho = [](int primeira, int ultima, int copias = 1, bool inversa = false) {
        // Captured by copy, since the returned function runs after trecho's own arguments are
        // gone.
        return [=](QPrinter& impressora) {
            impressora.setPrintRange(QPrinter::PageRange);
            impressora.setFromTo(primeira, ultima);
            impressora.setCopyCount(copias);
            impressora.setPageOrder(inversa ? QPrinter::LastPageFirst : QPrinter::FirstPageFirst);
        };
    };
    // Each case pairs a choice with the page numbers expected in the file. A range of 3 to 9 is
    // cut to the four pages there are and gives "34"; pages 1 to 2, twice and last first, give
    // "2121", one whole copy after the other.
    const std::pair<std::function<void(QPrinter&)>, QString> casos[] = {
        {[](QPrinter&) {}, "1234"}, {trecho(2, 3), "23"}, {trecho(3, 9), "34"}, {trecho(1, 2, 2, true), "2121"}};
    // One digit is enough to catch the page number, as the list has four pages.
    const QRegularExpression rodape("Página atual: (\\d) de 4");
    for (const auto& [escolher, esperadas] : casos) {
        EXPECT_TRUE(imprimirEmArquivo(escolher));
        QString paginas;
        for (const auto& achado : rodape.globalMatch(pdftotext({arquivo})))
            paginas += achado.captured(1);
        EXPECT_EQ(paginas, esperadas);
    }
    EXPECT_THAT(pdftotext({"-bbox", arquivo}), Contem("<page width=\"842"));

    // No page from 5 to 9 exists, so unlike 3 to 9 nothing is left to print and the request is an
    // error.
    EXPECT_FALSE(imprimirEmArquivo(trecho(5, 9)));
    EXPECT_THAT(mensagem().texto, Contem("não tem as páginas pedidas"));
}

TEST_F(Saidas, AFailedPrintIsReportedOnce) {
    // An empty list is not an error: the user gets a plain notice, and the result is still false
    // because nothing was printed.
    EXPECT_FALSE(Executar(ctx, nullptr, listaDe(0)));
    EXPECT_EQ(mensagem(), (Mensagem{"Impressão", "Não há registros a imprimir", Icone::Informacao}));

    // A file in the place of the print folder makes the print fail with system error 20, not a
    // directory, whose number and reason both appear in the message.
    gravarArquivo(ctx.pastas.impressao, "not a folder");
    ListaImpressa lista = listaDe(100);
    // Without the preview, Executar prints at once and so meets the blocked folder itself.
    lista.visualizar = false;
    EXPECT_FALSE(Executar(ctx, nullptr, lista));
    EXPECT_EQ(mensagem(),
              (Mensagem{"Impressão", "Erro não previsto:20\nUma parte do caminho não é uma pasta", Icone::Erro}));
    EXPECT_FALSE(imprimir(ctx, nullptr, [&] { return Impressora(ctx.identidade()).concluir({}); }));
    EXPECT_EQ(mensagem(), erroDeImpressao());
    EXPECT_TRUE(impressos.empty());
}

TEST_F(Saidas, APrintOntoAFullDiskGivesTheDisksReason) {
    ListaImpressa lista = listaDe(400);
    lista.visualizar = false;
    // 27 is the system's error for a file grown too large, which the 20000-byte limit brings on
    // partway through the 400 rows.
    comLimite(20000, [&] { EXPECT_FALSE(Executar(ctx, nullptr, lista)); });
    EXPECT_EQ(mensagem(), (Mensagem{"Impressão", "Erro não previsto:27\nO arquivo ficou grande demais", Icone::Erro}));

    lista.visualizar = true;
    ASSERT_TRUE(Executar(ctx, nullptr, lista));
    // The preview opens before the limit is set, so the failure can come only from its print
    // button.
    comLimite(20000, [&] { clicar("frmvisualizar/cmdimprimir"); });
    EXPECT_EQ(mensagem().texto, "Erro não previsto:27\nO arquivo ficou grande demais");
    EXPECT_TRUE(impressos.empty());
    // Hidden files are listed too, so that a partial file left under a name with a leading dot
    // would also be found.
    EXPECT_TRUE(QDir(ctx.pastas.impressao).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

} // namespace
} // namespace orvalis
