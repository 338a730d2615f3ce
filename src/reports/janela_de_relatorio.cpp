/*
 * Shows a finished report in a maximized window, from which it is printed or saved as text or
 * HTML. exibir stores the report in relatorio_ and fills the widgets; both outputs then go through
 * naTela, which puts the grid of the visible list in place of the stored one. The window is
 * fetched by name and reused, so exibir also has to undo what the previous report left behind.
 */
#include "reports/janela_de_relatorio.h"

#include "controls/controles.h"
#include "frame/impressao.h"
#include "frame/janela.h"
#include "frame/salvar.h"
#include "reports/listas_sobrepostas.h"
#include "reports/saidas.h"
#include "statusbar/tarvikxpsb.h"

#include <QGridLayout>
#include <QProgressBar>

namespace orvalis {
namespace {

class JanelaDeRelatorio : public Janela {
public:
    explicit JanelaDeRelatorio(Contexto& ctx) : Janela(ctx, "Relatório", {{17400, 9600}, Moldura::Maximizada}) {
        QPushButton* cmdimprimir = botaoImprimir("Imprimir Relatório");
        QPushButton* cmdtxt = botaoTxt();
        QPushButton* cmdhtml = botaoHtml();
        QLayout* corpo = comMargens(pilha({fileira({cmdimprimir, cmdtxt, cmdhtml, estica(LBLTIPO_)}), lblsubtitulo_,
                                           estica(listas_), sobOsTotais(barraDeProgresso())}));
        // The status bar stays outside the margins given to corpo, and without spacing it sits
        // directly under it, edge to edge.
        QVBoxLayout* tudo = pilha({estica(corpo), nomeado(new xp::TarvikXpSB("  Relatório"), "TarvikXpSB1")});
        tudo->setSpacing(0);
        setLayout(tudo);
        lblsubtitulo_->hide();

        aoClicar(cmdimprimir, [this] { imprimirLista(); });
        aoClicar(cmdtxt, [this] { salvar(Formato::Texto, {"Salvar relatório em txt", kFiltroTxt}); });
        aoClicar(cmdhtml, [this] { salvar(Formato::Html, {"Salvar relatório em html", kFiltroHtml}); });
    }

    void exibir(const Relatorio& relatorio) {
        // Widths fitted to the rows that are going would cut the new ones.
        if (relatorio_.ajustarColunas)
            listas_->visivel().mostrar({});
        // Replaced only after the test above, which needs the flag of the outgoing report while
        // its list is still the visible one.
        relatorio_ = relatorio;
        setWindowTitle(relatorio.legenda);
        LBLTIPO_->setText(relatorio.tipo);
        lblsubtitulo_->setText(relatorio.subtitulo);
        lblgeral_->setText(relatorio.totais);
        listas_->mostrar(relatorio);
        // The fitting has to follow mostrar, which brings the right list to the front and gives it
        // the rows to be measured.
        if (relatorio.ajustarColunas)
            ajusteinicial();
        mostrar();
    }

private:
    /// While a file is written, its progress covers the totals line.
    QLayout* sobOsTotais(QProgressBar* barra) {
        // With its height hint ignored, the bar adds nothing to the cell that it shares with the
        // totals label, so the label alone sets the height of the line.
        barra->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
        auto* lugar = new QGridLayout;
        lugar->setContentsMargins({});
        lugar->addWidget(lblgeral_, 0, 0);
        lugar->addWidget(barra, 0, 0);
        return lugar;
    }

    void ajusteinicial() { listas_->visivel().ajustarColunas(); }

    /// With the column widths that the user sees.
    Relatorio naTela() const {
        // Works on a copy, so relatorio_ keeps the grid it was given.
        Relatorio relatorio = relatorio_;
        relatorio.grade = listas_->visivel().grade();
        return relatorio;
    }

    void imprimirLista() { Executar(ctx, this, impressaoDoRelatorio(naTela(), ctx.identidade())); }

    void salvar(Formato formato, const PedidoDeArquivo& pedido) {
        // naTela is called inside the writer, so the grid is read when the file is written and not
        // when the button is clicked.
        salvarArquivo(ctx, this, formato, pedido,
                      [this](Saida& saida) { escreverRelatorio(saida, naTela(), ctx.identidade()); });
    }

    Relatorio relatorio_;
    QLabel* LBLTIPO_ = titulo({}, "LBLTIPO");
    QLabel* lblsubtitulo_ = rotulo({}, "lblsubtitulo");
    QLabel* lblgeral_ = linhaDeTotais({}, "lblgeral");
    ListasSobrepostas* listas_ = new ListasSobrepostas(TipoDeLista::Fornecedores);
};

} // namespace

// The caller can use the returned window as the parent of a message, as retfornecedor does.
QWidget* exibirRelatorio(Contexto& ctx, const Relatorio& relatorio) {
    auto& janela = ctx.janelas().obter<JanelaDeRelatorio>("frmrelatorio");
    janela.exibir(relatorio);
    return &janela;
}

} // namespace orvalis
