/*
 * Keeps one period report on screen and sends it to the printer or to a text or HTML file.
 * exibirPeriodo fetches the window under its name and hands the report to exibir, which stores a
 * copy in visao_ before filling the labels and the list. Printing and saving both read that copy
 * rather than the widgets, so exibir has to run before either button has anything to work on.
 */
#include "reports/janela_de_periodo.h"

#include "controls/controles.h"
#include "frame/impressao.h"
#include "frame/janela.h"
#include "frame/progresso.h"
#include "frame/salvar.h"
#include "reports/listas_sobrepostas.h"
#include "reports/saidas.h"

#include <QProgressBar>

namespace orvalis {
namespace {

// Puts the reason and the error number in front of the standard text, in that order and with no
// separator added between them.
Mensagem erroComOMotivo(const FalhaDeImpressao& falha) {
    Mensagem mensagem = erroDeImpressao();
    mensagem.texto.prepend(falha.motivo() + QString::number(falha.numeroDoErro()));
    return mensagem;
}

class JanelaDePeriodo : public Janela {
public:
    explicit JanelaDePeriodo(Contexto& ctx) : Janela(ctx, "Movimento", {{16200, 7476}}) {
        QPushButton* cmdimprimir = botaoImprimir("Imprimir Relatório");
        QPushButton* cmdtxt = botaoTxt();
        QPushButton* cmdhtml = botaoHtml();
        setLayout(comMargens(pilha({lblsubtitulo_, estica(listas_), lblpagarest_, barraDeProgresso(),
                                    fileira({cmdimprimir, cmdtxt, cmdhtml, kMola, botaoSair()})})));
        // exibir still sets its text, but a hidden label takes no room in the layout.
        lblsubtitulo_->hide();

        aoClicar(cmdimprimir, [this] { imprimirLista(); });
        aoClicar(cmdtxt, [this] {
            salvar(Formato::Texto, {"Salvar relatório em txt", "Arquivo de texto(*.txt)|*.txt"});
        });
        aoClicar(cmdhtml, [this] { salvar(Formato::Html, {"Salvar relatório em html", kFiltroHtml}); });
    }

    void exibir(const Relatorio& visao) {
        visao_ = visao;
        setWindowTitle(visao.legenda);
        lblsubtitulo_->setText(visao.subtitulo);
        lblpagarest_->setText(visao.totais);
        listas_->mostrar(visao);
        mostrar();
    }

private:
    void imprimirLista() {
        // The Progresso lives only while the job is being built, and is gone once the lambda
        // returns.
        const auto montar = [this] {
            Progresso progresso(ctx);
            return impressaoDoPeriodo(visao_, ctx.identidade(), progresso.andamento());
        };
        // After a successful print the last row is selected: with 12 rows that is index 11. The
        // test for an empty grid keeps the index from becoming -1.
        if (imprimirComMensagem(ctx, this, montar, erroComOMotivo) && !visao_.grade.vazia())
            listas_->visivel().selecionar(visao_.grade.numeroDeLinhas() - 1);
    }

    void salvar(Formato formato, const PedidoDeArquivo& pedido) {
        salvarArquivo(ctx, this, formato, pedido,
                      [this](Saida& saida) { escreverPeriodo(saida, visao_, ctx.identidade()); });
    }

    Relatorio visao_;
    QLabel* lblsubtitulo_ = rotulo({}, "lblsubtitulo");
    QLabel* lblpagarest_ = linhaDeTotais({}, "lblpagarest");
    ListasSobrepostas* listas_ = new ListasSobrepostas(TipoDeLista::Movimento);
};

} // namespace

void exibirPeriodo(Contexto& ctx, const Relatorio& visao) {
    ctx.janelas().obter<JanelaDePeriodo>("frmmovimento").exibir(visao);
}

} // namespace orvalis
