/*
 * Shows a chart beside its figures and, on request, copies it to the clipboard and prints it.
 * exibir keeps a copy of the chart data and builds the chart on screen from it. The clipboard
 * image and the printed page are drawn from that same data, not grabbed from the view.
 */
#include "statistics/frmgrafico.h"

#include "controls/controles.h"
#include "frame/impressao.h"
#include "frame/janela.h"
#include "statistics/desenho_do_grafico.h"
#include "statistics/grafico_impresso.h"
#include "statistics/painel_de_figuras.h"

#include <QChartView>
#include <QClipboard>
#include <QGuiApplication>

namespace orvalis {
namespace {

class JanelaDoGrafico : public Janela {
public:
    explicit JanelaDoGrafico(Contexto& ctx) : Janela(ctx, "Gráfico", {{12600, 7575}}) {
        setWindowFlag(Qt::WindowMinimizeButtonHint);
        mgrafico_->setRenderHint(QPainter::Antialiasing);
        mgrafico_->setFrameShape(QFrame::NoFrame);
        mgrafico_->setFocusPolicy(Qt::NoFocus);
        // Wide enough for every table's captions, so that the chart keeps its size from one to the next.
        figuras_->setMinimumWidth(pixels(4100));
        QPushButton* cmdimprimir = botaoImprimir("Imprimir Gráfico");
        aoClicar(cmdimprimir, [this] { imprimirGrafico(); });
        setLayout(comMargens(fileira({estica(mgrafico_), pilha({linhaDeTotais("Estatísticas", "Label1"), figuras_,
                                                                kMola, divisoria(), cmdimprimir, botaoSair()})})));
    }

    void exibir(const QString& legenda, const Grafico& grafico) {
        setWindowTitle(legenda);
        grafico_ = grafico;
        figuras_->exibir(grafico.figuras);
        // The view gives up its old chart without deleting it.
        const std::unique_ptr<QChart> anterior(mgrafico_->chart());
        // The view owns the chart released to it. The former one, on the first call the empty
        // chart that QChartView makes for itself, is deleted at the end of this function, once the
        // view no longer holds it.
        mgrafico_->setChart(montarGrafico(grafico).release());
        mostrar();
    }

private:
    // Printing also replaces what the clipboard held. The page is built when the lambda runs, from
    // the data and title that the window has then.
    void imprimirGrafico() {
        QGuiApplication::clipboard()->setImage(imagemDoGrafico(grafico_));
        imprimir(ctx, this, [this] { return graficoImpresso(grafico_, windowTitle(), ctx.identidade()); });
    }

    Grafico grafico_{};
    QChartView* mgrafico_ = nomeado(new QChartView, "mgrafico");
    PainelDeFiguras* figuras_ = new PainelDeFiguras(Qt::Vertical);
};

} // namespace

QWidget* mostrarGrafico(Contexto& ctx, const QString& legenda, const Grafico& grafico) {
    auto& janela = ctx.janelas().obter<JanelaDoGrafico>(kJanelaDoGrafico);
    janela.exibir(legenda, grafico);
    return &janela;
}

} // namespace orvalis
