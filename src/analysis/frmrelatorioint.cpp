/*
 * Shows the integrated report in a window with two tabs, the list of rows and four summary boxes,
 * and lets the user print it or save it as text or HTML. The window keeps its own copy of the
 * report, and the print and save actions read that copy, so they must come after a report has been
 * shown. The function at the end finds the window by its name through the context and passes the
 * report to it.
 */
#include "analysis/relatorio_integrado.h"
#include "controls/controles.h"
#include "controls/larguras.h"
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

class JanelaDoIntegrado : public Janela {
public:
    explicit JanelaDoIntegrado(Contexto& ctx)
        : Janela(ctx, RelatorioIntegrado::kLegenda, {{15120, 10920}, Moldura::Maximizada}) {
        QPushButton* cmdimprimir = botaoImprimir("Imprimir Relatório");
        QPushButton* cmdtxt = botaoTxt();
        QPushButton* cmdhtml = botaoHtml();
        abas_->addTab(painel(comMargens(pilha({lstrelatorio_}))), "RELATÓRIO");
        abas_->addTab(rolagem(comMargens(montarResumos())), "ESTATÍSTICA");
        QLabel* LBLTIPO = titulo(RelatorioIntegrado::kTitulo, "LBLTIPO");
        // Larger than the other report titles, and underlined.
        QFont fonte = LBLTIPO->font();
        fonte.setPointSizeF(15.6);
        fonte.setUnderline(true);
        LBLTIPO->setFont(fonte);
        QLayout* barra = fileira({cmdimprimir, cmdtxt, cmdhtml, estica(LBLTIPO)});
        QVBoxLayout* tudo = pilha({estica(comMargens(pilha({barra, estica(abas_), barraDeProgresso()}))),
                                   nomeado(new xp::TarvikXpSB("  Relatório"), "TarvikXpSB1")});
        tudo->setSpacing(0);
        setLayout(tudo);

        aoClicar(cmdimprimir, [this] { imprimirRelatorio(); });
        // The capture binds to the context itself and not to the constructor's parameter, so the
        // handler may use it for as long as the context lives.
        aoClicar(cmdtxt, [this, &ctx] {
            salvarArquivo(ctx, this, Formato::Texto, {"Salvar relatório em txt", kFiltroTxt},
                          [&](Saida& saida) { relatorio_.salvarEmTexto(saida, ctx.identidade()); });
        });
        aoClicar(cmdhtml, [this, &ctx] {
            salvarArquivo(ctx, this, Formato::Html, {"Salvar relatório integrado em html", kFiltroHtml},
                          [&](Saida& saida) { relatorio_.salvarEmHtml(saida, ctx.identidade()); });
        });
    }

    void exibir(const RelatorioIntegrado& relatorio) {
        relatorio_ = relatorio;
        lstrelatorio_->mostrar(relatorio.grade);
        alargarSePreciso(*lstrelatorio_, RelatorioIntegrado::kValor);
        lstrelatorio_->scrollToTop();
        // Boxes and summaries pair up by index: payables, receivables, bank movements and then the
        // totals. Both arrays hold four, so a fifth summary would need a box and a caption too.
        for (size_t i = 0; i < resumos_.size(); ++i)
            resumos_[i]->setPlainText(relatorio.resumos[i]);
        abas_->setCurrentIndex(0);
        mostrar();
    }

private:
    QLayout* montarResumos() {
        constexpr const char* titulos[] = {"CONTAS A PAGAR - DÉBITOS", "CONTAS A RECEBER - CRÉDITOS",
                                           "MOVIMENTO BANCARIO", "DADOS FINANCEIROS"};
        std::vector<Item> itens;
        // Each round adds a caption and the box under it, so the captions must keep the order of
        // the boxes.
        for (size_t i = 0; i < resumos_.size(); ++i)
            itens.insert(itens.end(), {rotuloEmNegrito(QString::fromUtf8(titulos[i])), estica(resumos_[i])});
        return pilha(itens);
    }

    void imprimirRelatorio() {
        const bool impresso = imprimir(ctx, this, [this] {
            // Local to the callback, so the progress display lasts just while the pages are being
            // made and also goes away if that throws.
            Progresso progresso(ctx);
            return relatorio_.paginas(ctx.identidade(), progresso.andamento());
        });
        if (impresso)
            lstrelatorio_->selecionar(lstrelatorio_->numeroDeLinhas() - 1);
    }

    RelatorioIntegrado relatorio_;
    // These initialisers run before the constructor's body, which can therefore lay the controls
    // out straight away.
    QTabWidget* abas_ = nomeado(new QTabWidget, "XTab1");
    Lista* lstrelatorio_ = new Lista("lstrelatorio");
    std::array<QPlainTextEdit*, 4> resumos_{quadroDeTexto("txtpagar"), quadroDeTexto("txtreceber"),
                                            quadroDeTexto("txtbancario"), quadroDeTexto("txtfinanceiro")};
};

} // namespace

void exibirRelatorioIntegrado(Contexto& ctx, const RelatorioIntegrado& relatorio) {
    ctx.janelas().obter<JanelaDoIntegrado>("frmrelatorioint").exibir(relatorio);
}

} // namespace orvalis
