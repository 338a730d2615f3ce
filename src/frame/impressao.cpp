/*
 * Carries a document from its builder to a printer, to a numbered PDF file or to the preview
 * window. The printing entry points run the builder inside tentarImprimir, so a failure while
 * building is caught in the same place as one while printing. Sending writes a PDF when
 * ctx.pastas.impressao is set and uses the system printer otherwise, then tells the dialogs that
 * the document was printed. Printer failures travel as FalhaDeImpressao, from which a report's box
 * is chosen.
 */
#include "frame/impressao.h"

#include "frame/impressora_do_sistema.h"
#include "frame/progresso.h"
#include "frame/visualizador.h"
#include "platform/arquivo.h"
#include "platform/motivos.h"

#include <QDir>
#include <QPdfWriter>

namespace orvalis {
namespace {

constexpr char kNaoImprimiu[] =
    "Ocorreu um erro ao tentar imprimir, verifique se a impressora está ligada e conectada ao computador";

void gravarPdf(Contexto& ctx, const Documento& documento) {
    QDir().mkpath(ctx.pastas.impressao);
    QString caminho;
    // The empty path forces the first pass, and the number grows until a name is free, so an
    // earlier print keeps its file: with 0001.pdf and 0002.pdf present, the result is 0003.pdf.
    for (int numero = 1; caminho.isEmpty() || QFile::exists(caminho); ++numero)
        caminho = ctx.pastas.impressao + QString("/%1.pdf").arg(numero, 4, 10, QChar('0'));
    Progresso progresso(ctx, kProgressoDaImpressao);
    // It carries the book's data, and is its owner's alone like the book.
    gravarArquivo(
        caminho,
        [&](QIODevice& arquivo) {
            QPdfWriter pdf(&arquivo);
            pdf.setTitle(documento.titulo);
            desenhar(documento, pdf, progresso.andamento());
        },
        Acesso::SoDoUsuario);
}

void enviar(Contexto& ctx, QWidget* dono, const Documento& documento, bool escolher) {
    if (!ctx.pastas.impressao.isEmpty()) {
        try {
            gravarPdf(ctx, documento);
        } catch (const Cancelado&) {
            // A cancel goes on as it is, so tentarImprimir shows no printer message for it.
            throw;
        } catch (const FalhaDoSistema& falha) {
            // The system's error number goes along, because mensagemDoRelatorio words its box from
            // it.
            throw FalhaDeImpressao(FalhaDeImpressao::NoDispositivo, falha.motivo(), falha.erro);
        } catch (const Falha& falha) {
            throw FalhaDeImpressao(FalhaDeImpressao::NoDispositivo, falha.motivo());
        }
    } else if (!enviarAImpressora(ctx, dono, documento, escolher)) {
        // A cancelled dialog is a plain return, not a failure: no box appears and impresso is not
        // called.
        return;
    }
    ctx.dialogos->impresso(documento);
}

/// Failures of the print get their own message; any other, such as a failed query, gets the usual one.
bool tentarImprimir(Contexto& ctx, QWidget* dono, const std::function<void()>& acao,
                    const std::function<Mensagem(const FalhaDeImpressao&)>& mensagem) {
    return ctx.tentar(dono, [&] {
        try {
            acao();
        } catch (const FalhaDeImpressao& falha) {
            ctx.dialogos->mostrar(dono, mensagem(falha));
            // The failure still has to reach ctx.tentar, but as one whose box has been shown.
            throw FalhaRelatada(falha.motivo());
        }
    });
}

Mensagem mensagemDoRelatorio(const FalhaDeImpressao& falha, const std::optional<Mensagem>& aoFalhar) {
    // A missing printer or a choice of pages that matches none is explained by its own reason,
    // even when the caller supplied aoFalhar.
    if (falha.numero != FalhaDeImpressao::NoDispositivo)
        return {"Impressão", falha.motivo(), Icone::Informacao};
    if (aoFalhar)
        return *aoFalhar;
    // Such as a full disk: no printer is to blame, and the reason is the system's.
    if (falha.erroDoSistema != 0) {
        QString motivo = motivoDoSistema(falha.erroDoSistema);
        motivo[0] = motivo[0].toUpper();
        return {"Impressão", "Erro não previsto:" + QString::number(falha.erroDoSistema) + '\n' + motivo, Icone::Erro};
    }
    return {"Erro", kNaoImprimiu + QString(". Erro número: %1").arg(falha.numero), Icone::Erro};
}

} // namespace

Mensagem erroDeImpressao() {
    return {"Erro", kNaoImprimiu, Icone::Erro};
}

bool imprimir(Contexto& ctx, QWidget* dono, const std::function<Documento()>& montar, const Mensagem& aoFalhar) {
    return imprimirComMensagem(ctx, dono, montar, [&](const FalhaDeImpressao&) { return aoFalhar; });
}

bool imprimirComMensagem(Contexto& ctx, QWidget* dono, const std::function<Documento()>& montar,
                         const std::function<Mensagem(const FalhaDeImpressao&)>& aoFalhar) {
    const auto acao = [&] { enviar(ctx, dono, montar(), false); };
    return tentarImprimir(ctx, dono, acao, aoFalhar);
}

bool emitir(Contexto& ctx, QWidget* dono, bool visualizar, const std::function<Documento()>& montar,
            const std::optional<Mensagem>& aoFalhar) {
    const auto acao = [&] {
        const Documento documento = montar();
        if (!visualizar)
            return enviar(ctx, dono, documento, true);
        auto& visualizador = ctx.janelas().obter<Visualizador>("frmvisualizar");
        // aoFalhar goes along because the user may print from the preview after this call has
        // returned.
        visualizador.exibir(documento, aoFalhar);
        // An outer job's progress window stays on top, and would cover the pages.
        ctx.janelas().esconderProgresso();
        visualizador.mostrar();
    };
    return tentarImprimir(ctx, dono, acao,
                          [&](const FalhaDeImpressao& falha) { return mensagemDoRelatorio(falha, aoFalhar); });
}

bool Executar(Contexto& ctx, QWidget* dono, const ListaImpressa& lista, const std::optional<Mensagem>& aoFalhar) {
    const auto montar = [&] {
        // The progress lasts only for the paging: it is gone before emitir opens the preview or
        // the printer dialog.
        Progresso progresso(ctx);
        return paginar(lista, ctx.relogio.agora(), progresso.andamento());
    };
    return emitir(ctx, dono, lista.visualizar, montar, aoFalhar);
}

} // namespace orvalis
