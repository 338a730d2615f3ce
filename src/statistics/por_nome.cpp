// The statistics of each client, supplier, cost centre and profit centre.
#include "frame/progresso.h"
#include "statistics/frmestforncli.h"
#include "statistics/statistics.h"
#include "store/centros.h"
#include "store/contatos.h"

namespace orvalis {
namespace {

constexpr ListaDeNomes kClientes{"lstcliente",
                                 "ESTATÍSTICAS DE CLIENTES",
                                 {"Nome do cliente", "Receitas pendentes", "Receitas pagas", "Total de receitas"}};
constexpr ListaDeNomes kFornecedores{
    "lstfornecedor",
    "ESTATÍSTICAS DE FORNECEDORES",
    {"Nome do Fornecedor", "Despesas pendentes", "Despesas pagas", "Total de despesas"}};
// Serves cost centres and profit centres alike, so its headings mention neither expenses nor
// revenue.
constexpr ListaDeNomes kPlanos{
    "lstplanos", "ESTATÍSTICAS DE CENTRO DE LUCROS/CUSTOS", {"Plano de conta", "Pendentes", "Pagas", "Total"}};

// Shared by suppliers and cost centres, which both sum payables.
constexpr TextosDoResumo kResumoDasDespesas{"Total de despesas: R$ ", " - Total pago: R$ "};

// All the wording that differs between the four statistics. legenda becomes the window's title,
// while the printed heading comes from lista.
struct Textos {
    const char* legenda;
    ListaDeNomes lista;
    TextosDoResumo resumo;
    const char* tituloDoAviso;
    const char* semNomes;
};

/// `campo` is Campo::Parte for contacts and Campo::Descricao for centres.
QStringList nomesCadastrados(Banco& banco, const Lado& lado, Campo campo) {
    // Campo::Descricao is the only value tested; any other one reads contacts.
    if (campo == Campo::Descricao)
        return nomesDosCentros(banco, lado);
    // A contact without a name has its row too, which nomesDosContatos would leave out.
    QStringList nomes;
    for (const Contato& contato : lerContatos(banco, lado))
        nomes << contato.nome;
    return nomes;
}

// Takes the names from the registered contacts or centres and the amounts from the rows of the
// table of `lado`, grouped by `campo`. The full list of names goes to the grid and to the summary
// along with the totals, so a name without any rows is passed on too.
void estatisticaPorNome(Contexto& ctx, const Lado& lado, Campo campo, const Textos& textos) {
    const QStringList nomes = nomesCadastrados(ctx.banco(), lado, campo);
    // Leaves before the rows are loaded, and a statistics window already open keeps what it shows.
    // The message has no owner because this statistic has not opened a window.
    if (nomes.isEmpty())
        return ctx.dialogos->avisar(nullptr, QString::fromUtf8(textos.tituloDoAviso),
                                    QString::fromUtf8(textos.semNomes));
    // No condition is added to the filter, so neither date nor status narrows the rows. The grid
    // and the summary below use this one set of totals and cannot come from different readings of
    // the table.
    const TotaisPorNome totais(carregar(ctx, Filtro(lado.tabela)), campo);
    mostrarEstatisticaPorNome(ctx,
                              {QString::fromUtf8(textos.legenda), textos.lista,
                               gradePorNome(textos.lista, nomes, totais), resumoPorNome(textos.resumo, nomes, totais)});
}

} // namespace

// kReceber settles both which contacts are listed and which table is summed, so clients are set
// against receivables.
void estcliente(Contexto& ctx) {
    estatisticaPorNome(ctx, kReceber, Campo::Parte,
                       {"Estatística de cliente",
                        kClientes,
                        {"Total de receitas: R$ ", " - Total recebido: R$ "},
                        "Cliente",
                        "Não há nenhum cliente cadastrado no banco de dados! para cadastrar um cliente clique no menu "
                        "principal e depois em cadastro de cliente."});
}

// The counterpart for payables: the same field, Campo::Parte, with the other side.
void estfornecedor(Contexto& ctx) {
    estatisticaPorNome(ctx, kPagar, Campo::Parte,
                       {"Estatística de fornecedor", kFornecedores, kResumoDasDespesas, "Fornecedor",
                        "Não há nenhum fornecedor cadastrado no banco de dados! para cadastrar um fornecedor clique no "
                        "menu principal e depois em cadastro de fornecedor."});
}

// Campo::Descricao makes the names come from the centres and the rows be grouped by description
// instead of by contact.
void estcentrocusto(Contexto& ctx) {
    estatisticaPorNome(ctx, kPagar, Campo::Descricao,
                       {"Estatística de plano de contas (contas a pagar)", kPlanos, kResumoDasDespesas,
                        "Plano de conta",
                        "Não há nenhum centro de custo cadastrado no banco de dados! para cadastrar um centro de custo "
                        "clique no menu principal e depois em centro de custo."});
}

// Uses the same list as the cost centres, so title, summary and warning are what tell the two
// apart on screen.
void estcentrolucro(Contexto& ctx) {
    estatisticaPorNome(ctx, kReceber, Campo::Descricao,
                       {"Estatística de plano de contas (contas a receber)",
                        kPlanos,
                        {"Total de receita: R$ ", " - Total recebido: R$ "},
                        "Plano de conta",
                        "Não há nenhum centro de lucro, cadastrado no banco de dados! para cadastrar um centro de "
                        "lucro clique no menu principal e depois em centro de lucro."});
}

} // namespace orvalis
