// The reports and the views of today, this month and this year.
#include "frame/progresso.h"
#include "reports/grades.h"
#include "reports/janela_de_periodo.h"
#include "reports/janela_de_relatorio.h"
#include "reports/relatorio_filtrado.h"
#include "reports/reports.h"

namespace orvalis {
namespace {

/// One text for the day, one for the month and one for the year. See `datado` for the names in braces.
struct PorPeriodo {
    // Kept as plain UTF-8 pointers so that the tables below can be constexpr; the QString is made
    // at lookup.
    const char* dia;
    const char* mes;
    const char* ano;

    // Dia and Mes are tested by name and whatever else comes in gets the year's text, so a new
    // Abrangencia value would silently read as the year.
    QString operator[](Abrangencia abrangencia) const {
        return QString::fromUtf8(abrangencia == Abrangencia::Dia ? dia : abrangencia == Abrangencia::Mes ? mes : ano);
    }
};

// Works on its own copy of the text and leaves alone the names that do not occur in it, so one
// function serves captions that use one, several or none. In March 2024, "({mês} de {ano})"
// becomes nomeDoMes(3), " de " and "2024" between the parentheses. A name that is not in this
// chain would reach the screen with its braces.
QString datado(QString texto, const QDateTime& agora) {
    const QDate hoje = agora.date();
    return texto.replace("{hoje}", textoDaData(hoje))
        .replace("{data longa}", dataLonga(hoje))
        .replace("{hora}", horaLonga(agora.time()))
        .replace("{mês}", nomeDoMes(hoje.month()))
        .replace("{ano}", QString::number(hoje.year()));
}

// The tables below are in the order of Tabela.

constexpr PorPeriodo kLegendasDosRelatorios[] = {
    {"Relatório de movimento do dia (despesas)", "Relatório de movimento mensal (despesas)",
     "Relatório de movimento anual (despesas)"},
    {"Relatório de movimento do dia (lucros)", "Relatório de movimento mensal (lucros)",
     "Relatório de movimento anual (lucros)"},
    {"Relatório de movimento do dia (bancário)", "Relatório de movimento mensal (bancário)",
     "Relatório de movimento anual (bancário)"}};
// The day's text is used again by kSubtitulosDasVisoes, so a change to it shows in the reports and
// in the views.
constexpr PorPeriodo kSubtitulosDosRelatorios{"Dados cadastrados: {data longa} até {hora}",
                                              "Dados cadastrados no mês de: {mês} de {ano} até hoje: {hoje}",
                                              "Dados cadastrados no ano de: {ano} até hoje: {hoje} às {hora}"};

struct TextosDosRelatorios {
    PorPeriodo contagem;
    PorPeriodo semDados;
};
constexpr TextosDosRelatorios kDeLancamentos{
    {"Total de cadastros ({hoje}): ", "Total de cadastros no mês de ({mês} de {ano}): ",
     "Total de cadastros no ano de ({ano}): "},
    {"Não há dados cadastrados com a data de hoje!", "Não há dados cadastrados neste mês!",
     "Não há dados cadastrados este ano!"}};
// Borrows the texts it shares with kDeLancamentos, which must therefore be defined first. Its own
// wording is the year's count and the month's message for no data.
constexpr TextosDosRelatorios kDeMovimentos{
    {kDeLancamentos.contagem.dia, kDeLancamentos.contagem.mes, "Total de cadastros neste ano ({ano}): "},
    {kDeLancamentos.semDados.dia, "Não há dados cadastrados este mês!", kDeLancamentos.semDados.ano}};
// Holds QStrings, hence const and not constexpr. The third label is left to the default of
// PalavrasDosTotais, " - Total pendente: R$ ".
const TextosDoFiltrado kTotaisDeMovimentos{"MOVIMENTO BANCARIO", {"Valor total: R$ ", " - Total concluido: R$ "}};

struct TextosDasVisoes {
    PorPeriodo legenda;
    const char* progresso;
    // Stands for the whole totals text when there are no rows, count and sums together, so it is
    // shown as it is, without datado.
    const char* semDados;
};
constexpr TextosDasVisoes kVisoes[] = {
    {{"Movimento do dia de contas a pagar", "Movimento do mês de contas a pagar", "Movimento do ano de contas a pagar"},
     "Carregando contas a pagar",
     "0 cadastros  -  Total de despesas: 0  -  Total pago: 0  -  Total pendente: 0"},
    {{"Movimento do dia de contas a receber", "Movimento do mês de contas a receber",
      "Movimento do ano de contas a receber"},
     "Carregando contas a receber",
     "0 cadastrados  -  Total de lucros: 0  -  Total recebido: 0  -  Total pendente: 0"},
    {{"Movimento do dia de movimento bancario", "Movimento do mês - bancario", "Movimento anual - bancário"},
     "Carregando movimento bancario",
     "0 cadastros  -  Total de movimento: 0  -  Total Conluido: 0  -  Total pendente: 0"}};
constexpr PorPeriodo kContagemDasVisoes{"Total de cadastros hoje ({hoje}) ", "Total de cadastros neste mês ({mês}) ",
                                        "Total de cadastros neste ano ({ano}) "};
constexpr PorPeriodo kSubtitulosDasVisoes{kSubtitulosDosRelatorios.dia,
                                          "Dados cadastrados neste mês: {mês} de {ano} até hoje: {hoje}",
                                          "Dados cadastrados neste ano: {ano} até hoje: {hoje} às {hora}"};
constexpr PorPeriodo kSomaDosMovimentos{"Total de movimento bancario: R$ ", "Total de movimento bancario: R$ ",
                                        "Total de movimento bancário: R$ "};

// Bank movements are settled first, so ladoDe is asked here only about the two tables that have a
// Lado. There escolher takes the payables' value first and the receivables' second: payables
// always get Campo::Data, whatever the order holds.
Campo colunaDaOrdem(const OrdemDasVisoes& ordem, Tabela tabela) {
    if (tabela == Tabela::Bancario)
        return ordem.ordembancario;
    return ladoDe(tabela).escolher(Campo::Data, ordem.ordemreceber);
}

// Takes the date from the caller instead of reading the clock, so that the rows and the texts
// around them speak of the same day. The direction is read from the settings on each call, so a
// change applies from the next report or view.
Filtro filtroDoPeriodo(const Contexto& ctx, const OrdemDasVisoes& ordem, Tabela tabela, Abrangencia abrangencia,
                       QDate hoje) {
    return Filtro(tabela)
        .entre(Periodo::de(abrangencia, hoje))
        .ordenadoPor(colunaDaOrdem(ordem, tabela), sentidoordem(ctx.config));
}

// The default order has Campo::Data in both columns; the payables' openers rely on it, as they
// have no order to pass.
void relatorioDoPeriodo(Contexto& ctx, Tabela tabela, Abrangencia abrangencia, const OrdemDasVisoes& ordem = {}) {
    const bool movimentos = tabela == Tabela::Bancario;
    const TextosDosRelatorios& textos = movimentos ? kDeMovimentos : kDeLancamentos;
    const TextosDoFiltrado daTabela = movimentos ? kTotaisDeMovimentos : textosDoFiltrado(tabela);
    // One reading of the clock serves the query, the subtitle and the count. With two readings, a
    // report asked for just before midnight could select one day's rows and name the next day.
    const QDateTime agora = ctx.relogio.agora();
    Registros registros = carregar(ctx, filtroDoPeriodo(ctx, ordem, tabela, abrangencia, agora.date()));
    // Without rows no report window opens; the period's own message takes its place.
    if (registros.empty())
        return ctx.dialogos->avisar(nullptr, "Info", textos.semDados[abrangencia]);
    // The members are evaluated in the order written, which has to be the order of declaration in
    // Relatorio. That is why the count and the sums are read in totais before grade moves the rows
    // away. With 3 rows, totais is the dated count text followed by "3", a line break and the
    // three sums.
    exibirRelatorio(ctx, {.legenda = kLegendasDosRelatorios[int(tabela)][abrangencia],
                          .tipo = daTabela.tipo,
                          .subtitulo = datado(kSubtitulosDosRelatorios[abrangencia], agora),
                          .totais = datado(textos.contagem[abrangencia], agora) + QString::number(registros.size()) +
                                    "\r\n" + daTabela.totais.com(totalizar(registros)),
                          .lista = listaDe(tabela),
                          .grade = gradeDoRelatorio(tabela, std::move(registros), Brancos::Nenhum)});
}

// Has to run before the rows are moved into a grade, since it counts and sums them.
QString totaisDaVisao(Tabela tabela, Abrangencia abrangencia, const Registros& registros, const QDateTime& agora) {
    if (registros.empty())
        return QString::fromUtf8(kVisoes[int(tabela)].semDados);
    // palavrasDasVisoes has words for payables and receivables only, so those of bank movements
    // are put together here, with the same wide gap before the pending sum.
    const PalavrasDosTotais palavras =
        tabela == Tabela::Bancario
            ? PalavrasDosTotais{kSomaDosMovimentos[abrangencia], "  -  Total concluído: R$ ", kPendentesDasVisoes}
            : palavrasDasVisoes(ladoDe(tabela));
    return datado(kContagemDasVisoes[abrangencia], agora) + QString::number(registros.size()) + " cadastros \r\n" +
           palavras.com(totalizar(registros));
}

} // namespace

// The comparison is exact: "DESC" gives the descending order, while an absent setting, "desc" or
// anything else gives the ascending one.
Sentido sentidoordem(const Configuracoes& config) {
    return config.ler(chaves::Ordem) == "DESC" ? Sentido::Decrescente : Sentido::Crescente;
}

// Unlike relatorioDoPeriodo, it opens its window even when no rows came back, with an empty grade
// and the zero line of kVisoes. The table's number picks the texts, so kVisoes has to keep an
// entry for each Tabela, in its order.
void CarregarMovimentoPeriodo(Contexto& ctx, const OrdemDasVisoes& ordem, Tabela tabela, Abrangencia abrangencia) {
    const TextosDasVisoes& textos = kVisoes[int(tabela)];
    const QDateTime agora = ctx.relogio.agora();
    // The progress text goes along with the query, as it names the table being loaded.
    Registros registros = carregar(ctx, filtroDoPeriodo(ctx, ordem, tabela, abrangencia, agora.date()),
                                   TextosDoProgresso::carregando(textos.progresso));
    const bool semBrancos = tabela == Tabela::Bancario && abrangencia == Abrangencia::Ano;
    // As in the reports, totais reads the rows before grade takes them.
    exibirPeriodo(
        ctx, {.legenda = textos.legenda[abrangencia],
              .subtitulo = datado(kSubtitulosDasVisoes[abrangencia], agora),
              .totais = totaisDaVisao(tabela, abrangencia, registros, agora),
              .lista = listaDe(tabela),
              .grade = gradeDoPeriodo(tabela, std::move(registros), semBrancos ? Brancos::Nenhum : Brancos::Todos)});
}

// The three payables' openers take no order, because colunaDaOrdem would ignore it for this table.
void retdiapagar(Contexto& ctx) {
    relatorioDoPeriodo(ctx, Tabela::Pagar, Abrangencia::Dia);
}

void retmespagar(Contexto& ctx) {
    relatorioDoPeriodo(ctx, Tabela::Pagar, Abrangencia::Mes);
}

void retanopagar(Contexto& ctx) {
    relatorioDoPeriodo(ctx, Tabela::Pagar, Abrangencia::Ano);
}

// From here on the openers share the signature that naOrdem expects, which lets a menu bind each
// of them to the order in force when it is clicked.
void retdiareceber(Contexto& ctx, const OrdemDasVisoes& ordem) {
    relatorioDoPeriodo(ctx, Tabela::Receber, Abrangencia::Dia, ordem);
}

void retmesreceber(Contexto& ctx, const OrdemDasVisoes& ordem) {
    relatorioDoPeriodo(ctx, Tabela::Receber, Abrangencia::Mes, ordem);
}

void retanoreceber(Contexto& ctx, const OrdemDasVisoes& ordem) {
    relatorioDoPeriodo(ctx, Tabela::Receber, Abrangencia::Ano, ordem);
}

// Of the two columns in ordem, the bank reports use ordembancario.
void mnuretdiabancario(Contexto& ctx, const OrdemDasVisoes& ordem) {
    relatorioDoPeriodo(ctx, Tabela::Bancario, Abrangencia::Dia, ordem);
}

void mnuretmesbancario(Contexto& ctx, const OrdemDasVisoes& ordem) {
    relatorioDoPeriodo(ctx, Tabela::Bancario, Abrangencia::Mes, ordem);
}

void mnuretanualbancario(Contexto& ctx, const OrdemDasVisoes& ordem) {
    relatorioDoPeriodo(ctx, Tabela::Bancario, Abrangencia::Ano, ordem);
}

} // namespace orvalis
