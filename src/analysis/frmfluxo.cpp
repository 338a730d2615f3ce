/*
 * Shows a forecast as two lists under tabs and prints it or saves it as HTML. exibirFluxo obtains
 * the window and calls exibir, which keeps the forecast in fluxo_ and fills the labels and lists;
 * the buttons work later from that stored forecast, so exibir has to come first. The side in
 * fluxo_ decides whether the print button takes one list or the joint form.
 */
#include "analysis/frmfluxo.h"

#include "analysis/saidas_do_fluxo.h"
#include "controls/controles.h"
#include "controls/lista.h"
#include "frame/impressao.h"
#include "frame/janela.h"
#include "frame/progresso.h"
#include "frame/salvar.h"
#include "statusbar/tarvikxpsb.h"

#include <QProgressBar>
#include <QTabWidget>

namespace orvalis {
namespace {

class FrmFluxo : public Janela {
public:
    explicit FrmFluxo(Contexto& ctx) : Janela(ctx, "Fluxo de caixa", {{17400, 9600}, Moldura::Maximizada}) {
        // The period heads the window, a size above the totals lines.
        QFont fonte = lbldata_->font();
        // The factor is 1.125, so a 10 point label becomes 11.25.
        fonte.setPointSizeF(fonte.pointSizeF() * 10.8 / 9.6);
        lbldata_->setFont(fonte);
        XTab_->addTab(lstpagar_, {});
        XTab_->addTab(lstreceber_, {});
        QPushButton* cmdimprimir = botaoImprimir("Imprimir Relatório");
        QPushButton* cmdhtml = botaoHtml();
        QPushButton* cmdInfo = botao("cmdInfo", "Informações", "documentinfo");
        QLayout* corpo = comMargens(pilha({lbldata_, estica(XTab_), lblest_, barraDeProgresso(),
                                           fileira({cmdimprimir, cmdhtml, cmdInfo, estica(lblest2_)})}));
        QVBoxLayout* tudo =
            pilha({estica(corpo), nomeado(new xp::TarvikXpSB("  FLUXO/PREVISÃO DE CAIXA"), "TarvikXpSB1")});
        tudo->setSpacing(0);
        setLayout(tudo);

        // fluxo_ is read at the click, so the print matches the forecast shown last.
        aoClicar(cmdimprimir, [this] { fluxo_.lado ? imprimirLista(lista(*fluxo_.lado)) : ImprimirG(); });
        aoClicar(cmdhtml, [this] { salvarHtml(); });
        aoClicar(cmdInfo, [this] {
            informar("Informações", QStringList{fluxo_.informacoes, fluxo_.totais, fluxo_.contagem}.join('\n'));
        });
    }

    void exibir(const Fluxo& fluxo) {
        // A member is needed because the caller's forecast is a local that ends before the buttons
        // are used.
        fluxo_ = fluxo;
        setWindowTitle(fluxo.titulo);
        lbldata_->setText(fluxo.periodo);
        lblest_->setText(fluxo.totais);
        lblest2_->setText(fluxo.contagem);
        // Both sides are set on every call, since a tab hidden for an earlier forecast may be
        // needed now.
        for (const Lado& lado : {kPagar, kReceber}) {
            const int aba = XTab_->indexOf(lista(lado));
            const bool emUso = fluxo.inclui(lado);
            XTab_->setTabText(aba, emUso ? tituloDasContas(lado) : QString());
            XTab_->setTabVisible(aba, emUso);
            XTab_->setTabEnabled(aba, emUso);
            // Widths that a print fitted to the earlier rows could cut these.
            lista(lado)->mostrar({});
            lista(lado)->mostrar(fluxo.grade(lado));
        }
        // Comes after the loop, because Qt can move the selection when the current tab is hidden
        // or disabled. A forecast without a side opens on payables.
        XTab_->setCurrentWidget(lista(fluxo.lado.value_or(kPagar)));
        mostrar();
    }

private:
    Lista* lista(const Lado& lado) const { return lado.escolher(lstpagar_, lstreceber_); }

    void salvarHtml() {
        const PedidoDeArquivo pedido{.titulo = "Salvar relatório de fluxo de caixa em html",
                                     .filtro = kFiltroHtml,
                                     .confirmarSubstituicao = false};
        // The file is written from fluxo_, not from the rows on screen.
        salvarArquivo(ctx, this, Formato::Html, pedido,
                      [this](Saida& saida) { escreverFluxo(saida, fluxo_, ctx.identidade()); });
    }

    void imprimirLista(Lista* lista) {
        // Fitted ahead of grade(), because that grid is what the print is built from.
        lista->ajustarColunas();
        Executar(ctx, this, impressaoDoFluxo(fluxo_, lista->grade(), ctx.identidade()), erroDeImpressao());
    }

    void ImprimirG() {
        imprimir(ctx, this, [this] {
            // Lives until the document has been composed, because the return value is built before
            // locals are destroyed.
            Progresso progresso(ctx);
            return impressaoDoFluxoGeral(fluxo_, ctx.identidade(), progresso.andamento());
        });
        // Leaves each list on its last row: index 11 of 12 rows, or -1 when the list is empty.
        for (Lista* impressa : {lstpagar_, lstreceber_})
            impressa->selecionar(impressa->numeroDeLinhas() - 1);
    }

    Fluxo fluxo_;
    QLabel* lbldata_ = linhaDeTotais({}, "lbldata");
    QTabWidget* XTab_ = nomeado(new QTabWidget, "XTab");
    Lista* lstpagar_ = new Lista("lstpagar");
    Lista* lstreceber_ = new Lista("lstreceber");
    QLabel* lblest_ = linhaDeTotais({}, "lblest");
    QLabel* lblest2_ = linhaDeTotais({}, "lblest2");
};

} // namespace

QWidget* exibirFluxo(Contexto& ctx, const Fluxo& fluxo) {
    auto& janela = ctx.janelas().obter<FrmFluxo>("frmfluxo");
    janela.exibir(fluxo);
    return &janela;
}

} // namespace orvalis
