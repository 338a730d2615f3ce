/*
 * Saves data to a file the user picks and offers to open it afterwards. salvarArquivo asks for the
 * path, refuses the database itself and hands over to gravar, which lets the caller's function
 * write through a Saida while the window's progress bar follows.
 */
#include "widgets/salvar.h"

#include "platform/arquivo.h"
#include "platform/lancador.h"
#include "widgets/controles.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QScopeGuard>

namespace orvalis {
namespace {

constexpr const char* kNomeDaBarra = "barraprogresso";

void gravar(Contexto& ctx, QWidget* dono, const QString& caminho, Formato formato,
            const std::function<void(Saida&)>& escrever) {
    // Found by the object name that barraDeProgresso gives; without an owner or such a bar, the
    // file is written with no progress shown.
    QProgressBar* barra = dono ? dono->window()->findChild<QProgressBar*>(kNomeDaBarra) : nullptr;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Also runs when writing throws, so neither the cursor nor the bar is left behind.
    const auto restaurar = qScopeGuard([barra] {
        QApplication::restoreOverrideCursor();
        if (barra)
            barra->hide();
    });

    QElapsedTimer relogio;
    relogio.start();
    const auto andamento = [&](qint64 feito, qint64 total) {
        // A hidden bar waits for the configured delay; once shown, it moves at most every 80 ms.
        if (!barra || relogio.elapsed() < (barra->isHidden() ? ctx.esperaDoProgresso.count() : 80))
            return;
        barra->setValue(static_cast<int>(100 * feito / total));
        barra->show();
        // Repaints without taking clicks or keys, which could otherwise start another command
        // halfway through the file.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        relogio.restart();
    };
    gravarArquivo(caminho, [&](QIODevice& arquivo) {
        Saida saida(arquivo, formato, andamento);
        escrever(saida);
        saida.concluir();
    });
}

} // namespace

QProgressBar* barraDeProgresso() {
    QProgressBar* barra = nomeado(new QProgressBar, kNomeDaBarra);
    barra->hide();
    return barra;
}

void recusarOProprioBanco(Contexto& ctx, const QString& caminho) {
    // Compares the files rather than the spelling of their paths.
    if (QFileInfo(caminho) == QFileInfo(ctx.conexao.caminho()))
        throw Falha("O arquivo escolhido é o próprio banco de dados.");
}

void salvarArquivo(Contexto& ctx, QWidget* dono, Formato formato, const PedidoDeArquivo& pedido,
                   const std::function<void(Saida&)>& escrever) {
    ctx.tentar(dono, [&] {
        const QString caminho = ctx.dialogos->arquivoParaSalvar(dono, pedido);
        if (caminho.isEmpty())
            return;
        // Has to come before gravar, which would write over the open database.
        recusarOProprioBanco(ctx, caminho);
        gravar(ctx, dono, caminho, formato, escrever);
        if (ctx.dialogos->perguntar(dono, "Visualizar",
                                    "Os dados foram salvos com sucesso para arquivo, deseja abrir o arquivo agora?"))
            AbrirArquivo(caminho);
    });
}

} // namespace orvalis
