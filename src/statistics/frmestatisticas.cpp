/*
 * Shows caption and value pairs in a window, above the path and size of the local database file.
 * The free function obtains the window by a fixed name, replaces its title and figures through
 * exibir, and returns it so that a caller can put a message in front of it. The path and size are
 * read in the constructor, so exibir leaves them as they were.
 */
#include "statistics/frmestatisticas.h"

#include "controls/controles.h"
#include "frame/janela.h"
#include "platform/tamanho.h"
#include "statistics/painel_de_figuras.h"

namespace orvalis {
namespace {

class JanelaDeEstatisticas : public Janela {
public:
    explicit JanelaDeEstatisticas(Contexto& ctx) : Janela(ctx, "Estatisticas", {{7800, 4800}}) {
        setWindowFlag(Qt::WindowMinimizeButtonHint);
        // The local file, also while the connection is to one on the network.
        const QString banco = ctx.pastas.bancoLocal();
        QLabel* lblbdtamanho = rotulo(tamanhoEmMegaBytes(banco).value_or("XXXXXXXXXX Bytes"), "lblbdtamanho");
        QPushButton* cmdcancelar = botaoSair("OK", "cmdcancelar");
        cmdcancelar->setIcon(icone("dialog-ok-apply"));
        cmdcancelar->setMinimumWidth(pixels(1335));
        setLayout(comMargens(
            pilha({figuras_, divisoria(), rotuloEmNegrito("Local do banco de dados:"), paragrafo(banco, "lblbdlocal"),
                   fileira({rotuloEmNegrito("Tamanho do banco de dados:"), kMola, lblbdtamanho}), kMola,
                   fileira({kMola, cmdcancelar, kMola})})));
    }

    void exibir(const QString& legenda, const Figuras& figuras) {
        setWindowTitle(legenda);
        figuras_->exibir(figuras);
        mostrar();
    }

private:
    // Created before the constructor's body runs, which lets the layout there take it in.
    PainelDeFiguras* figuras_ = new PainelDeFiguras(Qt::Horizontal);
};

} // namespace

QWidget* mostrarEstatisticas(Contexto& ctx, const QString& legenda, const Figuras& figuras) {
    auto& janela = ctx.janelas().obter<JanelaDeEstatisticas>("frmestatisticas");
    janela.exibir(legenda, figuras);
    return &janela;
}

} // namespace orvalis
