/*
 * Asks for a period and an account, builds the statement and shows it in tabs, from where it can
 * be saved as HTML or printed. The request window closes only once the statement exists, then
 * moves it into the result window. That window keeps it, so the file and the paper repeat what was
 * shown without a new query.
 */
#include "bank/bank.h"
#include "bank/extrato.h"
#include "controls/campos.h"
#include "controls/controles.h"
#include "controls/lista.h"
#include "frame/impressao.h"
#include "frame/janela.h"
#include "frame/progresso.h"
#include "frame/salvar.h"
#include "store/contas.h"

#include <QProgressBar>
#include <QTabWidget>

namespace orvalis {
namespace {

// The margins indent the value under its caption and leave a gap before the next pair.
QLayout* legendado(const QString& legenda, QLabel* valor) {
    valor->setContentsMargins(16, 0, 0, 14);
    return pilha({rotuloEmNegrito(legenda), valor});
}

class JanelaDoExtrato : public Janela {
public:
    explicit JanelaDoExtrato(Contexto& ctx) : Janela(ctx, "Extrato bancário", {{15300, 7200}}) {
        QTabWidget* abas = nomeado(new QTabWidget, "XTab1");
        // Tabs, `listas_`, `totais_` and the sections of the statement share one order: payables,
        // receivables, movements. Changing it in one place puts rows or totals under the wrong
        // title.
        abas->addTab(listas_[0], "Despesas");
        abas->addTab(listas_[1], "Receitas");
        abas->addTab(listas_[2], "Movimento bancário");
        abas->addTab(painel(comMargens(
                         pilha({legendado("Período filtrado:", lblfiltro_), legendado("Total de despesas:", totais_[0]),
                                legendado("Total de receita:", totais_[1]),
                                legendado("Total de movimento bancário:", totais_[2]), kMola}))),
                     "Estatísticas");
        QPushButton* cmdimprimir = botaoImprimir("Imprimir Relatório");
        QPushButton* cmdhtml = botaoHtml();
        setLayout(
            comMargens(pilha({estica(abas), fileira({cmdimprimir, cmdhtml, barraDeProgresso(), kMola, botaoSair()})})));

        aoClicar(cmdimprimir, [this] { imprimirExtrato(); });
        aoClicar(cmdhtml, [this] { salvar(); });
    }

    // The statement is moved into the window first, and the widgets are filled from the stored
    // copy that saving and printing will use.
    void exibir(Extrato extrato) {
        extrato_ = std::move(extrato);
        setWindowTitle(extrato_.titulo);
        lblfiltro_->setText(extrato_.lblfiltro);
        // One index serves the three arrays, all of size three, so no bounds check is needed.
        for (size_t i = 0; i < listas_.size(); ++i) {
            listas_[i]->mostrar(extrato_.secoes[i].lista);
            totais_[i]->setText(extrato_.secoes[i].total);
        }
        mostrar();
    }

private:
    void salvar() {
        salvarArquivo(ctx, this, Formato::Html, {"Salvar relatório de extrato bancário html", kFiltroHtml},
                      [this](Saida& saida) { escreverExtrato(saida, extrato_, ctx.identidade()); });
    }

    void imprimirExtrato() {
        // Each list moves to its last row before printing; an empty one is given -1.
        for (Lista* lista : listas_)
            lista->selecionar(lista->numeroDeLinhas() - 1);
        imprimir(ctx, this, [this] {
            // A local of the lambda, so it exists for as long as the document is being built and
            // reporting to it.
            Progresso progresso(ctx);
            return documentoDoExtrato(extrato_, ctx.identidade(), progresso.andamento());
        });
    }

    Extrato extrato_;
    std::array<Lista*, 3> listas_{new Lista("lstpagar"), new Lista("lstreceber"), new Lista("lstmovimento")};
    std::array<QLabel*, 3> totais_{rotulo({}, "lbldespesa"), rotulo({}, "lblreceita"), rotulo({}, "lblmovimento")};
    QLabel* lblfiltro_ = rotulo({}, "lblfiltro");
};

// Collects the choices for a statement. The dates and the account are required, the check box is
// not.
class PedidoDeExtrato : public Janela {
public:
    explicit PedidoDeExtrato(Contexto& ctx) : Janela(ctx, "Extrato bancário", {{4800, 2900}}) {
        QPushButton* cmdvisualizar = botao("cmdvisualizar", "Visualizar Extrato", "document-preview");
        setLayout(comMargens(pilha({fileira({rotulado("Data inicial:", cbodata1_), rotulado("Data final:", cbodata2_)}),
                                    rotulado("Banco ou caixa:", cboorigem_), chkdestino_, kMola, cmdvisualizar})));
        ordemDeTabulacao({cbodata1_, cbodata2_, cboorigem_, chkdestino_, cmdvisualizar});
        aoClicar(cmdvisualizar, [this] { visualizar(); });
        // The names are read once, when the window is constructed.
        cboorigem_->definirItens(nomesDasContas(ctx.banco()));
    }

private:
    void visualizar() {
        const auto periodo = periodoDe(cbodata1_, cbodata2_);
        // An incomplete period and an empty account lead to the same message, and the window stays
        // open with what was filled in.
        if (!periodo || cboorigem_->texto().isEmpty())
            return avisar("Extrato", "Preencha todos os dados!");
        // Comes before close(), so an exception here leaves the request on the screen with its
        // choices.
        Extrato extrato = montarExtrato(ctx.banco(), cboorigem_->texto(), *periodo, chkdestino_->isChecked());
        close();
        ctx.janelas().obter<JanelaDoExtrato>("frmextrato").exibir(std::move(extrato));
    }

    CaixaDeData* cbodata1_ = new CaixaDeData("cbodata1", ctx.relogio);
    CaixaDeData* cbodata2_ = new CaixaDeData("cbodata2", ctx.relogio);
    CaixaDeEscolha* cboorigem_ = new CaixaDeEscolha("cboorigem");
    // When unchecked, only movements that leave the account are listed; when checked, those that
    // enter it are too.
    QCheckBox* chkdestino_ = marcador("chkdestino", "Incluír banco de destino no relatório");
};

} // namespace

void abrirExtrato(Contexto& ctx) {
    ctx.janelas().abrir<PedidoDeExtrato>("frmconfextrato");
}

} // namespace orvalis
