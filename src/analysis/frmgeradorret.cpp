/*
 * Gathers the choices for a report that joins payables, receivables and bank movements. Three
 * functions describe the tabs as data, AbaDoGerador builds the controls from such a description,
 * and GeradorDeRelatorios holds the tabs. On the view button gerar walks the tabs in order, skips
 * those not ticked and turns the others into SelecaoIntegrada values, from which one report is
 * made. A ticked tab that filters by date without a usable period stops the whole run.
 */
#include "analysis/analysis.h"
#include "analysis/lista_de_nomes.h"
#include "analysis/relatorio_integrado.h"
#include "controls/campos.h"

#include <QTabWidget>

namespace orvalis {
namespace {

// Filled by position in the three functions below. Most fields are const char*, so two swapped
// texts would still compile. The pointers refer to string literals, so copies of the struct stay
// valid.
struct FormaDaAba {
    Tabela tabela;
    const char* aba;
    const char* texto;
    /// The names of two controls, and the ending of most others.
    const char *marcador, *quadroDoEstatus, *sufixo;
    std::vector<ListaDeNomes::Forma> listas;
};

FormaDaAba abaDeDespesas() {
    return {Tabela::Pagar,
            "Contas a pagar - Despesas",
            "Filtrar dados por contas a pagar - despesas",
            "chkpagar",
            "frameestatusr",
            "p",
            {{Campo::Parte, "Filtrar dados por fornecedores:", "chkfornecedor", "lstfornecedor", "cmdfornecedor",
              "lstlimparforn", "Adicionado fornecedor a lista", "Adicionando um novo fornecedor a lista"},
             {Campo::Origem, "Filtrar dados por conta origem", "chkorigemp", "lstorigemp", "cmdorigemp",
              "cmdlimpaorigemp", "Adicionado conta origem a lista", "Adicionando uma nova conta origem a lista"},
             {Campo::Descricao, "Filtrar dados pelos centros de custos", "chkcusto", "lstcusto", "cmdcusto",
              "cmdlimpacusto", "Adicionado centro de custo", "Adicionando um novo centro de custo a lista"}}};
}

FormaDaAba abaDeReceitas() {
    return {Tabela::Receber,
            "Contas a receber - receitas",
            "Filtrar dados por contas a receber - receitas",
            "chkreceber",
            "Frame3",
            "r",
            {{Campo::Parte, "Filtrar dados por clientes:", "chkcliente", "lstcliente", "cmdcliente", "cmdlimpacliente",
              "Adicionado cliente a lista", "Adicionando um novo cliente a lista"},
             {Campo::Origem, "Filtrar dados por conta origem:", "chkorigemr", "lstorigemr", "cmdorigemr",
              "cmdlimparorigemr", "Adicionado conta origem a lista", "Adicionando uma nova conta origem a lista"},
             {Campo::Descricao, "Filtrar dados pelos centros de lucros:", "chklucros", "lstlucros", "cmdlucros",
              "cmdlimparlucros", "Adicionado centro de lucro a lista", "Adicionando um novo centro de lucro a lista"}}};
}

// Bank movements are filtered by destination instead of by party and have no centres, so this tab
// has two lists rather than three.
FormaDaAba abaDeBancarios() {
    return {Tabela::Bancario,
            "Movimento bancário",
            "Filtrar dados por movimento bancário",
            "chkbancario",
            "frameestatusb",
            "b",
            {{Campo::Destino, "Filtrar dados por conta destino", "chkdestinob", "lstdestino", "cmddestino",
              "cmdlimpardestino", "Adicionado conta destino a lista", "Adicionando uma nova conta destino a lista"},
             {Campo::Origem, "Filtrar dados por conta origem", "chkorigemb", "lstorigemb", "cmdorigemb",
              "cmdlimparorigemb", "Adicionado conta origem a lista", "Adicionando uma nova origem destino a lista"}}};
}

/// The choices for one table.
class AbaDoGerador : public Painel {
public:
    AbaDoGerador(Contexto& ctx, const FormaDaAba& forma)
        : Painel(ctx), tabela_(forma.tabela), sufixo_(QString::fromUtf8(forma.sufixo)),
          chktabela_(marcador(QString::fromUtf8(forma.marcador), QString::fromUtf8(forma.texto))) {
        QFont negrito = chktabela_->font();
        negrito.setBold(true);
        chktabela_->setFont(negrito);
        std::vector<Item> itens{
            chktabela_, divisoria(),
            fileira({estica(montarDatas()), montarEstatus(QString::fromUtf8(forma.quadroDoEstatus))})};
        for (const ListaDeNomes::Forma& lista : forma.listas)
            itens.push_back(estica(listas_.emplace_back(new ListaDeNomes(ctx, tabela_, lista))));
        setLayout(comMargens(pilha(itens)));
    }

    bool incluida() const { return chktabela_->isChecked(); }
    // Blank dates matter only while the date filter is ticked.
    bool faltamDatas() const { return chkdata_->isChecked() && !periodoDe(cbodata1_, cbodata2_); }

    // Sets just what the user narrowed and leaves the rest of SelecaoIntegrada at its defaults.
    // With the date box ticked for 1 to 31 March, and the due date option and Apenas Pendente
    // chosen, it carries that period, Campo::Vencimento and kPendente.
    SelecaoIntegrada selecao() const {
        SelecaoIntegrada selecao{tabela_};
        if (chkdata_->isChecked())
            selecao.periodo = periodoDe(cbodata1_, cbodata2_);
        // Null on the bank tab, which has no choice of date field.
        if (optvenc_ && optvenc_->isChecked())
            selecao.campoDoPeriodo = Campo::Vencimento;
        // The concluded option needs no field of its own: it is what remains when neither of the
        // other two is checked.
        if (!opttudo_->isChecked())
            selecao.estatus = optpendente_->isChecked() ? kPendente : kConcluido;
        for (const ListaDeNomes* lista : listas_)
            selecao.nomes[lista->campo()] = lista->nomes();
        return selecao;
    }

private:
    QWidget* montarDatas() {
        habilitarCom(chkdata_, {cbodata1_, cbodata2_});
        std::vector<Item> itens{chkdata_};
        // The registration option starts checked and is not stored, because an unchecked optvenc_
        // already means it.
        if (tabela_ != Tabela::Bancario) {
            optvenc_ = opcao("optvenc" + sufixo_, "Baseado em vencimento");
            itens.push_back(
                fileira({opcao("optdata" + sufixo_, "Baseado em data de cadastro", true), optvenc_, kMola}));
        }
        itens.push_back(rotulado("Mostrar apenas dados entre:", fileira({cbodata1_, rotulo("e"), cbodata2_, kMola})));
        itens.push_back(kMola);
        // The panel also separates these radio buttons from the status ones: in Qt, radio buttons
        // with the same parent exclude each other.
        return painel(pilha(itens));
    }

    QWidget* montarEstatus(const QString& nome) {
        std::vector<Item> opcoes{opttudo_, opcao("optconcluido" + sufixo_, "Apenas Concluído"), optpendente_};
        // The bank tab lists pending before concluded, the other two the reverse. Only positions
        // change, since selecao() reads the buttons by pointer.
        if (tabela_ == Tabela::Bancario)
            std::swap(opcoes[1], opcoes[2]);
        return nomeado(grupo("Mostrar dados", pilha(opcoes)), nome);
    }

    Tabela tabela_;
    // Must stay declared above the controls: members are initialised in declaration order, and the
    // initialisers below build names such as chkdatap from it.
    QString sufixo_;
    QCheckBox* chktabela_;
    QCheckBox* chkdata_ = marcador("chkdata" + sufixo_, "Filtrar dados por data");
    QRadioButton* optvenc_ = nullptr;
    CaixaDeData* cbodata1_ = new CaixaDeData("cbodata1" + sufixo_, ctx.relogio);
    CaixaDeData* cbodata2_ = new CaixaDeData("cbodata2" + sufixo_, ctx.relogio);
    QRadioButton* opttudo_ = opcao("opttudo" + sufixo_, "Exibir Pendentes e Concluídos", true);
    QRadioButton* optpendente_ = opcao("optpendente" + sufixo_, "Apenas Pendente");
    std::vector<ListaDeNomes*> listas_;
};

class GeradorDeRelatorios : public Janela {
public:
    explicit GeradorDeRelatorios(Contexto& ctx) : Janela(ctx, "Gerador de relatórios - Integrados", {{8892, 8700}}) {
        setWindowFlag(Qt::WindowMinimizeButtonHint);
        for (const FormaDaAba& forma : {abaDeDespesas(), abaDeReceitas(), abaDeBancarios()})
            xtab_->addTab(rolagem(abas_.emplace_back(new AbaDoGerador(ctx, forma))), QString::fromUtf8(forma.aba));
        QPushButton* cmdnatela = botao("cmdnatela", "Visualizar na tela", "document-preview");
        setLayout(comMargens(pilha({estica(xtab_), fileira({kMola, cmdnatela, kMola})})));
        aoClicar(cmdnatela, [this] { gerar(); });
    }

private:
    void gerar() {
        // Nothing is generated until every ticked tab has passed, so a missing period on the last
        // one discards the selections already taken.
        std::vector<SelecaoIntegrada> selecoes;
        for (AbaDoGerador* aba : abas_) {
            if (!aba->incluida())
                continue;
            if (aba->faltamDatas()) {
                xtab_->setCurrentWidget(aba);
                return avisar("Erro", "As datas que deseja filtrar devem ser definidas!");
            }
            selecoes.push_back(aba->selecao());
        }
        exibirRelatorioIntegrado(ctx, RelatorioIntegrado::gerar(ctx.banco(), selecoes));
        close();
    }

    void aoFechar() override {
        // The name picker is a window of its own, so it has to be closed along with this one; the
        // test covers the case where achar finds none.
        if (Janela* seletor = ctx.janelas().achar(kSeletorDeNomes))
            seletor->close();
    }

    QTabWidget* xtab_ = nomeado(new QTabWidget, "XTab1");
    std::vector<AbaDoGerador*> abas_;
};

} // namespace

void abrirRelatorioIntegrado(Contexto& ctx) {
    ctx.janelas().abrir<GeradorDeRelatorios>("frmgeradorret");
}

} // namespace orvalis
