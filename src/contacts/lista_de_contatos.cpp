#include "contacts/lista_de_contatos.h"

#include "contacts/busca.h"
#include "contacts/contacts.h"
#include "contacts/editor.h"
#include "contacts/enderecos.h"
#include "contacts/janela_de_etiquetas.h"
#include "controls/faixas.h"
#include "core/nomes.h"
#include "platform/lancador.h"
#include "reports/colunas_de_contatos.h"

#include <QScopeGuard>
#include <algorithm>
#include <span>

namespace orvalis {
namespace {

struct Textos {
    const char* janela;
    const char* titulo;
    const char* tituloDoArquivo;
    const char* todos;
    const char* nome;
    const char* filtrar;
    const char* novo;
    const char* editar;
    const char* editarNaBarra;
    const char* remover;
    const char* mala;
    const char* dicaDaMala;
    const char* financeiro;
    const char* atalhoDoSite;
    const char* salvarTxt;
    const char* salvarHtml;
};

constexpr Textos kDosClientes{.janela = "frmcliente",
                              .titulo = "LISTA DE CLIENTES",
                              .tituloDoArquivo = "LISTA DE CLIENTES",
                              .todos = "Exibindo todos os clientes",
                              .nome = "Nome do cliente",
                              .filtrar = "Filtrar dados por:",
                              .novo = "Novo cliente",
                              .editar = "Editar cliente",
                              .editarNaBarra = "Editar cliente",
                              .remover = "Remover cliente",
                              .mala = "Mala Direta / Etiquetas",
                              .dicaDaMala = "",
                              .financeiro = "Financeiro do cliente",
                              .atalhoDoSite = "Ctrl+W",
                              .salvarTxt = "Salvar lista de clientes em txt",
                              .salvarHtml = "Salvar lista de clientes em html"};
constexpr Textos kDosFornecedores{.janela = "frmfornecedor",
                                  .titulo = "LISTA DE FORNECEDORES",
                                  .tituloDoArquivo = "LISTA DE FORNECEDOR",
                                  .todos = "Exibindo todos os fornecedores",
                                  .nome = "Nome do fornecedor",
                                  .filtrar = " Filtrar dados por:",
                                  .novo = "Novo fornecedor",
                                  .editar = "Editar fornecedor",
                                  .editarNaBarra = "Editar",
                                  .remover = "Remover fornecedor",
                                  .mala = "Mala direta / Etiquetas",
                                  .dicaDaMala = "Imprime etiquetas para o envio de mala direta",
                                  .financeiro = "Financeiro do fornecedor",
                                  .atalhoDoSite = "",
                                  .salvarTxt = "Salvar lista de fornecedores em txt",
                                  .salvarHtml = "Salvar lista de fornecedores em html"};

const Textos& textos(const Lado& lado) {
    return lado.pagar() ? kDosFornecedores : kDosClientes;
}

JanelaDeRelacao::Descricao descrever(const Lado& lado) {
    const Textos& doLado = textos(lado);
    return {.relacao = {.titulo = doLado.titulo,
                        .tituloDoArquivo = doLado.tituloDoArquivo,
                        .assinarHtml = assinarComOProduto,
                        .filtrado = "Filtrados por: ",
                        .total = "Total de cadastros: ",
                        .sumarioDoUsuario = lado.pagar()},
            .lista = "lstcontato",
            .salvarTxt = doLado.salvarTxt,
            .salvarHtml = doLado.salvarHtml,
            .confirmarSubstituicao = false};
}

/// An item of the order box or of the filter box. The name's text depends on the side.
struct Opcao {
    const char* texto;
    CampoDoContato campo;
};
constexpr Opcao kOrdens[] = {{nullptr, &Contato::nome},    {"País", &Contato::pais},     {"Estado", &Contato::estado},
                             {"Cidade", &Contato::cidade}, {"Bairro", &Contato::bairro}, {"CEP", &Contato::tel},
                             {"CPF/CNPJ", &Contato::cpf},  {"Telefone", &Contato::tel2}};
constexpr Opcao kFiltros[] = {{nullptr, &Contato::nome},    {"País", &Contato::pais},
                              {"Estado", &Contato::estado}, {"Cidade", &Contato::cidade},
                              {"Bairro", &Contato::bairro}, {"Data de nascimento", &Contato::nascimento}};

CaixaDeEscolha* caixaDeColunas(const QString& nome, const Lado& lado, std::span<const Opcao> opcoes) {
    QStringList itens;
    for (const Opcao& opcao : opcoes)
        itens << QString::fromUtf8(opcao.texto ? opcao.texto : textos(lado).nome);
    return new CaixaDeEscolha(nome, itens);
}

constexpr double kLarguraDoCodigo = 439;

} // namespace

ListaDeContatos::ListaDeContatos(Contexto& ctx, const Lado& lado)
    : JanelaDeRelacao(ctx, descrever(lado), {{15000, 7716}, Moldura::Livre}), lado_(lado),
      cbofiltro_(caixaDeColunas("cbofiltro", lado, kOrdens)),
      cboordem_(new CaixaDeEscolha("cboordem", {"Crescente", "Decrescente"})),
      cbotipo_(caixaDeColunas("cbotipo", lado, kFiltros)), txtbusca_(caixaDeTexto("txtbusca")) {
    lista->setFont(QFont(font().family(), 9));
    exibir({}, QString::fromUtf8(textos(lado).todos));
    montar(
        botoes(),
        fileira({rotuloEmNegrito("Organizar dados por:"), cbofiltro_, rotuloEmNegrito("Na ordem:"), cboordem_, kMola}),
        montarBusca());
    montarMenu();

    for (CaixaDeEscolha* caixa : {cbofiltro_, cboordem_, cbotipo_})
        ao(caixa, &QComboBox::activated, [this] { recarregar(); });
    ao(txtbusca_, &QLineEdit::textChanged, [this] { recarregar(); });
    ao(lista, &Lista::linhaAtivada, [this] { editar(); });
    ao(&ctx.avisos, &Avisos::contatoGravado, [this](const Lado& gravado, const QString&, bool novo) {
        if (gravado == lado_)
            mostrarGravado(novo);
    });
    ao(&ctx.avisos, &Avisos::bancoTrocado, [this] {
        exibir({}, QString::fromUtf8(textos(lado_).todos));
        Carregartudo();
    });
}

std::vector<Comando> ListaDeContatos::botoes() {
    const Textos& doLado = textos(lado_);
    return {{QString::fromUtf8(doLado.novo), [this] { adicionar(); }, {}, "list-add", "novo", "Cadastrar novo contato"},
            {QString::fromUtf8(doLado.editarNaBarra),
             [this] { editar(); },
             {},
             "document-edit",
             "editar",
             "Editar o contato selecionado"},
            {"Remover", [this] { remover(); }, {}, "edit-delete", "remover", "Remover o contato selecionado"},
            kSeparador,
            {"Mala direta",
             [this] { abrirEtiquetas(ctx, lado_); },
             {},
             "tag",
             "mala",
             QString::fromUtf8(doLado.dicaDaMala)},
            {"Imprimir lista", [this] { Imprimir(); }, {}, "document-print", "imprimir", "Imprimir lista de contato"},
            {"Salvar em HTML",
             [this] { salvarPelaBarra(Formato::Html); },
             {},
             "globe",
             "html",
             "Salvar lista de contato em html"},
            {"Salvar em TXT",
             [this] { salvarPelaBarra(Formato::Texto); },
             {},
             "document-save",
             "txt",
             "Salvar lista de contato em txt"},
            kSeparador,
            {"Financeiro", [this] { abrirFinanceiro(ctx, lado_); }, {}, "view-financial-list", "financeiro"}};
}

void ListaDeContatos::montarMenu() {
    const Textos& doLado = textos(lado_);
    QMenu* menu = montarPopup(
        {{QString::fromUtf8(doLado.novo), [this] { adicionar(); }, "Ctrl+A", "list-add", "mnunovo"},
         {QString::fromUtf8(doLado.editar), [this] { editar(); }, "Ctrl+E", "document-edit", "mnueditar"},
         {QString::fromUtf8(doLado.remover), [this] { remover(); }, "Ctrl+R", "edit-delete", "mnuremover"},
         kSeparador,
         {QString::fromUtf8(doLado.mala), [this] { abrirEtiquetas(ctx, lado_); }, {}, "tag", "mnumaladireta"},
         {"Imprimir lista", [this] { Imprimir(); }, "Ctrl+I", "document-print", "mnuimprimir"},
         {"Salvar em HTML", [this] { HTML(); }, "Ctrl+S", "globe", "mnuhtml"},
         {"Salvar em TXT", [this] { txt(); }, "Ctrl+T", "document-save", "mnutxt"},
         kSeparador,
         {QString::fromUtf8(doLado.financeiro), [this] { abrirFinanceiro(ctx, lado_); }, "Ctrl+F",
          "view-financial-list", "mnufin"},
         kSeparador,
         {"Enviar e-mail", [this] { enviarEmail(); }, {}, "mail-message", "mnuemail"},
         {"Acessar site", [this] { acessarSite(); }, QString::fromUtf8(doLado.atalhoDoSite), "globe", "mnusite"}},
        {{Qt::Key_A, "mnunovo"},
         {Qt::Key_E, "mnueditar"},
         {Qt::Key_F, "mnufin"},
         {Qt::Key_I, "mnuimprimir"},
         {Qt::Key_R, "mnuremover"},
         {Qt::Key_S, "mnuhtml"},
         {Qt::Key_T, "mnutxt"}});
    connect(lista, &Lista::menuPedido, menu, [menu](const QPoint& onde) { menu->popup(onde); });
}

QWidget* ListaDeContatos::montarBusca() {
    txtbusca_->setToolTip("Os dados são filtrados assim quando são digitados");
    QPushButton* cmdtudo = botao("cmdtudo", "Mostrar Tudo", "view-refresh");
    aoClicar(cmdtudo, [this] { Carregartudo(); });
    return faixaDeControles(
        fileira({rotulo(QString::fromUtf8(textos(lado_).filtrar)), cbotipo_, estica(txtbusca_), cmdtudo}));
}

void ListaDeContatos::recarregar() {
    if (aparar(txtbusca_->text()).isEmpty())
        Carregartudo();
    else
        Carregarfiltro();
}

void ListaDeContatos::Carregartudo() {
    buscar({}, QString::fromUtf8(textos(lado_).todos));
}

void ListaDeContatos::Carregarfiltro() {
    buscar(aparar(txtbusca_->text()), "Filtrando dados por " + cbotipo_->texto() + " - " + txtbusca_->text());
}

void ListaDeContatos::buscar(const QString& trecho, const QString& situacao) {
    const Busca busca{.ordem = kOrdens[cbofiltro_->currentIndex()].campo,
                      .sentido = cboordem_->currentIndex() == 0 ? Sentido::Crescente : Sentido::Decrescente,
                      .filtro = kFiltros[cbotipo_->currentIndex()].campo,
                      .trecho = trecho};
    exibir(buscarContatos(ctx.banco(), lado_, busca), situacao);
}

void ListaDeContatos::exibir(ContatosCompactos contatos, const QString& situacao) {
    contatos_ = std::make_shared<const ContatosCompactos>(std::move(contatos));
    listar(Grade::sobre(contatos_, colunasDeContatos(lado_, true)), situacao);
    lista->selecionar(0);
}

void ListaDeContatos::mostrarGravado(bool novo) {
    const qint64 anterior = selecionado().value_or(Contato{}).codigo;
    Carregartudo();
    const std::vector<qint64> codigos = contatos_->codigos();
    const auto gravado = novo ? std::ranges::max_element(codigos) : std::ranges::find(codigos, anterior);
    if (gravado != codigos.end())
        lista->selecionar(static_cast<int>(gravado - codigos.begin()));
}

std::optional<Contato> ListaDeContatos::selecionado() const {
    const auto linha = lista->linhaSelecionada();
    return linha ? std::optional((*contatos_)[*linha]) : std::nullopt;
}

void ListaDeContatos::adicionar() {
    EditorDeContato::abrirNovo(ctx, lado_, EditorDeContato::Origem::Lista);
}

void ListaDeContatos::editar() {
    const auto listado = selecionado();
    if (!listado)
        return;
    if (const auto atual = lerContato(ctx.banco(), lado_, listado->codigo))
        EditorDeContato::abrirExistente(ctx, lado_, *atual);
    else
        recarregar();
}

void ListaDeContatos::remover() {
    const auto contato = selecionado();
    if (contatos_->empty() || !confirmarRemocao())
        return;
    if (contato)
        gravarLido([&] { removerContato(ctx.banco(), lado_, *contato); }, [this] { Carregartudo(); });
    Carregartudo();
}

// The suppliers' tool bar shows the codes for the length of the save; every file carries them.
void ListaDeContatos::salvarPelaBarra(Formato formato) {
    lista->definirLargura(0, lado_.escolher(kLarguraDoCodigo, 0.0));
    const auto esconder = qScopeGuard([this] { lista->definirLargura(0, 0); });
    formato == Formato::Texto ? txt() : HTML();
}

void ListaDeContatos::Imprimir() {
    if (!contatos_->empty())
        JanelaDeRelacao::Imprimir();
}

void ListaDeContatos::enviarEmail() {
    if (const auto contato = selecionado())
        abrirEndereco(enderecoDeEmail(contato->email));
}

void ListaDeContatos::acessarSite() {
    const auto contato = selecionado();
    if (const auto endereco = contato ? enderecoDoSite(contato->site) : std::nullopt)
        abrirEndereco(*endereco);
}

void abrirContatos(Contexto& ctx, const Lado& lado) {
    auto& janela = ctx.janelas().obter<ListaDeContatos>(QString::fromUtf8(textos(lado).janela), lado);
    janela.Carregartudo();
    janela.mostrar();
    janela.focarFiltro();
}

} // namespace orvalis
