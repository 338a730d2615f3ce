/*
 * Shows the entries of one client or supplier in a window, one class serving both through `Lado`
 * and a table of texts. Choosing a name loads only the picture; verificar() reads the entries and
 * builds a Historico, which exibir() keeps and puts on the screen. Saving and printing work from
 * that kept result, not from the name now in the box. The filter options run verificar() again by
 * themselves.
 */
#include "contacts/busca.h"
#include "contacts/contacts.h"
#include "contacts/historico.h"
#include "contacts/retrato.h"
#include "controls/campos.h"
#include "controls/controles.h"
#include "controls/faixas.h"
#include "controls/larguras.h"
#include "controls/lista.h"
#include "frame/impressao.h"
#include "frame/janela.h"
#include "frame/progresso.h"
#include "frame/salvar.h"

#include <QProgressBar>

namespace orvalis {
namespace {

// What differs in wording and widget names between the two sides. Plain `const char*` members let
// both tables be constexpr.
struct Textos {
    const char* janela;
    const char* lista;
    const char* totais;
    const char* nome;
    const char* verificar;
    const char* explicacao;
    const char* semNome;
    const char* carregando;
    const char* salvarTxt;
    const char* salvarHtml;
};

constexpr Textos kDoCliente{
    .janela = "frmfincli",
    .lista = "lstreceber",
    .totais = "lblreceberest",
    .nome = "Nome do cliente:",
    .verificar = "Verificar Financeiro do cliente",
    .explicacao = "A tabela abaixo mostra todas as receitas relativas ao cliente selecionado, você pode salvar os "
                  "dados ou imprimi-los clicando nos botões na parte inferior.",
    .semNome = "Nenhum cliente foi selecionado!",
    .carregando = "Carregando financeiro do cliente",
    .salvarTxt = "Salvar financeiro de cliente em txt",
    .salvarHtml = "Salvar financeiro de cliente em html"};
constexpr Textos kDoFornecedor{
    .janela = "frmfinforn",
    .lista = "lstpagar",
    .totais = "lblpagarest",
    .nome = "Nome do fornecedor:",
    .verificar = "Verificar Financeiro do fornecedor",
    .explicacao = "A tabela abaixo mostra todas as receitas relativas ao fornecedor selecionado, você pode salvar os "
                  "dados ou imprimi-los clicando nos botões na parte inferior.",
    .semNome = "Nenhum fornecedor foi selecionado!",
    .carregando = "Carregando financeiro do fornecedor",
    .salvarTxt = "Salvar financeiro de fornecedor em txt",
    .salvarHtml = "Salvar financeiro de fornecedor em html"};

const Textos& textos(const Lado& lado) {
    return lado.pagar() ? kDoFornecedor : kDoCliente;
}

/// `frmfincli` and `frmfinforn`: the entries of one contact.
class Financeiro : public Janela {
public:
    Financeiro(Contexto& ctx, const Lado& lado);

    /// Refills the names and picks none; the last verification stays.
    void carregarNomes();

private:
    QLayout* montarTopo();
    QWidget* montarOpcoes();
    QLayout* montarBotoes();

    void mostrarRetrato();
    void verificar();
    void exibir(Historico historico);
    /// The last verification, with the column widths as they are now.
    Historico exibido() const;
    void salvar(Formato formato, const PedidoDeArquivo& pedido);
    void imprimir();

    const Lado lado_;
    /// The code of each item of `cbonome_`.
    std::vector<qint64> codigos_;
    // The filter for the next verification. The one behind the table on the screen is in
    // `historico_.pedido`.
    Exibicao exibicao_ = Exibicao::Tudo;
    // Whether the option was already marked when the mouse went down on it, which tells a repeated
    // click from a change.
    bool opcaoJaMarcada_ = false;
    // Must stay declared before `lista_` and `totais_`, which the constructor builds from its grid
    // and totals.
    Historico historico_;
    Retrato* img1_;
    CaixaDeEscolha* cbonome_;
    Lista* lista_;
    QLabel* totais_;
};

Financeiro::Financeiro(Contexto& ctx, const Lado& lado)
    : Janela(ctx, tituloDoFinanceiro(lado), {{15200, 8400}}), lado_(lado), historico_(historicoVazio(lado)),
      img1_(new Retrato("NÃO HÁ IMAGEM")), cbonome_(new CaixaDeEscolha("cbonome")),
      lista_(new Lista(QString::fromUtf8(textos(lado).lista), historico_.grade)),
      totais_(linhaDeTotais(historico_.totais, QString::fromUtf8(textos(lado).totais))) {
    // The size that the narrow date and amount columns were cut for.
    QFont fonte = lista_->font();
    fonte.setPointSizeF(8.4);
    lista_->setFont(fonte);
    setLayout(
        comMargens(pilha({montarTopo(), montarOpcoes(), barraDeProgresso(), estica(lista_), totais_, montarBotoes()})));
    cbonome_->setFocus();
    // QComboBox emits `activated` when the user chooses, not when code changes the item, so
    // refilling the names reads no picture.
    ao(cbonome_, &QComboBox::activated, [this] { mostrarRetrato(); });
    fecharAoTrocarBanco();
}

QLayout* Financeiro::montarTopo() {
    QPushButton* cmdverificar = botao("cmdverificar", QString::fromUtf8(textos(lado_).verificar), "edit-find");
    aoClicar(cmdverificar, [this] { verificar(); });
    QLabel* lblcliente = paragrafo(QString::fromUtf8(textos(lado_).explicacao), "lblcliente");
    lblcliente->setAlignment(Qt::AlignCenter);
    lblcliente->setContentsMargins(120, 0, 120, 0);
    return fileira({img1_, estica(pilha({rotuloEmNegrito(QString::fromUtf8(textos(lado_).nome)), cbonome_, cmdverificar,
                                         lblcliente}))});
}

QWidget* Financeiro::montarOpcoes() {
    const auto escolha = [this](const QString& nome, const QString& texto, Exibicao exibicao) {
        // The initial mark is set here, before the signals are connected, so building the window
        // verifies nothing.
        QRadioButton* escolha = opcao(nome, texto, exibicao == exibicao_);
        // A change toggles two options, the one that loses the mark and the one that gains it.
        // Only the second goes on, so the entries are read once.
        ao(escolha, &QRadioButton::toggled, [this, exibicao](bool marcada) {
            if (!marcada)
                return;
            // Stored first, because verificar() takes the filter from it.
            exibicao_ = exibicao;
            verificar();
        });
        // The arrow keys only toggle, and the chosen option is only clicked: each verifies once.
        ao(escolha, &QRadioButton::pressed, [this, escolha] { opcaoJaMarcada_ = escolha->isChecked(); });
        // A click on an unmarked option has stored false and verified through `toggled`, so it is
        // skipped here. A click on the marked one has stored true and toggled nothing, so it
        // verifies here.
        aoClicar(escolha, [this] {
            if (opcaoJaMarcada_)
                verificar();
        });
        return escolha;
    };
    return faixaDeControles(fileira({kMola, escolha("opttudo", "Exibir todos os dados", Exibicao::Tudo), kMola,
                                     escolha("optpendente", "Exibir apenas pendentes", Exibicao::Pendentes), kMola,
                                     escolha("optconcluido", "Exbir apenas concluídas", Exibicao::Concluidos), kMola}),
                            kAmarelo);
}

QLayout* Financeiro::montarBotoes() {
    QPushButton* cmdimprimir = botaoImprimir("Imprimir Financeiro");
    QPushButton* cmdtxt = botaoTxt();
    QPushButton* cmdhtml = botaoHtml();
    aoClicar(cmdimprimir, [this] { imprimir(); });
    aoClicar(cmdtxt, [this] {
        salvar(Formato::Texto, {QString::fromUtf8(textos(lado_).salvarTxt), kFiltroTxt, false});
    });
    aoClicar(cmdhtml, [this] {
        salvar(Formato::Html, {QString::fromUtf8(textos(lado_).salvarHtml), kFiltroHtml, false});
    });
    return fileira({cmdimprimir, cmdtxt, cmdhtml, kMola, botaoSair()});
}

void Financeiro::carregarNomes() {
    const ContatosCompactos contatos = buscarContatos(ctx.banco(), lado_);
    QStringList nomes;
    for (int linha = 0; linha < contatos.size(); ++linha)
        nomes << contatos[linha].nome;
    // Has to stay parallel to the names, since verificar() finds the code by the item's index.
    // Sorting or filtering the box alone would pair a name with another contact's code.
    codigos_ = contatos.codigos();
    cbonome_->definirItens(nomes);
    cbonome_->definirTexto({});
}

void Financeiro::mostrarRetrato() {
    // Cleared first, so that a name which finds no contact does not keep the picture of the one
    // before.
    img1_->definirImagem({});
    const std::vector<Contato> contatos = contatosChamados(ctx.banco(), lado_, cbonome_->texto());
    if (!contatos.empty())
        img1_->definirImagem(lerRetrato(contatos.front().local));
}

void Financeiro::verificar() {
    if (cbonome_->texto().isEmpty()) {
        // The old result goes before the warning appears; otherwise the table would still show,
        // and the buttons still save, another contact's entries.
        exibir(historicoVazio(lado_));
        return avisar("Erro", QString::fromUtf8(textos(lado_).semNome));
    }
    // Copies name, code, picture and filter as they are now, so that a later choice in the box
    // does not change what is saved or printed.
    const PedidoDeHistorico pedido{lado_, codigos_.at(cbonome_->currentIndex()), cbonome_->texto(), img1_->imagem(),
                                   exibicao_};
    exibir(montarHistorico(pedido,
                           carregar(ctx, pedido.filtro(), TextosDoProgresso::carregando(textos(lado_).carregando))));
}

void Financeiro::exibir(Historico historico) {
    historico_ = std::move(historico);
    lista_->mostrar(historico_.grade);
    // Comes after the rows are in, as the width needed depends on the amounts. exibido() then
    // carries the new width to the files and the print-out.
    alargarSePreciso(*lista_, Historico::kColunaDoValor);
    totais_->setText(historico_.totais);
}

Historico Financeiro::exibido() const {
    return {historico_.pedido, lista_->grade(), historico_.totais};
}

// Both file buttons end here and differ in format, title and file filter. escreverHistorico()
// picks the layout from the format of `saida`.
void Financeiro::salvar(Formato formato, const PedidoDeArquivo& pedido) {
    salvarArquivo(ctx, this, formato, pedido,
                  [this](Saida& saida) { escreverHistorico(saida, exibido(), ctx.identidade()); });
}

void Financeiro::imprimir() {
    if (historico_.grade.vazia())
        return;
    // Read again at print time by the code kept in the verification. The row may have been removed
    // since; the print-out then goes on without its details.
    const std::optional<Contato> cadastro = lerContato(ctx.banco(), lado_, historico_.pedido.codigo);
    Executar(ctx, this, historicoImpresso(exibido(), cadastro, ctx.identidade()));
}

} // namespace

void abrirFinanceiro(Contexto& ctx, const Lado& lado) {
    auto& financeiro = ctx.janelas().obter<Financeiro>(QString::fromUtf8(textos(lado).janela), lado);
    // Done at each opening, so contacts added or removed since the last one are reflected before
    // the window shows.
    financeiro.carregarNomes();
    financeiro.mostrar();
}

} // namespace orvalis
