/*
 * Checks a monthly goal for expenses or income and lets the result be printed or saved. metadesp
 * and metarec open the same window for one side; preparar brings up that side's panel and resets
 * its inputs. The VERIFICAR button sends the chosen year and month, with the typed value, to
 * verificarMeta and shows the answer through exibir. Each panel keeps its own side, inputs and
 * result.
 */
#include "analysis/analysis.h"
#include "analysis/meta.h"
#include "analysis/painel_de_resumo.h"
#include "controls/campos.h"

#include <QGridLayout>
#include <QStackedLayout>

namespace orvalis {
namespace {

class PainelDaMeta : public PainelDeResumo {
public:
    PainelDaMeta(Contexto& ctx, const Lado& lado)
        : PainelDeResumo(ctx), lado_(lado), mes_(nome("cboano"), nome("cbomes")),
          txtvalor_(new CaixaDeValor(nome("txtvalor"), "R$ ")) {
        setObjectName(nome("pic"));
        QGroupBox* escolhas = grupo("Projeção / metas", montarEscolhas());
        QPlainTextEdit* txtresultado = quadroDeTexto(nome("txtresultado"));
        // A little larger than the fields above it, as the one figure the window is for.
        QFont fonte = txtresultado->font();
        fonte.setPointSizeF(fonte.pointSizeF() * 10.8 / 9.6);
        txtresultado->setFont(fonte);
        QLayout* resultado = novaSecao(linhaDeTotais("Projeção / Meta", {}), kAmarelo, txtresultado);
        setLayout(comMargens(pilha({escolhas, estica(resultado), montarBotoes()})));
        // Comes last, when the result box has been built.
        exibir(metaEmBranco(lado));
    }

    // Run on each opening, so that the inputs start from the current month and a zero goal. The
    // text keeps the R$ prefix given to the box.
    void voltarParaHoje() {
        mes_.voltarPara(ctx.hoje());
        txtvalor_->setText("R$ 00,00");
        mes_.cboano->setFocus();
    }

private:
    QString nome(const QString& prefixo) const { return prefixo + lado_.escolher("desp", "rec"); }

    QLayout* montarEscolhas() {
        QPushButton* cmdverificar = botao(nome("cmd"), "VERIFICAR", "dialog-ok-apply");
        // A push button is fixed in height by default; Preferred lets it fill the two rows it
        // spans in the grid.
        cmdverificar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        aoClicar(cmdverificar, [this] {
            // No result may stay beside a goal or a month that this check could not read.
            exibir(metaEmBranco(lado_));
            exibir(verificarMeta(ctx.banco(), lado_, mes_.escolhido(), txtvalor_->valor()));
        });

        auto* grade = new QGridLayout;
        grade->addWidget(rotulo("Selecione o ano:"), 0, 0);
        // Spare width is shared 2 to 3, so 500 pixels would give the year 200 and the month 300.
        grade->addLayout(fileira({estica(mes_.cboano, 2), rotulo("Mês:"), estica(mes_.cbomes, 3)}), 0, 1);
        grade->addWidget(rotulo("Valor da projeção:"), 1, 0);
        grade->addWidget(txtvalor_, 1, 1);
        grade->addWidget(cmdverificar, 0, 2, 2, 1);
        grade->setColumnStretch(1, 1);
        return grade;
    }

    QLayout* montarBotoes() {
        QPushButton* cmdimprimir = botaoImprimir("Imprimir Projeção", lado_.escolher("cmdImprimir", "cmdimprimirrec"));
        QPushButton* cmdtxt = botaoTxt(lado_.escolher("cmdtxt", "cmdtxtrec"));
        QPushButton* cmdhtml = botaoHtml(lado_.escolher("cmdhtml", "cmdhtmlrec"));
        const QString titulo =
            lado_.escolher("Salvar projeções e metas de despesas", "Salvar projeções e metas de receitas");
        // The format and the ending of the title are paired by hand, so a change to one needs the
        // other.
        return fileira({imprimirCom(cmdimprimir), salvarCom(cmdtxt, Formato::Texto, titulo + " em txt"),
                        salvarCom(cmdhtml, Formato::Html, titulo + " em html")});
    }

    // Has to precede mes_ and txtvalor_, whose control names are built from it by nome().
    Lado lado_;
    EscolhaDePeriodo mes_;
    CaixaDeValor* txtvalor_;
};

class FrmProjecao : public Janela {
public:
    explicit FrmProjecao(Contexto& ctx)
        : Janela(ctx, "Projeções e Metas", {{7548, 6000}}), paineis_(new QStackedLayout(this)),
          picdesp_(new PainelDaMeta(ctx, kPagar)), picrec_(new PainelDaMeta(ctx, kReceber)) {
        paineis_->addWidget(picdesp_);
        paineis_->addWidget(picrec_);
    }

    void preparar(const Lado& lado) {
        PainelDaMeta* painel = lado.escolher(picdesp_, picrec_);
        // Made current first, because voltarParaHoje gives the focus to a control of this panel,
        // and a hidden widget cannot take it at once.
        paineis_->setCurrentWidget(painel);
        painel->voltarParaHoje();
        setWindowTitle(lado.escolher("Projeções e Metas - Despesas", "Projeções e Metas - Receitas"));
    }

private:
    QStackedLayout* paineis_;
    PainelDaMeta* picdesp_;
    PainelDaMeta* picrec_;
};

} // namespace

void metadesp(Contexto& ctx) {
    ctx.janelas().abrir<FrmProjecao>("frmprojecao").preparar(kPagar);
}

void metarec(Contexto& ctx) {
    ctx.janelas().abrir<FrmProjecao>("frmprojecao").preparar(kReceber);
}

} // namespace orvalis
