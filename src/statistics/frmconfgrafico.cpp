/*
 * Offers the filters for a chart in one window with four panels: one for each of three tables and
 * one that sets expenses against income. Each panel starts as a form description, is adapted by
 * paraGrafico and gets callbacks that draw the chart from its filter. The two opening functions at
 * the end choose the panel by its index, so the order in which the constructor adds them matters.
 */
#include "reports/painel_de_filtros.h"
#include "statistics/graficos_filtrados.h"
#include "statistics/statistics.h"
#include "store/contas.h"

namespace orvalis {
namespace {

/// It comes after the panels of the three tables.
constexpr int kPainelDeDespesasEReceitas = 3;

/// What sets the chart panels apart from those of the reports.
FormaDoPainel paraGrafico(FormaDoPainel forma, const QString& titulo) {
    // The form comes in by value, so the caller's stays untouched, and what is not set here, such
    // as the names of its controls, passes through as given.
    forma.titulo = titulo;
    forma.estatus = FormaDoPainel::Estatus::NenhumMarcado;
    forma.estatusComoTrecho = true;
    forma.textoDeVisualizar = "Visualizar gráfico na tela";
    forma.iconeDeVisualizar = "office-chart-bar";
    // Lines for other fields are done after their initial text. Description lines get the hint,
    // and only cbodescricaop among them a new initial text too.
    for (LinhaDeNome& linha : forma.linhas) {
        if (linha.campo != Campo::Descricao) {
            linha.inicial = "Combo1";
            continue;
        }
        linha.dicaDaCaixa = "Digite a descricão ou selecione um plano de conta para filtrar os dados ou deixe em "
                            "branco para verificar todos";
        if (linha.caixa == "cbodescricaop")
            linha.inicial = "Digite a descricão ou selecione plano de conta";
    }
    return forma;
}

// The only line of this form filters by account; the choices are read from the book when the
// window is built.
FormaDoPainel formaDeDespesasEReceitas(Banco& banco) {
    return {.nome = "picdesprec",
            .sufixo = "dr",
            .quadroDoEstatus = "Frame1",
            .linhas = {linhaDaOrigem("chkcontadr", "cbocontadr", nomesDasContas(banco), Digitacao::Trecho)},
            .botaoVisualizar = "cmdgradr",
            .botaoCancelar = "cmdcanceladr"};
}

class ConfGrafico : public JanelaDeFiltros {
public:
    explicit ConfGrafico(Contexto& ctx) : JanelaDeFiltros(ctx, "Configurar gráfico", {7104, 6000}) {
        montarPainel(Tabela::Pagar, "Gráfico de Contas a pagar - despesas");
        montarPainel(Tabela::Receber, "Gráfico de Contas a receber - receitas");
        montarPainel(Tabela::Bancario, "Gráfico de Movimentos bancário");
        montarDespesasEReceitas();
    }

private:
    void montarPainel(Tabela tabela, const QString& titulo) {
        PainelDeFiltros* painel = adicionar(paraGrafico(formaDoPainel(ctx.banco(), tabela, Digitacao::Trecho), titulo));
        // The window closes only when graficoFiltrado returns true; otherwise it stays open with
        // the filters as the user set them.
        painel->aoVisualizar([this, painel, tabela] {
            if (graficoFiltrado(ctx, this, painel->filtro(tabela)))
                close();
        });
    }

    void montarDespesasEReceitas() {
        PainelDeFiltros* painel =
            adicionar(paraGrafico(formaDeDespesasEReceitas(ctx.banco()), "Gráfico de despesas x receitas"));
        // One panel serves both sides of the comparison, its filter being taken as for Pagar.
        // Unlike the table panels, this one closes without asking for a result.
        const auto desenhar = [this, painel] {
            graficoDeDespesasContraReceitas(ctx, painel->filtro(Tabela::Pagar));
            close();
        };
        const auto semDatas = [this] {
            anunciarDespesasContraReceitas(ctx);
            // The dates are to be corrected here, so this window must not end up behind the chart.
            mostrar();
        };
        painel->aoVisualizar(desenhar, semDatas);
    }
};

void abrirNoPainel(Contexto& ctx, int painel) {
    ctx.janelas().obter<ConfGrafico>("frmconfgrafico").exibir(painel);
}

} // namespace

void abrirConfGrafico(Contexto& ctx, Tabela tabela) {
    // The table's number serves as the panel's index, so a change to the order of Tabela must be
    // matched by the montarPainel calls.
    abrirNoPainel(ctx, int(tabela));
}

void abrirGraficoDespesasReceitas(Contexto& ctx) {
    abrirNoPainel(ctx, kPainelDeDespesasEReceitas);
}

} // namespace orvalis
