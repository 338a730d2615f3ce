/*
 * Turns the entries of one contact into a table with a line of totals, and writes these as text,
 * as HTML or as a printed list. montarHistorico() adds up the records and then hands them to the
 * grid; the outputs read the finished Historico, so they agree with the screen. Where the wording
 * depends on the side, Lado::escolher takes the supplier's text first and the client's second.
 */
#include "contacts/historico.h"

#include "contacts/rlt_historico.h"
#include "core/totais.h"
#include "output/colunas.h"
#include "output/molduras.h"
#include "reports/colunas_de_contatos.h"

namespace orvalis {
namespace {

// Historico::kColunaDoValor points at "Valor" by position: 4, counted from zero. Moving or adding
// a column before it means changing that constant too.
Grade gradeDe(Registros registros) {
    return Grade::de(std::move(registros), Colunas{{"Data", 941, celula(Campo::Data)},
                                                   {"Documento", 1710, celulaComBranco(Campo::Documento)},
                                                   {"Centro de lucro", 3290, celula(Campo::Descricao)},
                                                   {"Conta origem", 2900, celulaComBranco(Campo::Origem)},
                                                   colunaDeValor("Valor", 1060),
                                                   {"Estatus", 941, celula(Campo::Estatus)},
                                                   {"Informações", 3540, celulaComBranco(Campo::Informacoes)}});
}

// The figures cover the records that the filter let through, not all that the contact has.
QString linhaDosTotais(const Lado& lado, const Totais& totais) {
    return QString::number(totais.todos.quantidade) +
           lado.escolher(" cadastrados  -  Total de despesas: R$ ", " cadastrados  -  Total de lucros: R$ ") +
           totais.todos.valor.texto() + lado.escolher("  -  Total pago: R$ ", "  -  Total recebido: R$ ") +
           totais.concluidos.valor.texto() + "  -  Total pendente: R$ " + totais.pendentes.valor.texto();
}

QString linhaDoFiltro(Exibicao exibicao) {
    // Indexed by the value of Exibicao, so the lines must keep its order: Tudo 0, Pendentes 1,
    // Concluidos 2. A new value needs a line here, or the index runs past the end.
    constexpr const char* kLinhas[] = {" Estatus: Exibindo todos os dados", " Estatus: Exibindo apenas dados pendentes",
                                       " Estatus: Exibindo apenas dados concluídos"};
    return QString::fromUtf8(kLinhas[static_cast<int>(exibicao)]);
}

void escreverTexto(Saida& saida, const Historico& historico, const Identidade& identidade) {
    const Lado& lado = historico.pedido.lado;
    saida.linhas(
        {tituloDoFinanceiro(lado), "", lado.escolher("Fornecedor: ", "Cliente: ") + historico.pedido.nome, ""});
    saida.tabela(historico.grade);
    saida.linhas({"", historico.totais, ""});
    rodapeDeTexto(saida, identidade);
}

void escreverHtml(Saida& saida, const Historico& historico, const Identidade& identidade) {
    const Lado& lado = historico.pedido.lado;
    abrirHtml(saida, tituloDoFinanceiro(lado));
    // The name is typed text and stands among tags here, so it passes through html();
    // escreverTexto() writes it as it is.
    cabecalhoHtml(saida, tituloDoFinanceiro(lado),
                  {lado.escolher("fornecedor: ", "Cliente: ") + html(historico.pedido.nome), "<br>"});
    saida.tabela(historico.grade);
    saida.linhas({"<p><font face='Arial'><center>", html(historico.totais)});
    saida.escrever(u"<br><Br>");
    assinaturaHtml(saida, identidade);
}

} // namespace

Filtro PedidoDeHistorico::filtro() const {
    // Entries are matched by the contact's name. `codigo` plays no part here and serves to read
    // the contact's row for printing.
    Filtro filtro = Filtro(lado.tabela).onde(Campo::Parte, Criterio::igual(nome)).ordenadoPor(Campo::Data);
    // Tudo adds no condition on the status, while each of the other two adds one.
    if (exibicao != Exibicao::Tudo)
        filtro.onde(Campo::Estatus, Criterio::igual(exibicao == Exibicao::Pendentes ? kPendente : kConcluido));
    return filtro;
}

// Sets the side alone in the request and gives a grid with columns but no rows, enough to build
// the list widget from.
Historico historicoVazio(const Lado& lado) {
    return {{lado},
            gradeDe({}),
            "Total de contas receber: 0 cadastros   -   Total de lucros: R$ 00,00  -  Total recebido: R$ 00,00   -  "
            "Total pendente: R$ 00,00 "};
}

Historico montarHistorico(const PedidoDeHistorico& pedido, Registros registros) {
    // Must come before the return, which moves the records into the grid.
    const QString totais = linhaDosTotais(pedido.lado, totalizar(registros));
    return {pedido, gradeDe(std::move(registros)), totais};
}

QString tituloDoFinanceiro(const Lado& lado) {
    return lado.escolher("Financeiro com o fornecedor", "Financeiro do cliente");
}

// Any format other than Texto gets the HTML writer.
void escreverHistorico(Saida& saida, const Historico& historico, const Identidade& identidade) {
    (saida.formato() == Formato::Texto ? escreverTexto : escreverHtml)(saida, historico, identidade);
}

ListaImpressa historicoImpresso(const Historico& historico, const std::optional<Contato>& cadastro,
                                const Identidade& identidade) {
    const PedidoDeHistorico& pedido = historico.pedido;
    // Name and picture come from the request, so they are printed even when the contact's row is
    // gone; the other fields then keep their defaults.
    FichaDoHistorico ficha{.img = pedido.retrato, .lblnome = pedido.nome};
    if (cadastro) {
        ficha.lbltipo = tipoDoContato(*cadastro);
        ficha.lblcpf = cadastro->cpf;
        ficha.lblinsc = cadastro->insc;
        ficha.lbltel = cadastro->tel2;
        ficha.lblcel = cadastro->cel;
        ficha.lblnascimento = exibirDataGravada(cadastro->nascimento);
    }
    ListaImpressa lista = rlt_historico(ficha);
    lista.Grid = historico.grade;
    lista.Titulo = pedido.lado.escolher("HISTÓRICO FINANCEIRO DE FORNECEDOR", "HISTÓRICO FINANCEIRO DE CLIENTE");
    // Names the filter used for the verification, which may differ from the option marked in the
    // window by now.
    lista.lblfiltro = linhaDoFiltro(pedido.exibicao);
    lista.lblestatus = historico.totais;
    lista.lblsumario1 = identidade.nome;
    lista.lblsumario2 = identidade.slogan;
    return lista;
}

} // namespace orvalis
