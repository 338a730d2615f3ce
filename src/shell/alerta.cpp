/*
 * Finds the accounts due today and warns about them in two separate steps. The first reads
 * payables and receivables into grades, and the second opens a window on those grades if there is
 * something to show. Since the window works from grades already read, opening it runs no further
 * query.
 */
#include "shell/alerta.h"

#include "controls/controles.h"
#include "controls/lista.h"
#include "frame/janela.h"
#include "output/colunas.h"
#include "store/registros.h"

#include <QTabWidget>

namespace orvalis {
namespace {

// Filters by due date alone, so the status is shown as a column and excludes nothing. Both sides
// share the columns; the heading of the other party is what changes, "Fornecedor" for payables and
// "Cliente" for receivables.
Grade vencendoHoje(Contexto& ctx, const Lado& lado) {
    return Grade::de(consultar(ctx.banco(), Filtro(lado.tabela).entre(Periodo::dia(ctx.hoje()), Campo::Vencimento)),
                     Colunas{{"ID", 750, celula(Campo::Codigo)},
                             {"Data", 1250, celula(Campo::Data)},
                             {"Descrição / Plano de conta", 2700, celula(Campo::Descricao)},
                             {"Documento", 1350, celula(Campo::Documento)},
                             {lado.escolher("Fornecedor", "Cliente"), 2400, celula(Campo::Parte)},
                             {"Vencimento", 1300, celula(Campo::Vencimento)},
                             colunaDeValor("Valor", 1600),
                             {"Estatus", 1150, celula(Campo::Estatus)},
                             {"Conta Origem", 1700, celula(Campo::Origem)},
                             {"Informações", 1500, celula(Campo::Informacoes)}});
}

class Alerta : public Janela {
public:
    // Each list receives its grade when it is made, so the window shows the state at the time of
    // reading.
    Alerta(Contexto& ctx, const Grade& pagar, const Grade& receber)
        : Janela(ctx, "Alerta sobre vencimento de contas", {.twips = {16900, 5400}, .SempreVisivel = true}) {
        QLabel* aviso = paragrafo("Existem contas que estão vencendo hoje, verifique abaixo para saber quais contas, "
                                  "para desativar este aviso va ate o menu exibir e desmarque a opção alertas de "
                                  "vencimentos de contas");
        aviso->setAlignment(Qt::AlignCenter);
        aviso->setMinimumWidth(pixels(9600));
        QTabWidget* xtab = nomeado(new QTabWidget, "xtab");
        xtab->addTab(new Lista("lstpagar", pagar), "Contas a pagar");
        xtab->addTab(new Lista("lstreceber", receber), "Contas a receber");
        setLayout(
            comMargens(pilha({fileira({kMola, figura("appointment-reminder", 32), aviso, kMola}), estica(xtab)})));
    }
};

} // namespace

Vencimentos lerVencimentos(Contexto& ctx) {
    return {vencendoHoje(ctx, kPagar), vencendoHoje(ctx, kReceber)};
}

// One side with rows is enough: with no payables and 2 receivables the window opens with both
// tabs, the first one empty.
void VerificarVencimentos(Contexto& ctx, const Vencimentos& vencimentos) {
    if (!vencimentos.pagar.vazia() || !vencimentos.receber.vazia())
        ctx.janelas().abrir<Alerta>("frmalerta", vencimentos.pagar, vencimentos.receber);
}

} // namespace orvalis
