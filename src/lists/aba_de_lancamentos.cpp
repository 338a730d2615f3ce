/*
 * Serves payables and receivables with one tab class: a Lado value picks the table, the texts, the
 * widget names and the settings keys. The grid, the layout keys, the heading icons and the sort on
 * a click all go by the column order that colunasDe gives. The filter boxes feed filtro, which is
 * asked again on each load, while the names offered in three of them come from a separate read in
 * listarNomes. A click on a heading rearranges the rows already loaded, and the order of a text
 * column is also kept for later queries.
 */
#include "lists/aba_de_lancamentos.h"

#include "analysis/analysis.h"
#include "contacts/contacts.h"
#include "core/nomes.h"
#include "entries/entries.h"
#include "lists/resumos.h"
#include "lists/selecao.h"
#include "reports/reports.h"
#include "store/registros.h"

#include <QHeaderView>

namespace orvalis {
namespace {

// One column as the grid, the layout file and the heading icons need it. A null figura means a
// heading without an icon.
struct ColunaDeLancamento {
    Campo campo;
    QString titulo;
    /// Its name in the layout file and in the stored order.
    const char* chave;
    double largura;
    const char* figura;
};

// The position in this vector is the column's logical index: OrdenarColuna looks up a clicked
// heading with it, and AtualizarIcones counts along it. Moving an entry therefore moves the grid
// column too, while its saved width still follows chave.
std::vector<ColunaDeLancamento> colunasDe(const Lado& lado) {
    return {{Campo::Codigo, "ID", "id", 0, nullptr},
            {Campo::Data, "Data", "data", 1319.8111, "view-calendar-day"},
            {Campo::Descricao, lado.escolher("Descrição / Centro de custo", "Plano de conta / Descrição"), "descricao",
             4190.1734, "tag"},
            {Campo::Documento, "Documento", "documento", 1839.6852, "view-list-text"},
            {Campo::Parte, lado.escolher("Fornecedor", "Cliente"), lado.parte, 2340.2837, "user-identity"},
            {Campo::Vencimento, "Venc.", "vencimento", 1320.3781, "view-calendar"},
            {Campo::Valor, "Valor", "valor", 1239.3072, "format-currency"},
            {Campo::Estatus, "Estatus", "estatus", 1319.8111, "flag"},
            {Campo::Origem, "Conta Origem", "origem", 2140.1575, "view-bank"},
            {Campo::Informacoes, "Informações adicionais", "informacoes", 3240.0003, "documentinfo"}};
}

// The amount has its own column builder, and the two free-text fields use celulaComBranco in place
// of celula. A new Campo falls through to the plain cell.
ColunaDe<Registro> colunaDaGrade(const ColunaDeLancamento& coluna) {
    if (coluna.campo == Campo::Valor)
        return colunaDeValor(coluna.titulo, coluna.largura);
    if (coluna.campo == Campo::Documento || coluna.campo == Campo::Informacoes)
        return {coluna.titulo, coluna.largura, celulaComBranco(coluna.campo)};
    return {coluna.titulo, coluna.largura, celula(coluna.campo)};
}

// Gives the clause with a leading space, so that it can follow other query text: Data sorted
// downwards becomes " order by data desc". The ID column gives an empty text whatever the
// direction.
QString ordemGuardada(const ColunaDeLancamento& coluna, Sentido sentido) {
    if (coluna.campo == Campo::Codigo)
        return "";
    return QString(" order by %1 %2")
        .arg(QString::fromUtf8(coluna.chave), QString::fromUtf8(sentido == Sentido::Crescente ? "asc" : "desc"));
}

// The five boxes of one side. The two tables below are filled by position, so their entries must
// keep the order of these members.
struct Caixas {
    CaixaDeFiltro::Descricao parte, tipo, centro, banco, baseado;
};

constexpr const char* kDicaDaBase =
    "Selecione o tipo de filtro que deseja usar, por data de cadastro ou por data de vencimento";

constexpr Caixas kCaixasDePagar{
    {"cbofornecedor", " Por fornecedor:", chaves::Fornecedor, "Selecione o fornecedor que deseja filtrar"},
    {"cbotipop", " Exibir:", chaves::MostrarP, kDicaDoTipo},
    {"cbocentrocusto", " Centro de custo:", chaves::CentroDeCusto, "Selecione o centro de custo que deseja filtrar."},
    {"cbobancop", " Conta origem:", chaves::OrigemP},
    {"cbobaseadoP", " Baseado em:", chaves::BaseadoP, kDicaDaBase}};

constexpr Caixas kCaixasDeReceber{{"cbocliente", " Por cliente:", chaves::Cliente},
                                  {"cbotipor", "   Exibir:", chaves::MostrarR, kDicaDoTipo},
                                  {"cbocentrolucro", " Centro de lucros:", chaves::CentroDeLucro},
                                  {"cbobancor", " Conta origem:", chaves::OrigemR},
                                  {"cbobaseadoR", " Baseado em:", chaves::BaseadoR, kDicaDaBase}};

} // namespace

// Static because its result is an argument of the base constructor, when no member of this class,
// lado_ included, exists yet.
AbaDeRegistros::Descricao AbaDeLancamentos::descrever(const Lado& lado) {
    Descricao descricao{
        .tabela = lado.tabela,
        .nome = QString::fromUtf8(lado.nome),
        .nomeDoPeriodo = lado.escolher<const char*>("cbofiltrop", "cbofiltror"),
        .chaveDoPeriodo = lado.escolher(chaves::FiltroP, chaves::FiltroR),
        .periodos = periodosDeLancamentos(),
        .arquivo = lado.escolher("pagar.ini", "receber.ini"),
        .totaisAntesDaCarga = lado.escolher("Total de contas apagar: 0 cadastros   -   Total de despesas: R$ 00,00  -  "
                                            "Total pago: R$ 00,00   -  Total pendente: R$ 00,00 ",
                                            "Total de contas receber: 0 cadastros   -   Total de lucros: R$ 00,00  -  "
                                            "Total recebido: R$ 00,00   -  Total pendente: R$ 00,00 "),
        .tituloDoProgresso = lado.escolher<const char*>("Carregando contas a pagar", "Carregando contas a receber"),
        .perguntaDaRemocao = "Tem certeza que deseja remover o item selecionado do banco de dados?"};
    // Both lists grow in the same pass, so that entry i of the keys names column i of the grid;
    // the layout file pairs them by index.
    for (const ColunaDeLancamento& coluna : colunasDe(lado)) {
        descricao.colunas.push_back(colunaDaGrade(coluna));
        descricao.chavesDasColunas << QString::fromUtf8(coluna.chave);
    }
    return descricao;
}

AbaDeLancamentos::AbaDeLancamentos(Contexto& ctx, const Lado& lado)
    : AbaDeRegistros(ctx, descrever(lado)), lado_(lado) {
    montar(montarFiltros(), montarBotoes());
    // No column is sorted yet, so each heading gets its own figure and none an arrow.
    AtualizarIcones(std::nullopt);
    lista()->horizontalHeader()->setSectionsClickable(true);
    // The second of two quick clicks comes only as a double click.
    for (const auto clique : {&QHeaderView::sectionClicked, &QHeaderView::sectionDoubleClicked})
        ao(lista()->horizontalHeader(), clique, [this](int coluna) { OrdenarColuna(coluna); });
}

QWidget* AbaDeLancamentos::montarFiltros() {
    const Caixas caixas = lado_.escolher(kCaixasDePagar, kCaixasDeReceber);
    // caixaDe also registers each box in the base class, and the order of these calls is the order
    // of the texts in escolhas. The period box was registered first by the base constructor, which
    // is why cbofiltro() can already be used below.
    cboparte_ = caixaDe(caixas.parte);
    cbotipo_ = caixaDe(caixas.tipo, estatusDeLancamentos());
    cbocentro_ = caixaDe(caixas.centro);
    cbobanco_ = caixaDe(caixas.banco);
    cbobaseado_ = caixaDe(caixas.baseado, basesDeLancamentos());
    return faixaDeFiltros({{lado_.escolher("pictoppagar", "pictopreceber"), {cbofiltro(), cboparte_, cbotipo_}},
                           {lado_.escolher("pictoppagar2", "pictoprec2"), {cbocentro_, cbobanco_, cbobaseado_}}});
}

std::vector<Item> AbaDeLancamentos::montarBotoes() {
    const char letra = lado_.escolher('d', 'r');
    return {botaoAdicionar(letra),
            botaoDe(lado_.escolher("cmdmultiplosp", "cmdmultiplosr"), "Ad. Multiplos", "document-multiple",
                    [this] { multiplos(); }),
            botaoAlterar(letra),
            botaoRemover(letra),
            kMola,
            botaoDe(lado_.escolher("cmdhistoricoforn", "cmdhistoricocli"),
                    lado_.escolher("Histórico por forn.", "Histórico por cliente"), "view-history",
                    [this] { abrirFinanceiro(ctx, lado_); }),
            botaoDe(lado_.escolher("cmdmesp", "cmdmesr"), "Visualizar venc por mês", "view-calendar",
                    [this] { abrirVencimentosPorMes(ctx, lado_); }),
            botaoDe(lado_.escolher("cmdrecibod", "cmdrecibor"), "Recibo", "document-print", [this] { recibo(); }),
            botaoDe(lado_.escolher("cmdprojecaop", "cmdprojecoesr"), "Projeções e metas", "office-chart-line",
                    [this] { lado_.escolher(metadesp, metarec)(ctx); })};
}

void AbaDeLancamentos::restaurarOutras() {
    // Here it is the due date, not the default, that an unknown text stands for.
    if (!nomesIguais(ctx.config.ler(lado_.escolher(chaves::BaseadoP, chaves::BaseadoR)), cbobaseado_->texto()))
        cbobaseado_->definirTexto(basesDeLancamentos().last());
}

Filtro AbaDeLancamentos::filtro() const {
    const SelecaoDeLancamentos selecao{.periodo = cbofiltro()->texto(),
                                       .estatus = cbotipo_->texto(),
                                       .base = cbobaseado_->texto(),
                                       .centro = cbocentro_->nome(),
                                       .parte = cboparte_->nome(),
                                       .conta = cbobanco_->nome()};
    Filtro filtro = selecao.filtro(lado_.tabela, ctx.hoje());
    // A remembered text order replaces the one that the selection chose. After a click on the
    // document column, each reload comes back sorted by document; after a click on a date or the
    // amount, the selection's own order applies again.
    filtro.ordem = ordemDeTexto_.value_or(filtro.ordem);
    return filtro;
}

QString AbaDeLancamentos::totais(const Registros& registros) const {
    return totaisDeLancamentos(lado_, registros);
}

void AbaDeLancamentos::listarNomes() {
    Progresso progresso(ctx, textosDaCarga());
    // The result is read by position: entry 0 answers Campo::Descricao, 1 Campo::Parte and 2
    // Campo::Origem. Change the list of fields and the three calls below together.
    const auto nomes =
        nomesEmUso(ctx.banco(), lado_.tabela, {Campo::Descricao, Campo::Parte, Campo::Origem}, progresso.andamento());
    cbocentro_->oferecerNomes(nomes[0]);
    cboparte_->oferecerNomes(nomes[1]);
    cbobanco_->oferecerNomes(nomes[2]);
}

// Rows come first: if listar throws, the names in the boxes are left as they were.
void AbaDeLancamentos::atualizar() {
    listar();
    listarNomes();
}

// Flips the shared direction, then sorts the loaded rows by the clicked column. The direction
// starts as ascending, so the first click sorts downwards: Data first gives dates descending, and
// Valor next gives amounts ascending, though Valor was never clicked before.
void AbaDeLancamentos::OrdenarColuna(int coluna) {
    const ColunaDeLancamento clicada = colunasDe(lado_).at(coluna);
    ordemlista_ = ordemlista_ == Sentido::Crescente ? Sentido::Decrescente : Sentido::Crescente;
    const Ordem ordem{clicada.campo, ordemlista_};
    const bool deTexto = ordem.campo != Campo::Data && ordem.campo != Campo::Vencimento && ordem.campo != Campo::Valor;
    // A click on a date or the amount also forgets an earlier text order, or the next reload would
    // bring that one back.
    ordemDeTexto_ = deTexto ? std::optional(ordem) : std::nullopt;
    AtualizarIcones(coluna);
    // Without a current row this returns at once, but the direction, the arrow and the stored
    // order still change.
    ordenar(ordem);
    ctx.config.salvar(lado_.escolher(chaves::OrdemP, chaves::OrdemR), ordemGuardada(clicada, ordemlista_));
}

void AbaDeLancamentos::AtualizarIcones(std::optional<int> ordenada) {
    const char* marca = ordemlista_ == Sentido::Crescente ? "arrow-up" : "arrow-down";
    int indice = 0;
    for (const ColunaDeLancamento& coluna : colunasDe(lado_)) {
        // An empty optional equals no index, so with std::nullopt the arrow is never chosen.
        const char* figura = indice == ordenada ? marca : coluna.figura;
        lista()->definirFigura(indice++, figura ? icone(QString::fromUtf8(figura)) : QIcon());
    }
}

void AbaDeLancamentos::adicionar() {
    abrirAdicao(ctx, lado_);
}

void AbaDeLancamentos::multiplos() {
    abrirParcelas(ctx, lado_);
}

bool AbaDeLancamentos::abrirEdicaoDe(int linha) {
    return abrirEdicao(ctx, lado_, codigoDe(linha));
}

void AbaDeLancamentos::recibo() {
    // Without a current row the receipt opens blank. A false result from abrirRecibo reloads the
    // list, so that it shows the book as it now is.
    const auto linha = lista()->linhaAtual();
    if (!linha)
        abrirReciboEmBranco(ctx, lado_);
    else if (!abrirRecibo(ctx, lado_, codigoDe(*linha)))
        listar();
}

void AbaDeLancamentos::efetuarBaixa() {
    const auto linha = lista()->linhaAtual();
    if (!linha)
        return;
    // Copied before the question: a reload while it is open could put another entry at this row
    // number, and the settlement must go to the one the user was asked about.
    const Registros selecionado = lido(*linha);
    if (!perguntar("Efetuar baixa", lado_.escolher("Deseja efetuar uma baixa para está despesa?",
                                                   "Deseja efetuar uma baixa para está receita?")))
        return;
    // The list reloads after a refusal too, which shows the row as it is now.
    Banco& banco = ctx.banco();
    tentar([&] { baixarLancamento(banco, selecionado[0], ctx.hoje()); });
    listar();
}

} // namespace orvalis
