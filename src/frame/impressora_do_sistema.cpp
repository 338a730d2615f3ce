#include "frame/impressora_do_sistema.h"

#include "frame/progresso.h"
#include "frame/salvar.h"
#include "platform/arquivo.h"

#include <QPageRanges>
#include <QPrintEngine>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>

namespace orvalis {
namespace {

/// The dialog hands a typed list of pages to CUPS, which then counts them in the whole document.
bool oServidorEscolheAsPaginas(const QPrinter& impressora) {
    constexpr int kOpcoesDoCups = 0xfe00;
    const QVariant opcoes = impressora.printEngine()->property(QPrintEngine::PrintEnginePropertyKey(kOpcoesDoCups));
    return opcoes.toStringList().contains("page-ranges");
}

/// QPrinter only notes the range, the order and, where the device makes none, the copies.
std::vector<int> paginasPedidas(const QPrinter& impressora, int total) {
    const bool todas = impressora.printRange() != QPrinter::PageRange || oServidorEscolheAsPaginas(impressora);
    std::vector<int> paginas;
    for (int pagina = 0; pagina < total; ++pagina) {
        if (todas || impressora.pageRanges().contains(pagina + 1))
            paginas.push_back(pagina);
    }
    if (impressora.pageOrder() == QPrinter::LastPageFirst && !oServidorEscolheAsPaginas(impressora))
        std::ranges::reverse(paginas);

    const size_t copias = impressora.supportsMultipleCopies() ? 1 : impressora.copyCount();
    std::vector<int> folhas;
    for (size_t i = 0; i < copias * paginas.size(); ++i)
        folhas.push_back(paginas[impressora.collateCopies() ? i % paginas.size() : i / copias]);
    return folhas;
}

Documento comoPedido(Documento documento, const QPrinter& impressora) {
    const std::vector<int> paginas = paginasPedidas(impressora, documento.paginas);
    if (paginas.empty())
        throw FalhaDeImpressao(FalhaDeImpressao::SemRegistros, "O documento não tem as páginas pedidas.");
    documento.paginas = static_cast<int>(paginas.size());
    documento.pagina = [paginas, original = documento.pagina](int i) { return original(paginas[i]); };
    return documento;
}

/// QPrinter overlooks a failed write, so it makes a draft, which is checked and then saved like any other file.
void imprimirEmArquivo(Contexto& ctx, const Documento& documento, QPrinter& impressora, const Andamento& andamento) {
    const QString caminho = impressora.outputFileName();
    recusarOProprioBanco(ctx, caminho);
    QTemporaryFile rascunho;
    if (rascunho.open()) {
        impressora.setOutputFileName(rascunho.fileName());
        desenhar(documento, impressora, andamento);
    }
    const QByteArray pdf = lerArquivo(rascunho.fileName());
    if (!pdf.right(16).contains("%%EOF"))
        throw Falha("Não foi possível gravar o arquivo " + caminho + '.');
    // It carries the book's data, and is its owner's alone like the book.
    gravarArquivo(caminho, pdf, Acesso::SoDoUsuario);
}

} // namespace

bool enviarAImpressora(Contexto& ctx, QWidget* dono, const Documento& documento, bool escolher) {
    // Without a printer QPrinter would quietly write a PDF somewhere; only its dialog may choose a file.
    const QPrinterInfo padrao = QPrinterInfo::defaultPrinter();
    if (padrao.isNull() && !escolher) {
        throw FalhaDeImpressao(FalhaDeImpressao::SemImpressora,
                               "É necessário existir uma impressora instalada no Windows");
    }
    QPrinter impressora(padrao, QPrinter::HighResolution);
    // The dialog makes a file name of it.
    impressora.setDocName(QString(documento.titulo).replace('/', '-'));
    impressora.setPageSize(QPageSize(documento.papel.tamanho));
    impressora.setPageOrientation(documento.papel.orientacao);
    impressora.setFullPage(true);
    impressora.setFromTo(1, documento.paginas);
    if (escolher && !ctx.dialogos->escolherImpressora(dono, impressora))
        return false;

    const Documento pedido = comoPedido(documento, impressora);
    Progresso progresso(ctx, kProgressoDaImpressao);
    if (impressora.outputFormat() == QPrinter::PdfFormat)
        imprimirEmArquivo(ctx, pedido, impressora, progresso.andamento());
    else
        desenhar(pedido, impressora, progresso.andamento());
    if (impressora.printerState() == QPrinter::Error)
        throw FalhaDeImpressao(FalhaDeImpressao::NoDispositivo, "A impressora recusou o documento.");
    return true;
}

} // namespace orvalis
