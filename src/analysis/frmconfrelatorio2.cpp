/*
 * Lets the user pick a cost or profit centre and produces its filtered report. One window holds a
 * panel for each side: the constructor builds both from formaDosCentros, and abrir later fills the
 * centre list of one and brings it up. A panel's view button leads to gerar, which checks the
 * choice and hands the panel's filter and the side's texts to gerarRelatorioFiltrado.
 */
#include "analysis/analysis.h"
#include "reports/painel_de_filtros.h"
#include "reports/relatorio_filtrado.h"
#include "store/centros.h"

namespace orvalis {
namespace {

FormaDoPainel formaDosCentros(const Lado& lado) {
    // Gives optdatac and optvencc for costs, optdatal and optvencl for profits.
    const QString sufixo = lado.escolher("c", "l");
    return {.nome = lado.escolher("piccentrocusto", "piccentrolucro"),
            .titulo = lado.escolher("Relatório de Centro de custo", "Relatório de Centro de lucro"),
            .sufixo = sufixo,
            .opcaoDeCadastro = "optdata" + sufixo,
            .opcaoDeVencimento = "optvenc" + sufixo,
            .rotuloDasDatas = "Selecione a data:",
            .faltamDatas = "As datas que deseja filtrar devem ser definidas!",
            .estatus = FormaDoPainel::Estatus::SemLinha,
            .linhas = {{.campo = Campo::Descricao,
                        .texto = lado.escolher("Selecione o centro de custo:", "Selecione o centro de lucro:"),
                        .caixa = lado.escolher("cbocentrocusto", "cbocentrolucro")}},
            .botaoVisualizar = lado.escolher("cmdcentrocusto", "cmdcentrolucro"),
            .textoDeVisualizar = "Visualizar relatório na tela",
            .botaoCancelar = lado.escolher("cmdcancela1", "cmdcancela2")};
}

TextosDoFiltrado textosDosCentros(const Lado& lado) {
    return {lado.escolher("CENTRO DE CUSTO", "CENTRO DE LUCRO"),
            {lado.escolher("Total de despesas: R$ ", "Total de receitas: R$ "), " - Total pago: R$ "},
            "A pesquisa não retornou resultados!"};
}

class ConfRelatorioDeCentros : public JanelaDeFiltros {
public:
    explicit ConfRelatorioDeCentros(Contexto& ctx) : JanelaDeFiltros(ctx, {}, {6132, 4200}) {
        setWindowFlag(Qt::WindowMinimizeButtonHint);
        // The order matters, because paineis_ is indexed by int(lado.tabela): the values for
        // payables and receivables must be 0 and 1. The callback copies lado, since the loop's
        // list is gone when the button is clicked.
        for (const Lado& lado : {kPagar, kReceber})
            paineis_.emplace_back(adicionar(formaDosCentros(lado)))->aoVisualizar([this, lado] { gerar(lado); });
    }

    void abrir(const Lado& lado, const QStringList& centros) {
        setWindowTitle(lado.escolher("Relatório de centro de custo", "Relatório de centro de lucro"));
        paineis_[int(lado.tabela)]->listar(Campo::Descricao, centros);
        exibir(int(lado.tabela));
    }

private:
    void gerar(const Lado& lado) {
        PainelDeFiltros* painel = paineis_[int(lado.tabela)];
        // Dereferencing nome() relies on the Campo::Descricao row that formaDosCentros declares. A
        // choice that aparar leaves empty counts as none.
        if (aparar(*painel->nome(Campo::Descricao)).isEmpty())
            return avisar(kProduto, lado.escolher("O centro de custo deve ser selecionado!",
                                                  "O centro de lucro deve ser selecionado!"));
        gerarRelatorioFiltrado(ctx, painel, painel->filtro(lado.tabela), textosDosCentros(lado));
    }

    std::vector<PainelDeFiltros*> paineis_;
};

} // namespace

void abrirRelatorioDeCentros(Contexto& ctx, const Lado& lado) {
    // Read at each opening, so that centres added since the last one are listed.
    const QStringList centros = nomesDosCentros(ctx.banco(), lado);
    ctx.janelas().obter<ConfRelatorioDeCentros>("frmconfrelatorio2").abrir(lado, centros);
}

} // namespace orvalis
