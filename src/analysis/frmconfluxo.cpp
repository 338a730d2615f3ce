/*
 * Asks for a period, a bank and a status, has preverFluxo turn them into a forecast and passes it
 * to exibirFluxo. Both entry points open the same window and then set lado_, which must be in
 * place before the user clicks Visualizar: a Lado asks for one side, an empty optional for both. A
 * forecast without a side goes through CarregarGeral, which tolerates an empty half, while an
 * empty single side stops in visualizar.
 */
#include "analysis/analysis.h"
#include "analysis/frmfluxo.h"
#include "controls/campos.h"
#include "controls/controles.h"
#include "frame/janela.h"
#include "store/contas.h"

namespace orvalis {
namespace {

// Split in two so that the general flow can put the side's name between the halves; a single side
// uses the first alone for payables and both for receivables.
const QString kSemResultados = QStringLiteral("A pesquisa não retornou resultados");
const QString kVerifique = QStringLiteral(
    ", verifique se os dados informados estão corretos e se existem cadastros entre as datas informadas!");

void emNegrito(QWidget* campo) {
    QFont negrito = campo->font();
    negrito.setBold(true);
    campo->setFont(negrito);
}

class FrmConFluxo : public Janela {
public:
    explicit FrmConFluxo(Contexto& ctx) : Janela(ctx, "Configuração - Fluxo de caixa", {{5076, 3900}}) {
        QPushButton* cmdnatela = botao("cmdnatela", "Visualizar", "document-preview");
        QLayout* campos = pilha({rotulado("Data inicial:", cbodata1_), rotulado("Data final:", cbodata2_),
                                 rotulado("Selecione o Banco:", cbobanco_), rotulado("Exibir contas:", cboestatus_),
                                 kMola, cmdnatela});
        setLayout(pilha({painel(comMargens(campos), "picprincipal")}));
        // The prompts and the dates stand out from the two lists.
        for (QLabel* legenda : findChildren<QLabel*>())
            emNegrito(legenda);
        for (QWidget* data : {cbodata1_, cbodata2_})
            emNegrito(data);
        ordemDeTabulacao({cbodata1_, cbodata2_, cbobanco_, cboestatus_, cmdnatela});
        aoClicar(cmdnatela, [this] { visualizar(); });

        cbodata1_->definirData(ctx.hoje());
        // Opened on 1 March, the period runs to 1 April.
        cbodata2_->definirData(ctx.hoje().addDays(31));
        cbobanco_->recomecarCom(QStringList{kTodosOsBancosDoFluxo} + nomesDasContas(ctx.banco()));
    }

    void definirLado(const std::optional<Lado>& lado) { lado_ = lado; }

private:
    void visualizar() {
        const std::optional<Periodo> periodo = periodoDe(cbodata1_, cbodata2_);
        if (!periodo)
            return avisar("info", "As datas devem ser preenchidas!");
        const Fluxo fluxo = preverFluxo(ctx, {lado_, *periodo, cbobanco_->texto(), cboestatus_->texto()});
        // The path follows the side recorded in the forecast, not lado_.
        if (!fluxo.lado)
            return CarregarGeral(fluxo);
        // Returning here keeps this window open, so the choices can be changed and tried again.
        if (fluxo.grade(*fluxo.lado).vazia())
            return informar("Info", fluxo.lado->escolher<QString>(kSemResultados, kSemResultados + kVerifique));
        exibirFluxo(ctx, fluxo);
        close();
    }

    /// An empty side is only remarked on: the other one and the balance are still worth seeing.
    void CarregarGeral(const Fluxo& fluxo) {
        if (fluxo.pagar.vazia())
            informar("Info", kSemResultados + " em contas a pagar" + kVerifique);
        QWidget* frmfluxo = exibirFluxo(ctx, fluxo);
        close();
        // This window is already closed, so the message belongs to the flow window. ctx is a
        // member still read after close(), which must therefore not destroy this object at once.
        if (fluxo.receber.vazia())
            ctx.dialogos->informar(frmfluxo, "Info", kSemResultados + " em contas a receber" + kVerifique);
    }

    std::optional<Lado> lado_;
    CaixaDeData* cbodata1_ = new CaixaDeData("cbodata1", ctx.relogio);
    CaixaDeData* cbodata2_ = new CaixaDeData("cbodata2", ctx.relogio);
    CaixaDeEscolha* cbobanco_ = new CaixaDeEscolha("cbobanco");
    CaixaDeEscolha* cboestatus_ = new CaixaDeEscolha("cboestatus", estatusDoFluxo());
};

} // namespace

void abrirFluxoGeral(Contexto& ctx) {
    ctx.janelas().abrir<FrmConFluxo>("frmconfluxo").definirLado({});
}

void abrirFluxo(Contexto& ctx, const Lado& lado) {
    ctx.janelas().abrir<FrmConFluxo>("frmconfluxo").definirLado(lado);
}

} // namespace orvalis
