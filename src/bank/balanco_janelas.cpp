/*
 * Asks for a period or a day, computes the balances and shows them in a window that can save and
 * print them. A selector checks its dates, runs the calculation, closes itself and hands the
 * result over by move. The balance window keeps that result, so saving and printing use what is on
 * the screen and do not query the bank again.
 */
#include "bank/balanco.h"
#include "bank/bank.h"
#include "controls/campos.h"
#include "controls/controles.h"
#include "controls/lista.h"
#include "frame/impressao.h"
#include "frame/janela.h"
#include "frame/progresso.h"
#include "frame/salvar.h"

#include <QProgressBar>

namespace orvalis {
namespace {

class JanelaDoBalanco : public Janela {
public:
    explicit JanelaDoBalanco(Contexto& ctx) : Janela(ctx, Balanco::kTitulo, {{14100, 7800}}) {
        QPushButton* cmdimprimir = botaoImprimir("Imprimir Estatísticas");
        QPushButton* cmdhtml = botaoHtml();
        QPushButton* cmdtxt = botaoTxt();
        QLayout* esquerda = pilha({linhaDeTotais("Bancos / Caixas", {}), estica(lstcaixabanco_),
                                   linhaDeTotais("Resumo", {}), estica(txtresucaixa_)});
        QLayout* direita = pilha({linhaDeTotais("Estatísticas", {}), estica(txtest_), barraDeProgresso(), cmdimprimir,
                                  cmdhtml, cmdtxt, botaoSair("&Sair")});
        setLayout(comMargens(fileira({estica(esquerda, 2), estica(direita)})));

        aoClicar(cmdimprimir, [this] { imprimirBalanco(); });
        aoClicar(cmdhtml, [this] { salvar(Formato::Html, {"Salvar estatísticas em html", kFiltroHtml}); });
        aoClicar(cmdtxt, [this] { salvar(Formato::Texto, {"Salvar estatística em txt", kFiltroTxt}); });
    }

    // The balance is stored before the widgets are filled, because saving and printing read
    // `balanco_` later, long after this call has returned.
    void exibir(Balanco balanco) {
        balanco_ = std::move(balanco);
        lstcaixabanco_->mostrar(balanco_.lstcaixabanco);
        txtresucaixa_->setPlainText(balanco_.txtresucaixa);
        txtest_->setPlainText(balanco_.txtest);
        mostrar();
        selecionarUltima();
    }

private:
    // Rows count from zero: four rows select row 3, and an empty list passes -1.
    void selecionarUltima() { lstcaixabanco_->selecionar(lstcaixabanco_->numeroDeLinhas() - 1); }

    void salvar(Formato formato, const PedidoDeArquivo& pedido) {
        salvarArquivo(ctx, this, formato, pedido,
                      [this](Saida& saida) { escreverBalanco(saida, balanco_, ctx.identidade()); });
    }

    void imprimirBalanco() {
        selecionarUltima();
        imprimir(ctx, this, [this] { return documentoDoBalanco(balanco_, ctx.identidade()); });
    }

    Balanco balanco_;
    // These widgets are created before the constructor body runs, which places them in the
    // layouts. setLayout then makes the window their parent, and the parent deletes them.
    Lista* lstcaixabanco_ = new Lista("lstcaixabanco");
    QPlainTextEdit* txtresucaixa_ = quadroDeTexto("txtresucaixa");
    QPlainTextEdit* txtest_ = quadroDeTexto("txtest");
};

/// A small window that asks for dates and gives way to the balances.
class Seletor : public Janela {
public:
    using Janela::Janela;

protected:
    // Derived constructors call this from their body, when their own date boxes already exist. The
    // base constructor would run too early for `cbodata2_`. The click handler reaches the virtual
    // `visualizar` only later, on a complete object.
    void montar(Item campos, const QString& textoDoBotao) {
        QPushButton* cmdvisualizar = botao("cmdvisualizar", textoDoBotao, "view-statistics");
        setLayout(comMargens(pilha({campos, kMola, cmdvisualizar})));
        cbodata1_->setFocus();
        aoClicar(cmdvisualizar, [this] { visualizar(); });
    }

    // `Datas` is deduced from both the function and the argument, so `geral` accepts only a
    // Periodo and `nodia` only a QDate. A function pointer carries no default arguments, which is
    // why the progress is passed explicitly.
    template <class Datas>
    void exibir(Balanco (*calcular)(Banco&, Datas, const Andamento&), Datas datas) {
        // Calculating before close() leaves the selector open, with its dates, if the calculation
        // throws. The temporary Progresso lives until the end of this statement, so it covers the
        // whole calculation.
        Balanco balanco = calcular(ctx.banco(), datas, Progresso(ctx, kProgressoDosSaldos).andamento());
        close();
        ctx.janelas().obter<JanelaDoBalanco>("frmestbanco").exibir(std::move(balanco));
    }

    // The start date in the period selector, but the final date in the day selector.
    CaixaDeData* cbodata1_ = new CaixaDeData("cbodata1", ctx.relogio);

private:
    virtual void visualizar() = 0;
};

class SeletorDePeriodo : public Seletor {
public:
    explicit SeletorDePeriodo(Contexto& ctx) : Seletor(ctx, "Selecionar data", {{4800, 1700}}) {
        montar(fileira({rotulado("Data inicial:", cbodata1_), rotulado("Data final:", cbodata2_)}),
               "Visualizar estatística");
    }

private:
    void visualizar() override {
        // Without a period nothing is calculated, and the window stays open for another try.
        if (const auto periodo = periodoDe(cbodata1_, cbodata2_))
            exibir(geral, *periodo);
        else
            avisar("Data", "Selecione a data inicial e a data final!");
    }

    CaixaDeData* cbodata2_ = new CaixaDeData("cbodata2", ctx.relogio);
};

class SeletorDeDia : public Seletor {
public:
    explicit SeletorDeDia(Contexto& ctx) : Seletor(ctx, "Selecione o dia final", {{4200, 1700}}) {
        montar(rotulado("Data final:", cbodata1_), "Visualizar saldo");
    }

private:
    void visualizar() override {
        if (const auto dia = cbodata1_->data())
            exibir(nodia, *dia);
        else
            avisar("Data", "Selecione a data final!");
    }
};

} // namespace

void abrirSaldosDoPeriodo(Contexto& ctx) {
    ctx.janelas().abrir<SeletorDePeriodo>("frmdatabanco");
}

void abrirSaldosNoDia(Contexto& ctx) {
    ctx.janelas().abrir<SeletorDeDia>("frmsaldodia");
}

} // namespace orvalis
