/*
 * Tests what the program puts out: text files, the preview and printed PDFs, along with the
 * failure of a save and of a print. Answers for the dialogs are queued before the call that asks
 * for them, and the results are read back from the disk.
 */
#include "platform/arquivo.h"
#include "support/teste.h"
#include "widgets/impressao.h"
#include "widgets/salvar.h"

#include <QProcess>
#include <csignal>
#include <sys/resource.h>

namespace orvalis {
namespace {

class Saidas : public Teste {
protected:
    // The cells come from a function, so a list of 40000 rows needs no table of texts here.
    static ListaImpressa listaDe(int linhas) {
        ListaImpressa lista = rlt_impressao();
        lista.Titulo = "CONTAS";
        lista.Grid = Grade({{"Linha", 3000}}, linhas, [](int linha, int) { return QString("nº %1").arg(linha + 1); });
        return lista;
    }
    void salvarLinhas(int linhas) {
        dialogos.arquivos << arquivo;
        salvarArquivo(ctx, nullptr, Formato::Texto, {}, [&](Saida& saida) { saida.tabela(listaDe(linhas).Grid); });
    }

    QString arquivo = caminho("lista");
};

TEST_F(Saidas, ASavedFileHasNoRowLimitAndIsOpenedOnYes) {
    dialogos.respostas << true;
    salvarLinhas(40000);
    EXPECT_EQ(mensagem().texto, "Os dados foram salvos com sucesso para arquivo, deseja abrir o arquivo agora?");
    // The last row stands at the very end, so nothing was cut off.
    EXPECT_TRUE(lerArquivoSalvo(arquivo).endsWith("nº 40000  \r\n"));
    EXPECT_EQ(abertos, QList{QUrl::fromLocalFile(arquivo)});
}

TEST_F(Saidas, AFileThatCannotBeWrittenWholeStaysAsItWas) {
    gravarArquivo(arquivo, "antigo");
    rlimit limite{};
    getrlimit(RLIMIT_FSIZE, &limite);
    const rlimit cheio{100, limite.rlim_max};
    // Going past the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets the
    // write fail with an error, as on a full disk, so this comes before the limit is set.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &cheio);
    // Both lists go past 100 bytes, one by a few hundred and the other by hundreds of thousands.
    salvarLinhas(50);
    salvarLinhas(40000);
    // Only the soft limit was lowered, so it can be raised again, before the checks write
    // anything.
    setrlimit(RLIMIT_FSIZE, &limite);
    esperarErro();
    esperarErro();
    EXPECT_EQ(lerArquivo(arquivo), "antigo");

    arquivo = ctx.pastas.bancoLocal();
    salvarLinhas(1);
    esperarErro();
}

TEST_F(Saidas, ThePreviewPagesThroughAListAndPrintsItAsAPdf) {
    Executar(ctx, nullptr, listaDe(100));
    fotografar("frmvisualizar");
    EXPECT_EQ(texto("lblpaginas"), "de 4");
    // From the last of four pages, one step back is page 3.
    clicar("cmdultima");
    clicar("cmdanterior");
    EXPECT_EQ(texto("txtpagina"), "3");
    EXPECT_TRUE(impressos.isEmpty());

    clicar("cmdimprimir");
    QProcess leitor;
    // A width of 842 points is the long side of A4, so the sheet lies on its side. The brackets in
    // ">100<" make it a whole word, here the number of the last row.
    leitor.start("pdftotext", {"-bbox", ctx.pastas.impressao + "/0001.pdf", "-"});
    ASSERT_TRUE(leitor.waitForFinished());
    EXPECT_THAT(QString(leitor.readAll()),
                testing::AllOf(Contem("<page width=\"842"), Contem(">100<"), Contem(">Emitido<")));
}

TEST_F(Saidas, AFailedPrintIsReportedOnce) {
    EXPECT_FALSE(Executar(ctx, nullptr, listaDe(0)));
    EXPECT_EQ(mensagem(), (Mensagem{"Impressão", "Não há registros a imprimir", Icone::Informacao}));

    // A file where the print folder should be makes the PDF impossible to write; without the
    // preview the list goes straight to that failure.
    gravarArquivo(ctx.pastas.impressao, "not a folder");
    ListaImpressa lista = listaDe(100);
    lista.visualizar = false;
    EXPECT_FALSE(Executar(ctx, nullptr, lista));
    EXPECT_EQ(mensagem().texto, erroDeImpressao().texto + ". Erro número: 1008");
    EXPECT_FALSE(imprimir(ctx, nullptr, [&] { return Impressora(ctx.identidade()).concluir({}); }));
    EXPECT_EQ(mensagem(), erroDeImpressao());
}

} // namespace
} // namespace orvalis
