// The entries due this month, and those due today.
#include "controls/controles.h"
#include "controls/lista.h"
#include "frame/janela.h"
#include "reports/grades.h"
#include "reports/reports.h"
#include "store/registros.h"

#include <QTabWidget>

namespace orvalis {
namespace {

// One window for payables and receivables: its texts start empty and are filled in by exibir.
class JanelaDeVencimentos : public Janela {
public:
    // The labels and lists already exist when this body runs, because the member initialisers
    // below come before it.
    explicit JanelaDeVencimentos(Contexto& ctx) : Janela(ctx, "Vencimentos do mês", {{17200, 7380}}) {
        QTabWidget* abas = nomeado(new QTabWidget, "XTab1");
        abas->addTab(painel(comMargens(pilha({lblmes_, estica(lstmes_)}))), "Vencimento do mes");
        abas->addTab(painel(comMargens(pilha({lbldia_, estica(lstdia_)}))), "Vencimento do dia");
        setLayout(comMargens(pilha({abas})));
    }

    // Replaces both captions, the window title and both grids on each call, so nothing of the side
    // shown before remains. Both lists go back to the top before the window is shown.
    void exibir(const Lado& lado, Registros doMes, Registros doDia) {
        lblmes_->setText(lado.escolher("Vencimento do mês - Contas a pagar", "Vencimento do mês - Contas a receber"));
        lbldia_->setText(lado.escolher("Vencimento do dia - Contas a pagar", "Vencimento do dia - Contas a receber"));
        setWindowTitle(lblmes_->text());
        lstmes_->mostrar(gradeDosVencimentos(std::move(doMes)));
        lstdia_->mostrar(gradeDosVencimentos(std::move(doDia)));
        lstmes_->scrollToTop();
        lstdia_->scrollToTop();
        mostrar();
    }

private:
    QLabel* lblmes_ = titulo({}, "lblmes");
    QLabel* lbldia_ = titulo({}, "lbldia");
    Lista* lstmes_ = new Lista("lstmes");
    Lista* lstdia_ = new Lista("lstdia");
};

// Today is read once, so the month and the day always agree.
void exibirVencimentos(Contexto& ctx, const Lado& lado) {
    const QDate hoje = ctx.hoje();
    Registros doMes = consultar(ctx.banco(), Filtro(lado.tabela).entre(Periodo::mes(hoje), Campo::Vencimento));
    // Today lies within its own month, so the day's rows are picked from those already read,
    // without a second query. On 15 May the query brings what is due in May, and this keeps what
    // is due on the 15th. It has to come before doMes is moved below.
    Registros doDia = doMes.onde([dia = Dia::de(hoje)](const Registro& r) { return r.vencimento() == dia; });
    ctx.janelas().obter<JanelaDeVencimentos>("frmvencimento").exibir(lado, std::move(doMes), std::move(doDia));
}

} // namespace

void vencmespagar(Contexto& ctx) {
    exibirVencimentos(ctx, kPagar);
}

void vencmesreceber(Contexto& ctx) {
    exibirVencimentos(ctx, kReceber);
}

} // namespace orvalis
