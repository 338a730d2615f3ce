/*
 * Shows a table of names with their totals and a summary line, and prints it or saves it as text
 * or HTML. The window keeps a copy of the statistic that exibir was last given. Both outputs start
 * from that copy but take the grid from the list control, so they carry the widths seen on screen.
 */
#include "statistics/frmestforncli.h"

#include "controls/controles.h"
#include "controls/lista.h"
#include "frame/impressao.h"
#include "frame/janela.h"
#include "frame/salvar.h"
#include "statistics/saidas_por_nome.h"

#include <QProgressBar>
#include <algorithm>

namespace orvalis {
namespace {

/// Columns grow for large figures, but only as far as all five still fit on paper.
constexpr double kMaioresLarguras[] = {700, 3340, 2400, 2400, 2400};

class JanelaPorNome : public Janela {
public:
    explicit JanelaPorNome(Contexto& ctx) : Janela(ctx, "Estatísticas de clientes/fornecedoress", {{11850, 6984}}) {
        QPushButton* cmdImprimir = botaoImprimir("Imprimir Estatísticas", "cmdImprimir");
        QPushButton* cmdtxt = botaoTxt();
        QPushButton* cmdhtml = botaoHtml();
        setLayout(comMargens(pilha({estica(lista_), lblgeral_, barraDeProgresso(),
                                    fileira({cmdImprimir, cmdtxt, cmdhtml, kMola, botaoSair()})})));

        // Captures the context itself, not the parameter, so the lambda holds after the
        // constructor returns for as long as the context lives. The statistic is read at the
        // click.
        aoClicar(cmdImprimir, [this, &ctx] { Executar(ctx, this, estatisticaImpressa(mostrada(), ctx.identidade())); });
        aoClicar(cmdtxt, [this] {
            salvar(Formato::Texto, {"Salvar estatísticas em txt", "Arquivos de texto (*.txt)|*.txt"});
        });
        aoClicar(cmdhtml, [this] {
            salvar(Formato::Html, {"Salvar estatísticas em html", "Arquivos HTML (*.html)|*.html"});
        });
    }

    void exibir(EstatisticaPorNome estatistica) {
        estatistica_ = std::move(estatistica);
        setWindowTitle(estatistica_.legenda);
        lblgeral_->setText(estatistica_.resumo);
        lista_->setObjectName(estatistica_.lista.nome);
        lista_->mostrar(estatistica_.grade);
        alargarColunas();
        mostrar();
    }

private:
    // Fits the columns, then keeps each width between the one its grid came with and its cap. A
    // fitted width of 5000 in the second column becomes 3340; one below the grid's own width rises
    // to it. The caps have five entries, so a grid may have no more columns than that, and
    // std::clamp needs each starting width to be no greater than its cap.
    void alargarColunas() {
        lista_->ajustarColunas();
        for (int i = 0; i < estatistica_.grade.numeroDeColunas(); ++i) {
            const double ajustada = lista_->grade().colunas[i].largura;
            lista_->definirLargura(i, std::clamp(ajustada, estatistica_.grade.colunas[i].largura, kMaioresLarguras[i]));
        }
    }

    /// With the column widths as they are now.
    EstatisticaPorNome mostrada() const {
        EstatisticaPorNome mostrada = estatistica_;
        mostrada.grade = lista_->grade();
        return mostrada;
    }

    void salvar(Formato formato, const PedidoDeArquivo& pedido) {
        salvarArquivo(ctx, this, formato, pedido,
                      [this](Saida& saida) { escreverEstatistica(saida, mostrada(), ctx.identidade()); });
    }

    EstatisticaPorNome estatistica_{};
    Lista* lista_ = new Lista({});
    QLabel* lblgeral_ = linhaDeTotais({}, "lblgeral");
};

} // namespace

void mostrarEstatisticaPorNome(Contexto& ctx, EstatisticaPorNome estatistica) {
    ctx.janelas().obter<JanelaPorNome>("frmestforncli").exibir(std::move(estatistica));
}

} // namespace orvalis
