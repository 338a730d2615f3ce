/*
 * Runs the service order window: the company and customer fields, one tab of products and one of
 * services, and the printing of the whole. Each tab keeps its lines in linhas_, and its list is
 * redrawn from them after each change. New lines come from an EditorDeLinha window through a
 * callback into the tab, so closing the order also closes both editors. The lines live only in
 * memory here; printing gathers them with the fields into one OrdemDeServico.
 */
#include "agenda/agenda.h"
#include "agenda/editor_de_linha.h"
#include "controls/campos.h"
#include "controls/controles.h"
#include "controls/lista.h"
#include "frame/impressao.h"

#include <QFormLayout>
#include <QTabWidget>

namespace orvalis {
namespace {

// linha is a reference, so it has to name an object that outlives the tab, such as the two global
// constants. larguras needs one width for each column, because listar uses the same index for
// both.
struct TipoDeAba {
    const TipoDeLinha& linha;
    const char* lista;
    std::vector<double> larguras;
    /// Name and caption of the buttons that add a line, remove one and remove all.
    std::pair<const char*, const char*> adicionar, remover, esvaziar;
};

/// The products or the services of the order.
class AbaDaOrdem : public Painel {
public:
    // tipo_ is a copy, as the description passed in is a temporary; only the TipoDeLinha inside it
    // stays a reference.
    AbaDaOrdem(Contexto& ctx, const TipoDeAba& tipo)
        : Painel(ctx), tipo_(tipo), lista_(new Lista(QString::fromUtf8(tipo.lista))) {
        QPushButton* adicionar =
            botao(QString::fromUtf8(tipo.adicionar.first), QString::fromUtf8(tipo.adicionar.second), "list-add");
        QPushButton* remover =
            botao(QString::fromUtf8(tipo.remover.first), QString::fromUtf8(tipo.remover.second), "list-remove");
        QPushButton* esvaziar =
            botao(QString::fromUtf8(tipo.esvaziar.first), QString::fromUtf8(tipo.esvaziar.second), "edit-delete");
        setLayout(comMargens(pilha({estica(lista_), fileira({adicionar, remover, kMola, esvaziar})})));
        // Called while there are no lines yet, so that the list gets its column headings.
        listar();

        aoClicar(adicionar, [this] { pedirLinha(); });
        aoClicar(remover, [this] {
            // The row number serves directly as an index into linhas_, which holds as long as the
            // list shows the lines in their stored order. With no row selected, nothing is erased.
            if (const auto linha = lista_->linhaSelecionada())
                linhas_.erase(linhas_.begin() + *linha);
            listar();
        });
        aoClicar(esvaziar, [this] {
            linhas_.clear();
            listar();
        });
    }

    const std::vector<LinhaDaOrdem>& linhas() const { return linhas_; }

    // Three rows select row 2; an empty list passes -1.
    void selecionarUltima() { lista_->selecionar(lista_->numeroDeLinhas() - 1); }

    // The editor is looked up by its window name, and nothing happens when it is not open.
    void fecharEditor() {
        if (Janela* editor = ctx.janelas().achar(QString::fromUtf8(tipo_.linha.janela)))
            editor->close();
    }

private:
    void pedirLinha() {
        // The callback holds a plain pointer to this tab, so the editor must not deliver a line
        // after the tab is gone; fecharEditor is there for that.
        ctx.janelas().abrir<EditorDeLinha>(QString::fromUtf8(tipo_.linha.janela), tipo_.linha,
                                           [this](const LinhaDaOrdem& linha) {
                                               // The line has already passed the editor's checks,
                                               // and the copy stored here is the one that gets
                                               // printed.
                                               linhas_.push_back(linha);
                                               listar();
                                           });
    }

    void listar() {
        std::vector<ColunaDe<LinhaDaOrdem>> colunas;
        for (qsizetype i = 0; i < tipo_.linha.colunas.size(); ++i) {
            // The Valor column and those after it hold figures and are aligned to the right; the
            // ones before it are text.
            const bool numero = i >= tipo_.linha.colunas.indexOf("Valor");
            // The index is captured by value, since the cell function is called after its turn of
            // the loop has ended, when a reference to i would no longer hold.
            colunas.push_back({tipo_.linha.colunas[i], tipo_.larguras[i],
                               [i](const LinhaDaOrdem& linha) { return linha.textos[i]; },
                               numero ? Qt::AlignRight : Qt::AlignLeft});
        }
        lista_->mostrar(Grade::de(linhas_, colunas));
    }

    TipoDeAba tipo_;
    Lista* lista_;
    std::vector<LinhaDaOrdem> linhas_;
};

class JanelaDaOrdem : public Janela {
public:
    explicit JanelaDaOrdem(Contexto& ctx) : Janela(ctx, "ORDEM DE SERVIÇO", {{11700, 7500}}) {
        setWindowFlag(Qt::WindowMinimizeButtonHint);
        auto* campos = new QFormLayout;
        campos->addRow(rotulo("Nome da empresa:"), txtempresa_);
        campos->addRow(rotulo("Endereço:"), txtendereco_);
        campos->addRow(rotulo("Telefone de contato:"), txttel_);
        campos->addRow(divisoria());
        campos->addRow(rotulo("Nome do cliente:"), txtcliente_);
        txttel_->setMaximumWidth(pixels(2895));

        QTabWidget* abas = nomeado(new QTabWidget, "XTab1");
        abas->addTab(produtos_, "Controle de Produtos");
        abas->addTab(servicos_, "Controle de Serviços");
        QPushButton* cmdimprimir = botaoImprimir("Imprimir ordem de serviço");
        setLayout(comMargens(pilha({campos, estica(abas), fileira({cmdimprimir, kMola, botaoSair()})})));
        txtempresa_->setFocus();
        aoClicar(cmdimprimir, [this] { imprimirOrdem(); });
    }

protected:
    // The line editors are windows of their own and would otherwise stay open with callbacks into
    // tabs that belong to this window.
    void aoFechar() override {
        produtos_->fecharEditor();
        servicos_->fecharEditor();
    }

private:
    void imprimirOrdem() {
        // The order is put together at each click, so it carries the fields and lines as they
        // stand at that moment.
        const OrdemDeServico ordem{txtempresa_->text(), txtendereco_->text(), txttel_->text(),
                                   txtcliente_->text(), produtos_->linhas(),  servicos_->linhas()};
        const auto aoFalhar = [](const FalhaDeImpressao& falha) {
            Mensagem mensagem = erroDeImpressao();
            // The failure's own reason and number go in front of the general printing message, in
            // the form reason - number message.
            mensagem.texto.prepend(falha.motivo() + " - " + QString::number(falha.numeroDoErro()) + ' ');
            return mensagem;
        };
        // Passed on as a function, so the document is built when the printing code calls for it.
        // It refers to ordem by reference and is valid only until this method returns.
        const auto montar = [&] { return documentoDaOrdem(ordem, ctx.identidade()); };
        // When printing reports success, the last line of each tab is selected; otherwise both
        // selections stay as they were.
        if (imprimirComMensagem(ctx, this, montar, aoFalhar)) {
            produtos_->selecionarUltima();
            servicos_->selecionarUltima();
        }
    }

    QLineEdit* txtempresa_ = caixaDeTexto("txtempresa");
    QLineEdit* txtendereco_ = caixaDeTexto("txtendereco");
    QLineEdit* txttel_ = caixaDeTexto("txttel");
    QLineEdit* txtcliente_ = caixaDeTexto("txtcliente");
    // Seven widths for the seven boxes of a product line. ctx is the base class's member, already
    // set when this initialiser runs.
    AbaDaOrdem* produtos_ = new AbaDaOrdem(ctx, {kProdutoDaOrdem,
                                                 "lstprodutos",
                                                 {2300, 1200, 1200, 1300, 1900, 1500, 1250},
                                                 {"cmdadpro", "Adicionar produto"},
                                                 {"cmdrempro", "Remover produto"},
                                                 {"cmdprodtudo", "Remover tudo"}});
    // Three widths, for name, description and amount.
    AbaDaOrdem* servicos_ = new AbaDaOrdem(ctx, {kServicoDaOrdem,
                                                 "lstservicos",
                                                 {3600, 5400, 1600},
                                                 {"cmdadserv", "Adicionar serviço"},
                                                 {"cmdremserv", "Remover serviço"},
                                                 {"cmd", "Remover tudo"}});
};

} // namespace

void abrirOrdemDeServico(Contexto& ctx) {
    ctx.janelas().abrir<JanelaDaOrdem>("frmordemserv");
}

} // namespace orvalis
