/*
 * Carries one save from the file dialog to the offer to open the result, inside a single
 * ctx.tentar. An empty path ends it quietly, and the database's own path throws Falha before
 * anything is written. The final question is reached only when gravar threw nothing.
 */
#include "frame/salvar.h"

#include "frame/progresso.h"
#include "platform/arquivo.h"
#include "platform/lancador.h"

#include <QApplication>
#include <QScopeGuard>

namespace orvalis {
namespace {

void gravar(Contexto& ctx, Painel* dono, const QString& caminho, Formato formato,
            const std::function<void(Saida&)>& escrever) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restaurar = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    Progresso progresso(ctx, dono ? dono->barra() : nullptr);
    gravarArquivo(caminho, [&](QIODevice& arquivo) {
        Saida saida(arquivo, formato, progresso.andamento());
        escrever(saida);
        // Has to come while arquivo is still open; an exception from escrever skips it.
        saida.concluir();
    });
}

} // namespace

void recusarOProprioBanco(Contexto& ctx, const QString& caminho) {
    // QFileInfo compares existing files by canonical path, so a relative spelling of the
    // database's path is caught too.
    if (QFileInfo(caminho) == QFileInfo(ctx.conexao.caminho()))
        throw Falha("O arquivo escolhido é o próprio banco de dados.");
}

void salvarArquivo(Contexto& ctx, Painel* dono, Formato formato, const PedidoDeArquivo& pedido,
                   const std::function<void(Saida&)>& escrever) {
    ctx.tentar(dono, [&] {
        const QString caminho = ctx.dialogos->arquivoParaSalvar(dono, pedido);
        if (caminho.isEmpty())
            return;
        recusarOProprioBanco(ctx, caminho);
        gravar(ctx, dono, caminho, formato, escrever);
        if (ctx.dialogos->perguntar(dono, "Visualizar",
                                    "Os dados foram salvos com sucesso para arquivo, deseja abrir o arquivo agora?"))
            AbrirArquivo(caminho);
    });
}

} // namespace orvalis
