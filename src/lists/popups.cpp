/*
 * Builds the context menus of the four tabs as lists of Comando, which popup turns into a QMenu.
 * Small helpers make single items or whole submenus, and each item carries a function that runs at
 * the click, long after the builder has returned. For that reason the helpers copy texts, sides
 * and choices into these functions, but hold the context, the tab and the chosen view column by
 * reference. Payables and receivables share one builder, in which Lado picks the texts, the names
 * and the functions to open. Check marks are arranged last, once the menu and its submenus exist.
 */
#include "lists/popups.h"

#include "agenda/agenda.h"
#include "analysis/analysis.h"
#include "bank/bank.h"
#include "contacts/contacts.h"
#include "entries/entries.h"
#include "frame/menus.h"
#include "lists/aba_de_contas.h"
#include "lists/aba_de_lancamentos.h"
#include "lists/aba_de_movimentos.h"
#include "reports/reports.h"
#include "statistics/statistics.h"

#include <QActionGroup>

namespace orvalis {
namespace {

using Abridor = std::function<void(Contexto&)>;
using Itens = std::vector<Comando>;

// Serves both as the title of the direction submenu and as the sign by which cuidarDasMarcas finds
// it again, so the two uses must stay the same text.
constexpr char kDefinirOrdem[] = "Definir ordem";

// Makes an item that calls abridor with ctx and the further arguments. abre(texto, abrirCentros,
// ctx, lado), for instance, runs abrirCentros(ctx, lado) at the click. The arguments are copied,
// so a local Lado may be passed; ctx is held by reference and must outlive the menu.
template <class Funcao, class... Argumentos>
Comando abre(const QString& texto, Funcao abridor, Contexto& ctx, Argumentos... argumentos) {
    return {texto, [=, &ctx] { abridor(ctx, argumentos...); }};
}

// Takes a copy and gives it back changed, so that it can wrap the result of abre, which sets no
// more than text and action. comNome works the same way, and the two can be nested.
Comando comIcone(Comando item, const QString& icone) {
    item.icone = icone;
    return item;
}

Comando comNome(Comando item, const QString& nome) {
    item.nome = nome;
    return item;
}

// The action holds the tab by reference, here and in the next three helpers, so a tab must live as
// long as its menu.
Comando adicionar(Aba& aba, const QString& texto, const QString& nome) {
    return {.texto = texto, .acao = [&aba] { aba.adicionar(); }, .icone = "list-add", .nome = nome};
}

Comando alterar(Aba& aba, const QString& texto, const QString& nome) {
    return {.texto = texto, .acao = [&aba] { aba.alterar(); }, .icone = "document-edit", .nome = nome};
}

Comando remover(Aba& aba, const QString& texto, const QString& nome) {
    return {.texto = texto, .acao = [&aba] { aba.remover(); }, .icone = "edit-delete", .nome = nome};
}

Comando multiplos(AbaDeLancamentos& aba, const QString& texto, const QString& nome) {
    return {.texto = texto, .acao = [&aba] { aba.multiplos(); }, .icone = "document-multiple", .nome = nome};
}

Comando configuracoes(const QString& texto, const std::function<void()>& abrirConfiguracoes) {
    return {.texto = texto, .acao = abrirConfiguracoes, .icone = "configure"};
}

/// The direction is one setting, which another popup or the settings window may have changed since.
void desmarcarSentidoAntigo(const Contexto& ctx, const QMenu& sentidos) {
    // Position 0 is "Crescente" and 1 is "Decrescente", as sentidoDasVisoes lists them; a change
    // of order there must be made here too. With the ascending direction in force, item 1 loses
    // its mark. Nothing is checked here: if the direction was changed elsewhere, the submenu opens
    // with no mark at all.
    sentidos.actions().at(sentidoordem(ctx.config) == Sentido::Crescente ? 1 : 0)->setChecked(false);
}

/// In each submenu at most one item carries the check mark.
void cuidarDasMarcas(Contexto& ctx, QMenu* menu) {
    // A QActionGroup is exclusive by default. One group for each menu level keeps the marks apart:
    // in the movements popup, choosing a direction must not clear the mark of the chosen period.
    // The menu is the group's parent and deletes it.
    auto* grupo = new QActionGroup(menu);
    for (QAction* item : menu->actions()) {
        if (item->isCheckable())
            grupo->addAction(item);
        else if (item->menu())
            cuidarDasMarcas(ctx, item->menu());
    }
    // Done at each opening, because the setting can change while the menu exists. With the menu as
    // context object the connection ends when the menu is destroyed.
    if (menu->title() == kDefinirOrdem)
        QObject::connect(menu, &QMenu::aboutToShow, menu, [&ctx, menu] { desmarcarSentidoAntigo(ctx, *menu); });
}

QMenu* popup(Contexto& ctx, Aba& aba, const QString& nome, const QString& titulo, const Itens& itens) {
    QMenu* menu = menuDe(ctx, &aba, nome, itens);
    menu->setTitle(titulo);
    // Has to follow menuDe, since it walks through the finished actions and their submenus.
    cuidarDasMarcas(ctx, menu);
    return menu;
}

// Puts the caller's items first and the common ones after them. The caller passes those whose
// order differs between payables and receivables.
Comando recursos(Contexto& ctx, AbaDeLancamentos& aba, const QString& texto, Itens itens) {
    const Lado lado = aba.lado();
    // Some functions serve both sides and get lado as an argument. Others exist once for each
    // side, and there lado.escolher picks the function itself: the receivables' "Vencimento do
    // mês" runs vencmesreceber(ctx).
    itens.insert(itens.end(),
                 {abre(lado.escolher("Histórico por fornecedor", "Histórico de cliente"), abrirFinanceiro, ctx, lado),
                  abre("Gerar Ordem de Serviço", abrirOrdemDeServico, ctx),
                  kSeparador,
                  abre("Visualizar contas por mês", abrirPorMes, ctx, lado),
                  abre(lado.escolher("Visualizar vencimento por mês", "Visualizar vencimentos por mês"),
                       abrirVencimentosPorMes, ctx, lado),
                  kSeparador,
                  abre("Vencimento do mês", lado.escolher(vencmespagar, vencmesreceber), ctx),
                  {.texto = "Efetuar Baixa", .acao = [&aba] { aba.efetuarBaixa(); }},
                  {.texto = "Imprimir recibo",
                   .acao = [&aba] { aba.recibo(); },
                   .icone = "document-print",
                   .nome = lado.escolher("mnpoprecebopagar", "popreciboreceber")}});
    return submenu(texto, std::move(itens));
}

// Filled by position in braces: day, month, year. The three have the same type, so a swapped pair
// would compile and open the wrong period.
struct PorPeriodo {
    Abridor dia, mes, ano;
};

/// The shape of the submenus of reports, charts and statistics: each of `outros` follows a separator.
Itens porPeriodo(Contexto& ctx, const Comando& personalizado, PorPeriodo abridores, const Itens& outros = {}) {
    // Without `outros` this gives five entries, the separator included. Each further item adds
    // two, so the reports, with party and centre, come to nine.
    Itens itens{personalizado, kSeparador, abre("Do dia", abridores.dia, ctx), abre("Do mês", abridores.mes, ctx),
                abre("Do ano", abridores.ano, ctx)};
    for (const Comando& outro : outros)
        itens.insert(itens.end(), {kSeparador, outro});
    return itens;
}

// The custom report is opened for the table of the side and the centres' report for the side
// itself, while daParte gets the context alone and must already belong to the right side.
Comando relatorios(Contexto& ctx, const Lado& lado, PorPeriodo abridores, Abridor daParte) {
    return submenu(
        "Relatório",
        porPeriodo(ctx, abre("Personalizado", abrirConfRelatorio, ctx, lado.tabela), abridores,
                   {abre(lado.escolher("Fornecedor", "Cliente"), daParte, ctx),
                    abre(lado.escolher("Centro de custo", "Centro de lucro"), abrirRelatorioDeCentros, ctx, lado)}),
        "document-preview");
}

Comando graficos(Contexto& ctx, const Lado& lado, PorPeriodo abridores) {
    return submenu("Gráfico", porPeriodo(ctx, abre("Personalizado", abrirConfGrafico, ctx, lado.tabela), abridores),
                   "office-chart-bar");
}

// `geral` takes the place that the settings window has in reports and charts: it is opened with
// the context alone, under "Personalizado".
Comando estatisticas(Contexto& ctx, Abridor geral, PorPeriodo abridores, const Itens& porNome) {
    return submenu("Estatística", porPeriodo(ctx, abre("Personalizado", geral, ctx), abridores, porNome),
                   "view-statistics");
}

// Each pair holds the text shown and the text given to escolherPeriodo. They differ where the
// wording depends on the side: the receivables show "Somente deste mês" but still pass "Apenas
// deste mês". Rewording an item must therefore leave the second text as it is.
Comando periodosDaLista(AbaDeLancamentos& aba, const QString& textoDoMes, const QString& textoDoAno) {
    const std::pair<QString, QString> periodos[] = {{"Todos os dados (Padrão)", "Todos os dados"},
                                                    {"Apenas do dia", "Apenas do dia"},
                                                    {"Ultimos 7 dias", "Ultimos 7 dias"},
                                                    {"Ultimos 15 dias", "Ultimos 15 dias"},
                                                    {textoDoMes, "Apenas deste mês"},
                                                    {textoDoAno, "Apenas deste ano"}};
    Itens itens;
    for (const auto& periodo : periodos)
        itens.push_back({periodo.first, [&aba, escolha = periodo.second] { aba.escolherPeriodo(escolha); }});
    return submenu("Visualizar dados", std::move(itens));
}

/// This and the next set the order of the period views, reports and charts. The list keeps its own.
Comando sentidoDasVisoes(Contexto& ctx, Aba& aba) {
    const auto item = [&](const QString& texto, const QString& ordem) -> Comando {
        // `ordem` is copied because it refers to a temporary of the call below. The setting is
        // saved before the list is loaded again.
        const auto definir = [&ctx, &aba, ordem] {
            ctx.config.salvar(chaves::Ordem, ordem);
            aba.listar();
        };
        return {.texto = texto, .acao = definir, .marcavel = true};
    };
    // desmarcarSentidoAntigo relies on the ascending item being first.
    return submenu(kDefinirOrdem, {item("Crescente", "ASC"), item("Decrescente", "DESC")});
}

// `ordem` is a field of the caller's OrdemDasVisoes, and the click writes straight into it. It
// must outlive the menu, and the choice lasts as long as that object does, for no setting is saved
// here. The items carry no check mark.
Comando colunaDasVisoes(Aba& aba, const QString& texto, Campo& ordem,
                        std::initializer_list<std::pair<QString, Campo>> colunas) {
    Itens itens;
    for (const auto& coluna : colunas) {
        // Capturing `ordem` by reference binds to the caller's field, not to the parameter, and so
        // stays valid after the return. The column is copied out of the initializer list, which
        // does not last.
        const auto definir = [&aba, &ordem, campo = coluna.second] {
            ordem = campo;
            aba.listar();
        };
        itens.push_back({coluna.first, definir});
    }
    return submenu(texto, std::move(itens));
}

// For a day in March 2024, Abrangencia::Mes gives "mês de", the name of month 3 and "do ano de
// 2024". Any other value gives "ano de 2024".
QString avisoDoPeriodo(Abrangencia abrangencia, QDate hoje) {
    const QString ano = QString::number(hoje.year());
    const QString periodo =
        abrangencia == Abrangencia::Mes ? "mês de " + nomeDoMes(hoje.month()) + " do ano de " + ano : "ano de " + ano;
    return "Ao selecionar está opção o software ira mostrar apenas os dados referente ao " + periodo +
           " para visulizar todos os dados novamente basta selecionar a opção 'Todos os dados (Padrão)'";
}

// `valor` goes to the setting and `periodo` to the tab, so the two must mean the same period.
// Without `aviso` no message follows, as with the item for all data.
Comando periodoDosMovimentos(Contexto& ctx, AbaDeMovimentos& aba, const QString& texto, const QString& valor,
                             const QString& periodo, std::optional<Abrangencia> aviso = {}) {
    // The date is asked for at the click and not when the menu is built, so a program left open
    // into the next month names the right one. The message comes last, after the period has been
    // handed to the tab.
    const auto escolher = [=, &ctx, &aba] {
        ctx.config.salvar(chaves::VisualizarDadosBancario, valor);
        aba.escolherPeriodo(periodo);
        if (aviso)
            ctx.dialogos->informar(&aba, "Aviso", avisoDoPeriodo(*aviso, ctx.hoje()));
    };
    return {.texto = texto, .acao = escolher, .marcavel = true};
}

} // namespace

// The tab's side decides everything that differs between the two menus. A new item needs its text,
// its name and its function for both sides.
QMenu* poplancamentos(Contexto& ctx, AbaDeLancamentos& aba, OrdemDasVisoes& ordem,
                      const std::function<void()>& abrirConfiguracoes) {
    const Lado lado = aba.lado();
    // Made beforehand because the sides show them in opposite order: the goals come first for
    // payables, the comparison first for receivables.
    const Comando metas = abre("Projeções e Metas", lado.escolher(metadesp, metarec), ctx);
    const Comando comparativo = abre("Comparativo entre meses e anos", lado.escolher(comparardesp, compararrec), ctx);
    // Only the receivables' period reports follow the column chosen under "Personalizar".
    const PorPeriodo relatoriosDoPeriodo =
        lado.pagar()
            ? PorPeriodo{retdiapagar, retmespagar, retanopagar}
            : PorPeriodo{naOrdem(retdiareceber, ordem), naOrdem(retmesreceber, ordem), naOrdem(retanoreceber, ordem)};
    // The same submenu has two places: directly in the payables popup, and as the last entry of
    // "Personalizar" in the receivables one. The view column, too, can be chosen only among the
    // receivables, so this function writes to no other field than ordem.ordemreceber.
    const Comando periodos = periodosDaLista(aba, lado.escolher("Apenas deste mês", "Somente deste mês"),
                                             lado.escolher("Apenas deste ano", "Somente deste ano"));
    const Itens itens{
        adicionar(aba, lado.escolher("Adicionar despesa", "Adicionar receita"),
                  lado.escolher("popadicionarpagar", "popadicionarreceber")),
        multiplos(aba, lado.escolher("Adicionar multiplas despesas", "Adicionar multiplas receitas"),
                  lado.escolher("popmultiplos", "popmultiplosreceber")),
        alterar(aba, lado.escolher("Alterar despesa", "Alterar receita"),
                lado.escolher("popalterarpagar", "popalterarreceber")),
        remover(aba, lado.escolher("Remover despesa", "Remover receita"),
                lado.escolher("popremoverpagar", "popremoverreceber")),
        kSeparador,
        comNome(abre(lado.escolher("Adicionar centro de custo", "Adicionar centro de lucro"), abrirCentros, ctx, lado),
                lado.escolher("popadcentrocusto", "popadcentroluco")),
        kSeparador,
        recursos(ctx, aba, lado.escolher("Recursos adicionais", "Recursos Adicionais"),
                 {abre(lado.escolher("Gerenciamento de despesas", "Gerenciamento de receitas"), abrirGerenciamento, ctx,
                       lado),
                  lado.pagar() ? metas : comparativo, lado.pagar() ? comparativo : metas}),
        kSeparador,
        relatorios(ctx, lado, relatoriosDoPeriodo, lado.escolher(retfornecedor, retcliente)),
        graficos(ctx, lado,
                 lado.pagar() ? PorPeriodo{gradiapagar, gramespagar, granopagar}
                              : PorPeriodo{gradiareceber, gramesreceber, granoreceber}),
        estatisticas(ctx, lado.escolher(estpagar, estreceber),
                     lado.pagar() ? PorPeriodo{estdiapagar, estmespagar, estanopagar}
                                  : PorPeriodo{estdiareceber, estmesreceber, estanoreceber},
                     {abre(lado.escolher("Fornecedor", "Cliente"), lado.escolher(estfornecedor, estcliente), ctx),
                      abre(lado.escolher("Centro de custo", "Centro de lucro"),
                           lado.escolher(estcentrocusto, estcentrolucro), ctx)}),
        kSeparador,
        lado.pagar() ? periodos
                     : submenu("Personalizar", {sentidoDasVisoes(ctx, aba),
                                                colunaDasVisoes(aba, "Organizador por", ordem.ordemreceber,
                                                                {{"Data (Padrão)", Campo::Data},
                                                                 {"Descrição", Campo::Descricao},
                                                                 {"Documento", Campo::Documento},
                                                                 {"Vencimento", Campo::Vencimento},
                                                                 {"Cliente", Campo::Parte},
                                                                 {"Conta origem", Campo::Origem},
                                                                 {"Valor", Campo::Valor},
                                                                 {"Estatus", Campo::Estatus}}),
                                                periodos}),
        kSeparador,
        configuracoes("Configurações do software", abrirConfiguracoes),
    };
    return popup(ctx, aba, lado.escolher("poppagar", "popreceber"), lado.escolher("contas a pagar", "Contas a receber"),
                 itens);
}

// Report, chart and statistics are single items here, without the submenus by period. Direction
// and column stand in the menu itself. The periods are saved as "0" for all data, "1" for the
// month and "2" for the year, though the menu shows the year before the month; only the last two
// bring up the message.
QMenu* popmovimento(Contexto& ctx, AbaDeMovimentos& aba, OrdemDasVisoes& ordem,
                    const std::function<void()>& abrirConfiguracoes) {
    const Itens itens{
        adicionar(aba, "Adicionar", "popadicionarmov"),
        alterar(aba, "Alterar", "popalterarmov"),
        remover(aba, "Remover", "popremovermov"),
        kSeparador,
        comIcone(abre("Relatório", abrirConfRelatorio, ctx, Tabela::Bancario), "document-preview"),
        comIcone(abre("Gráfico", abrirConfGrafico, ctx, Tabela::Bancario), "office-chart-bar"),
        comIcone(abre("Estatística", estmovimento, ctx), "view-statistics"),
        kSeparador,
        sentidoDasVisoes(ctx, aba),
        colunaDasVisoes(aba, "Organizar dados por", ordem.ordembancario,
                        {{"Data (Padrão)", Campo::Data},
                         {"Tipo de movimento", Campo::Movimento},
                         {"Conta origem", Campo::Origem},
                         {"Conta destino", Campo::Destino},
                         {"Valor", Campo::Valor},
                         {"Estatus", Campo::Estatus}}),
        submenu("Visualizar dados",
                {periodoDosMovimentos(ctx, aba, "Todos os dados (Padrão)", "0", "Todos os dados"),
                 periodoDosMovimentos(ctx, aba, "Somente deste ano", "2", "Apenas deste ano", Abrangencia::Ano),
                 periodoDosMovimentos(ctx, aba, "Somente deste mês", "1", "Apenas deste mês", Abrangencia::Mes)}),
        kSeparador,
        configuracoes("Configurações", abrirConfiguracoes),
    };
    return popup(ctx, aba, "popmovimento", "Movimento", itens);
}

// Takes no OrdemDasVisoes and no function for the settings, as it offers neither a view order nor
// the settings window. None of its items asks for a check mark.
QMenu* popcaixa(Contexto& ctx, AbaDeContas& aba) {
    const Itens itens{
        adicionar(aba, "Adicionar", "popadicionarcaixa"),
        alterar(aba, "Alterar", "popalterarcaixa"),
        remover(aba, "Remover", "popremovercaixa"),
        kSeparador,
        {.texto = "Imprimir dados", .acao = [&aba] { aba.imprimirDados(); }, .icone = "document-print"},
        comNome(abre("Extrato bancário", abrirExtrato, ctx), "mnuextrato"),
        kSeparador,
        comNome(abre("Estatística por período", abrirSaldosDoPeriodo, ctx), "mnuestbanco"),
        comNome(abre("Saldo no dia definido", abrirSaldosNoDia, ctx), "mnusaldobanco"),
    };
    return popup(ctx, aba, "popcaixa", "Caixa", itens);
}

} // namespace orvalis
