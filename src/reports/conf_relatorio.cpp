/*
 * Builds the window in which a filtered report is set up, with one panel for each of three tables.
 * A panel joins the common filters, adapted by formaDoRelatorio, with a widget for the order of
 * the rows. When the user asks for the report, the filter is read from the panel, the order is
 * added from the widget, and the two go on together as one Filtro.
 */
#include "reports/painel_de_filtros.h"
#include "reports/relatorio_filtrado.h"
#include "reports/reports.h"

#include <QButtonGroup>

namespace orvalis {
namespace {

// One radio button of "Organizar dados por" and the field by which it sorts.
struct OpcaoDeOrdem {
    /// Without the panel's suffix.
    QString nome;
    QString texto;
    Campo campo;
};

// The first entry is the one that starts out checked, so "Data (padrão)" has to stay in front in
// both lists.
std::vector<OpcaoDeOrdem> opcoesDeOrdem(Tabela tabela) {
    const OpcaoDeOrdem data{"optdata", "Data (padrão)", Campo::Data};
    const OpcaoDeOrdem origem{"optorigem", "Conta origem", Campo::Origem};
    const OpcaoDeOrdem valor{"optvalor", "Valor", Campo::Valor};
    const OpcaoDeOrdem estatus{"optestatus", "Estatus", Campo::Estatus};
    if (tabela == Tabela::Bancario) {
        const OpcaoDeOrdem movimento{"optmovimento", "Tipo de movimento", Campo::Movimento};
        return {data, movimento, origem, {"optdestino", "Conta destino", Campo::Destino}, estatus, valor};
    }
    // The side is looked up after the bank movements have returned, as only the two kinds of
    // accounts have supplier or client wording.
    const Lado& lado = ladoDe(tabela);
    return {data,
            {"optdescricao", "Descrição", Campo::Descricao},
            {"optdocumento", "Documento", Campo::Documento},
            {"optvencimento", "Vencimento", Campo::Vencimento},
            {lado.escolher("optfornecedor", "optcliente"), lado.escolher("Fornecedor", "Cliente"), Campo::Parte},
            origem,
            valor,
            estatus};
}

/// The frames "Organizar dados por" and "Na ordem".
class EscolhaDaOrdem : public QWidget {
public:
    EscolhaDaOrdem(Tabela tabela, const QString& sufixo) : optasc_(opcao("optasc" + sufixo, "Crescente", true)) {
        std::vector<Item> opcoes;
        for (const auto& [nome, texto, campo] : opcoesDeOrdem(tabela)) {
            // `opcoes` is empty only in the first round, which checks the first button and no
            // other.
            QRadioButton* botao = opcao(nome + sufixo, texto, opcoes.empty());
            // The id in the group is the field itself, and ordem() casts it back. The buttons for
            // the direction stay out of this group, so that choosing a field does not clear them.
            campos_->addButton(botao, int(campo));
            opcoes.push_back(botao);
        }
        setLayout(pilha({grupo("Organizar dados por", pilha(opcoes)),
                         grupo("Na ordem", pilha({optasc_, opcao("optdesc" + sufixo, "Decrescente")})), kMola}));
        setMinimumWidth(pixels(2775));
    }

    Ordem ordem() const {
        // checkedId() would be -1 with nothing checked, but the group is exclusive and starts with
        // a checked button, so there is a field to return.
        return {Campo(campos_->checkedId()), optasc_->isChecked() ? Sentido::Crescente : Sentido::Decrescente};
    }

private:
    QButtonGroup* campos_ = new QButtonGroup(this);
    QRadioButton* optasc_;
};

// Starts from the general shape of the panel and replaces what differs in this window. For bank
// movements the option names are fixed and the due date is switched off; for accounts the names
// end in the panel's suffix.
FormaDoPainel formaDoRelatorio(Banco& banco, Tabela tabela) {
    FormaDoPainel forma = formaDoPainel(banco, tabela, Digitacao::Padrao);
    if (tabela == Tabela::Bancario) {
        forma.titulo = "Relatório de Movimentos bancário";
        forma.opcaoDeCadastro = "optdatacadm";
        forma.opcaoDeVencimento = "optvencm";
        forma.temVencimento = false;
    } else {
        forma.titulo = ladoDe(tabela).escolher("Relatório de Contas a pagar", "Relatório de Contas a receber");
        forma.opcaoDeCadastro = "optdatacad" + forma.sufixo;
        forma.opcaoDeVencimento = "optvenccad" + forma.sufixo;
    }
    return forma;
}

class ConfRelatorio : public JanelaDeFiltros {
public:
    explicit ConfRelatorio(Contexto& ctx) : JanelaDeFiltros(ctx, "Configurar relatório", {8700, 6768}) {
        setWindowFlag(Qt::WindowMinimizeButtonHint);
        // All three panels are built with the window, whichever table it is opened for.
        for (const Tabela tabela : {Tabela::Pagar, Tabela::Receber, Tabela::Bancario})
            montarPainel(tabela);
    }

private:
    void montarPainel(Tabela tabela) {
        const FormaDoPainel forma = formaDoRelatorio(ctx.banco(), tabela);
        auto* escolha = new EscolhaDaOrdem(tabela, forma.sufixo);
        PainelDeFiltros* painel = adicionar(forma, escolha);
        // The lambda runs long after this method has returned, so it copies the table and the
        // pointers. The choices are read when it runs, not when the panel is built.
        painel->aoVisualizar([this, tabela, escolha, painel] {
            Filtro filtro = painel->filtro(tabela);
            // The order comes from the widget beside the filters, so it has to be set before the
            // filter is handed on.
            filtro.ordem = escolha->ordem();
            gerarRelatorioFiltrado(ctx, painel, filtro, textosDoFiltrado(tabela));
        });
    }
};

} // namespace

void abrirConfRelatorio(Contexto& ctx, Tabela tabela) {
    ctx.janelas().obter<ConfRelatorio>("frmconfrelatorio").exibir(int(tabela));
}

} // namespace orvalis
