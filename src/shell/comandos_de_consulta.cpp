/*
 * Builds the four menus that consult the book: views, reports, charts and statistics. Each
 * function makes an Itens over the Contexto and returns one named tree, whose items call their
 * opener with that Contexto and the arguments fixed here. Two helpers write the groups that repeat
 * for a day, a month and a year: movimentoDe binds one loader to a table and a span, while
 * porTabela takes a separate opener for each table. The Contexto must outlive the trees, and so
 * must the OrdemDasVisoes given to menuVisaoGeral.
 */
#include "agenda/agenda.h"
#include "analysis/analysis.h"
#include "bank/bank.h"
#include "contacts/contacts.h"
#include "reports/reports.h"
#include "shell/comandos.h"
#include "shell/informacoes.h"
#include "statistics/statistics.h"

namespace orvalis {
namespace {

// Pairs an item's name with its opener for porTabela. The std::function lets a plain function such
// as retdiapagar and the result of naOrdem fill the same slot. Whatever is put here must be
// callable with the Contexto alone, so an opener that needs more has to have it bound first.
struct Abridor {
    QString nome;
    std::function<void(Contexto&)> abrir;
};

// The captions and their order are fixed here, so the openers must come as expenses, income, bank:
// two swapped arguments would still compile and would open the wrong table under a caption.
Comando porTabela(const Itens& item, const QString& texto, Abridor despesas, Abridor receitas, Abridor bancario,
                  const QString& nome = "") {
    Comando comando = submenu(texto, {item(despesas.nome, "Despesas", despesas.abrir),
                                      item(receitas.nome, "Receitas", receitas.abrir),
                                      item(bancario.nome, "Bancário", bancario.abrir)});
    // Set afterwards, since submenu is given only the text and the items here. The name is what
    // tells apart groups with the same caption: Movimento do dia is mnudia2 among the reports,
    // mnudia among the charts and mnudia3 among the statistics.
    comando.nome = nome;
    return comando;
}

// The three items differ only in name and table. With Abrangencia::Mes, mnumesreceber calls
// CarregarMovimentoPeriodo with the Contexto, the order, Tabela::Receber and Abrangencia::Mes.
std::vector<Comando> movimentoDe(const Itens& item, const OrdemDasVisoes& ordem, Abrangencia quando,
                                 const QString& pagar, const QString& receber, const QString& bancario) {
    // Itens keeps its arguments by value, so a plain `ordem` would be copied into each item and
    // stay as it was when the menu was built. Through std::cref the items read the order as it is
    // at the click, and for that the object must still exist.
    const auto na = std::cref(ordem);
    return {item(pagar, "Contas a pagar", CarregarMovimentoPeriodo, na, Tabela::Pagar, quando),
            item(receber, "Contas a receber", CarregarMovimentoPeriodo, na, Tabela::Receber, quando),
            item(bancario, "Movimento bancário", CarregarMovimentoPeriodo, na, Tabela::Bancario, quando)};
}

} // namespace

// Only the three movement groups use `ordem`. Elsewhere the side is chosen by a constant, as in
// abrirFinanceiro with kReceber for a client and kPagar for a supplier, or by a function of its
// own, as in vencmespagar and vencmesreceber.
Comando menuVisaoGeral(Contexto& ctx, const OrdemDasVisoes& ordem) {
    const Itens item{ctx};
    return menu(
        "mnuvisaoampla", "Visão geral",
        {
            menu("mnuvencmes", "Vencimentos do mês e do dia",
                 {item("mnuvencpagar", "Contas a pagar", vencmespagar),
                  item("mnuvencreceber", "Contas a receber", vencmesreceber)}),
            menu("mnumovdia", "Movimento do dia",
                 movimentoDe(item, ordem, Abrangencia::Dia, "mnudiapagar", "mnudiareceber", "mnudibancario")),
            menu("mnumovmes", "Movimento do mês",
                 movimentoDe(item, ordem, Abrangencia::Mes, "mnumespagar", "mnumesreceber", "mnumesbancario")),
            menu("mnumovanual", "Movimento anual",
                 movimentoDe(item, ordem, Abrangencia::Ano, "mnuanualpagar", "mnuanualreceber", "mnuanualbancario")),
            item("mnugerdespesas", "Gerenciamento de despesas", abrirGerenciamento, kPagar),
            item("mnugerreceitas", "Gerenciamento de receitas", abrirGerenciamento, kReceber),
            item("mnulucrosdesp", "Relação lucros x despesas", abrirLucrosEDespesas),
            submenu("Comparativo de meses e anos", {item("mnucomparardesp", "Despesas", comparardesp),
                                                    item("mnucompararrec", "Receitas", compararrec)}),
            submenu("Projeções e metas",
                    {item("mnumetadesp", "Despesas", metadesp), item("mnumetarec", "Receitas", metarec)}),
            item("mnufincli", "Financeiro do cliente (histórico)", abrirFinanceiro, kReceber),
            item("mnufinforn", "Financeiro com o fornecedor (histórico)", abrirFinanceiro, kPagar),
            kSeparador,
            menu("mnuvismes", "Visualizar contas por mês",
                 {item("mnuviscontmespagar", "Contas a pagar", abrirPorMes, kPagar),
                  item("mnuviscontmesreceber", "Contas a receber", abrirPorMes, kReceber)}),
            menu("mnuvisvenc", "Visualizar vencimentos por mês",
                 {item("mnuvisvencpagar", "Contas a pagar", abrirVencimentosPorMes, kPagar),
                  item("mnuvisvencreceber", "Contas a receber", abrirVencimentosPorMes, kReceber)}),
        });
}

// In the day, month and year groups the income and bank reports go through naOrdem, which joins
// them with `ordem` so that they fit an Abridor. The expense reports, such as retdiapagar, are
// passed bare because they are called with the Contexto alone.
Comando menuRelatorios(Contexto& ctx, const OrdemDasVisoes& ordem) {
    const Itens item{ctx};
    return menu(
        "mnurelatorios", "Relatórios",
        {
            item("mnuretint", "Relatório Integrado", abrirRelatorioIntegrado),
            item("mnuretpagar", "Contas a pagar", abrirConfRelatorio, Tabela::Pagar),
            item("mnuretreceber", "Contas a receber", abrirConfRelatorio, Tabela::Receber),
            item("mnuretbancario", "Movimento bancário", abrirConfRelatorio, Tabela::Bancario),
            kSeparador,
            porTabela(item, "Movimento do dia", {"mnuretdiadesp", retdiapagar},
                      {"mnuretdialucros", naOrdem(retdiareceber, ordem)},
                      {"mnuretdiabancario", naOrdem(mnuretdiabancario, ordem)}, "mnudia2"),
            porTabela(item, "Movimento do mês", {"mnuretmesdespesas", retmespagar},
                      {"mnuretmeslucros", naOrdem(retmesreceber, ordem)},
                      {"mnuretmesbancario", naOrdem(mnuretmesbancario, ordem)}, "sp2mov"),
            porTabela(item, "Movimento anual", {"mnuretanualdespesas", retanopagar},
                      {"mnuretanolucros", naOrdem(retanoreceber, ordem)},
                      {"mnuretanualbancario", naOrdem(mnuretanualbancario, ordem)}, "sp1mov"),
            item("mnuextrato", "Extrato bancário", abrirExtrato),
            menu("mnufluxo", "Fluxo/Previsão de caixa",
                 {item("mnuretfxgeral", "Fluxo de caixa - geral", abrirFluxoGeral),
                  item("mnuretfxpagar", "Fluxo de caixa - contas a pagar", abrirFluxo, kPagar),
                  item("mnuretfxreceber", "Fluxo de caixa - contas a receber", abrirFluxo, kReceber)}),
            item("mnuretcentrocusto", "Centro de custo", abrirRelatorioDeCentros, kPagar),
            item("mnuretcentrolucro", "Centro de lucro", abrirRelatorioDeCentros, kReceber),
            item("mnuretcliente", "Clientes", retcliente),
            item("mnuretfornecedor", "Fornecedores", retfornecedor),
            menu("retcomp", "Compromissos",
                 {item("mnuretcompgeral", "Geral", mnuretcompgeral), item("mnuretcompmes", "Do mês", mnuretcompmes),
                  item("mnuretcompdia", "Do dia", mnuretcompdia)}),
        });
}

// Takes no order of views: abrirConfGrafico gets a Tabela, and the other openers get nothing but
// the Contexto, so they go into porTabela without naOrdem.
Comando menuGraficos(Contexto& ctx) {
    const Itens item{ctx};
    return menu(
        "mnugraficos", "Gráficos",
        {
            item("mnugrapagar", "Contas a pagar", abrirConfGrafico, Tabela::Pagar),
            item("mnugrareceber", "Contas a receber", abrirConfGrafico, Tabela::Receber),
            item("mnugrabancario", "Movimento bancário", abrirConfGrafico, Tabela::Bancario),
            item("mnugradesprec", "Despesas x Receitas", abrirGraficoDespesasReceitas),
            kSeparador,
            porTabela(item, "Movimento do dia", {"mnugradiadesp", gradiapagar}, {"mnugralucrosdia", gradiareceber},
                      {"mnugrabancdia", mnugrabancdia}, "mnudia"),
            porTabela(item, "Movimento do mês", {"mnugradespmes", gramespagar}, {"mnugralucrosmes", gramesreceber},
                      {"mnugrabancmes", mnugrabancmes}, "spmov1"),
            porTabela(item, "Movimento anual", {"mnugraanualdesp", granopagar}, {"mnugraabuallucros", granoreceber},
                      {"mnugrabancarioanual", mnugrabancarioanual}, "spmov3"),
        });
}

// Here each table has a function of its own instead of a Tabela argument. The tool bar uses
// estpagar, estreceber and estmovimento too, so a new parameter in one of them must also be given
// there.
Comando menuEstatisticas(Contexto& ctx) {
    const Itens item{ctx};
    return menu(
        "mnuestatisticas", "Estatísticas",
        {
            item("mnuestpagar", "Contas a pagar", estpagar),
            item("mnuestreceber", "Contas a receber", estreceber),
            item("mnuestbancario", "Movimento bancário", estmovimento),
            kSeparador,
            porTabela(item, "Movimento do dia", {"mnuestdiadesp", estdiapagar}, {"mnuestdialucros", estdiareceber},
                      {"mnuestdiabancario", mnuestdiabancario}, "mnudia3"),
            porTabela(item, "Movimento do mês", {"mnuestmesdesp", estmespagar}, {"mnuestmeslucros", estmesreceber},
                      {"mnuestmesbancario", mnuestmesbancario}, "s54fh"),
            porTabela(item, "Movimento anual", {"mnuestanualdesp", estanopagar}, {"mnuestanuallucros", estanoreceber},
                      {"mnuestanualbancario", mnuestanualbancario}, "sp15ffs"),
            item("mnuestcli", "Clientes", estcliente),
            item("mnuestforn", "Fornecedores", estfornecedor),
            item("mnuestplanopagar", "Centro de custo", estcentrocusto),
            item("mnuestplanoreceber", "Centro de lucro", estcentrolucro),
            kSeparador,
            item("mnuestsoftware", "Estatísticas do software", abrirInformacoesDoSoftware),
        });
}

} // namespace orvalis
