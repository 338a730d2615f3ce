/*
 * Builds the main window's menus and tool bar as trees of Comando values; the openers run only
 * when an item is chosen. Itens wraps the openers that take the Contexto, while acao and marcavel
 * wrap handlers without arguments, mostly calls back into Principal. comAtalho and comIcone add to
 * a finished Comando, and submenu groups the results. The closures hold the Contexto and the
 * Principal by reference, so both must outlive the menus and the bar.
 */
#include "shell/comandos.h"

#include "agenda/agenda.h"
#include "contacts/contacts.h"
#include "entries/entries.h"
#include "lists/lists.h"
#include "mail/mail.h"
#include "platform/lancador.h"
#include "reports/reports.h"
#include "shell/backup.h"
#include "shell/bloqueio.h"
#include "shell/gerenciador_de_login.h"
#include "shell/principal.h"
#include "statistics/statistics.h"

namespace orvalis {
namespace {

// Has no leading slash, since abrirPaginaDoSite puts in the one that is missing. The Sobre menu
// and the tool bar share it, so both open the same page.
constexpr const char* kPaginaDoProduto = "produtos/orvalis";

// For handlers that take no arguments. The designators must follow the order in which Comando
// declares its fields, or this does not compile.
Comando acao(const QString& nome, const QString& texto, std::function<void()> fazer) {
    return {.texto = texto, .acao = std::move(fazer), .nome = nome};
}

// Gives no starting state, and the handler takes no argument: it is told to switch, not to which
// state.
Comando marcavel(const QString& nome, const QString& texto, std::function<void()> fazer) {
    return {.texto = texto, .acao = std::move(fazer), .nome = nome, .marcavel = true};
}

Comando comAtalho(const QString& atalho, Comando comando) {
    comando.atalho = atalho;
    return comando;
}

Comando comIcone(const QString& icone, Comando comando) {
    comando.icone = icone;
    return comando;
}

void abrirPaginaDoSite(Contexto& ctx, const QString& pagina) {
    const QString site = ctx.config.ler(chaves::SiteDoProduto);
    // The || binds tighter than the ?:, so an empty page, or a site that ends in a slash, is
    // joined as it is. With suporte.aspx, a site ending in /loja/ and one ending in /loja both
    // give /loja/suporte.aspx.
    abrirEndereco(QUrl(pagina.isEmpty() || site.endsWith('/') ? site + pagina : site + '/' + pagina));
}

// Capturing p by reference binds to the window, not to this parameter, so the lambdas stay valid
// after the return. The last argument picks the side: abrirContatos gets kReceber for clients and
// kPagar for suppliers, abrirCentros gets kPagar for cost and kReceber for profit.
Comando menuPrincipal(const Itens& item, Principal& p) {
    return submenu(
        "..:: Menu Principal",
        {
            comAtalho("Ctrl+F1", item("mnuclientes", "Cadastro de Clientes", abrirContatos, kReceber)),
            comAtalho("Ctrl+F2", item("mnufornecedores", "Cadastro de Fornecedores", abrirContatos, kPagar)),
            comAtalho("Ctrl+F3", item("mnucentrocusto", "Centro de custo", abrirCentros, kPagar)),
            comAtalho("Ctrl+F4", item("mnucentrolucro", "Centro de lucro", abrirCentros, kReceber)),
            comAtalho("Ctrl+F5", item("mnucompromissos", "Compromissos", abrirCompromissos)),
            submenu("Gerenciador de login",
                    {
                        marcavel("mnulogininiciar", "Exibir menu de login ao inicar", [&p] { p.alternarLogin(); }),
                        comAtalho("Ctrl+F6", item("mnuconflogin", "Configurar usuários", abrirGerenciadorDeLogin)),
                        comAtalho("Ctrl+F7", item("mnubloquearsoft", "Bloquear software", bloquearSoftware)),
                    }),
            kSeparador,
            comAtalho("Ctrl+P", acao("mnucaddespesas", "Cadastar contas a pagar", [&p] { p.abas().adicionarpagar(); })),
            comAtalho("Ctrl+R",
                      acao("mnucadrececeber", "Cadastrar contas a receber", [&p] { p.abas().adicionarreceber(); })),
            comAtalho("Ctrl+M",
                      acao("mnucadbancario", "Cadastrar Movimento bancário", [&p] { p.abas().adicionarmovimento(); })),
            comAtalho("Ctrl+B", acao("mnucadbancos", "Cadastrar bancos e caixa", [&p] { p.abas().adicionarbanco(); })),
            kSeparador,
            comAtalho("Shift+Del", acao("mnusair", "Sair", [&p] { p.close(); })),
        });
}

Comando menuExibir(Principal& p) {
    const auto ligavel = [&p](const QString& nome, const QString& texto, const Chave& chave) {
        // The handler copies the name and the key, since both parameters are references and the
        // QString made from the literal is gone once the item is built. Captured by reference, the
        // name would dangle at the click.
        return marcavel(nome, texto, [&p, nome, chave] { p.alternar(nome, chave); });
    };
    return submenu(
        "Exibir",
        {
            ligavel("mnualertavenc", "Alertar sobre vencimentos", chaves::AlertasVencimento),
            ligavel("mnudicadia", "Dica do dia", chaves::ExibirDica),
            marcavel("mnuiniciar", "Iniciar com o windows", [&p] { p.alternarInicio(); }),
            marcavel("mnuexibirprincipal", "Dados na página principal", [&p] { p.alternarDadosNaPagina(); }),
            ligavel("mnuatualizarsaldo", "Atualizar saldo automaticamente", chaves::AtualizarSaldo),
            kSeparador,
            comAtalho("Ctrl+F8", acao("mnuconfiguracoes", "Configurações", [&p] { p.mostrarConfiguracoes(); })),
        });
}

// The text editor and the calculator are started without arguments, hence acao; the other items
// need the Contexto and go through Itens.
Comando menuFerramentas(const Itens& item) {
    return submenu(
        "Ferramentas",
        {
            comAtalho("Shift+F1", item("mnuordemserv", "ORDEM DE SERVIÇO", abrirOrdemDeServico)),
            comAtalho("Shift+F2", item("mnucalendario", "Calendário", abrirCalendario)),
            comAtalho("Shift+F3", acao("mnublocodenotas", "Bloco de notas", iniciarEditorDeTexto)),
            comAtalho("Shift+F4", acao("mnucalculadora", "Calculadora", iniciarCalculadora)),
            comAtalho("Shift+F5", item("mnujurosdesconto", "Calculo de juros e descontos", abrirJurosEDescontos)),
            comAtalho("Shift+F6", item("mnujurosparcelado", "Calculo de juros em parcelas", abrirJurosEmParcelas)),
            item("mnuboleto", "Gerar Boleto bancario", abrirBoleto),
        });
}

// Itens stores an argument in the type it is given, so a page passed as QString makes the closure
// own its text instead of a pointer.
Comando menuSobre(const Itens& item, Principal& p) {
    return submenu(
        "Sobre",
        {
            acao("mnumostrardicadia", "Mostrar dica do dia", [&p] { p.mostrarDica(); }),
            comAtalho("F1", item("mnusoftware", "O software", abrirPaginaDoSite, QString::fromUtf8(kPaginaDoProduto))),
            comAtalho("F2", item("mnumanual", "Manual do software", abrirPaginaDoSite,
                                 QString("produtos/orvalis/manual.aspx"))),
            kSeparador,
            comAtalho("F3", item("mnusuporte", "Suporte Técnico", abrirPaginaDoSite, QString("suporte.aspx"))),
            comAtalho("F4", item("mnucontato", "Fale Conosco", abrirPaginaDoSite, QString("contato.aspx"))),
            comAtalho("F5", item("mnuboletim", "Boletim Informativo (Newsletter)", abrirPaginaDoSite,
                                 QString("newsletter.aspx"))),
            comAtalho("F6", item("mnuvelmora", "Visite nosso site", abrirPaginaDoSite, QString(""))),
        });
}

} // namespace

// Calls principal.abas() while building, so it must be ready by then. What ordemDasVisoes() gives
// must live as long as the menus, since items of menuVisaoGeral keep a reference to it.
std::vector<Comando> menusDaPrincipal(Contexto& ctx, Principal& principal) {
    // Needed only while building: its closures bind to the Contexto itself, not to this local.
    const Itens item{ctx};
    return {
        menuPrincipal(item, principal),
        menuExibir(principal),
        menuVisaoGeral(ctx, principal.abas().ordemDasVisoes()),
        menuRelatorios(ctx, principal.abas().ordemDasVisoes()),
        menuGraficos(ctx),
        menuEstatisticas(ctx),
        submenu("Via e-mail", {item("mnuretviaemail", "Relatório via e-mail", mnuretviaemail),
                               item("mnuestviaemail", "Estatísticas via e-mail", mnuestviaemail)}),
        submenu("Backup", {comAtalho("Ctrl+F11", item("mnurealizarbak", "Realizar Backup", mnurealizarbak)),
                           comAtalho("Ctrl+F12", item("mnurestbak", "Restaurar Backup", mnurestbak))}),
        menuFerramentas(item),
        menuSobre(item, principal),
    };
}

// Repeats openers of the menus under names of its own, clientes beside mnuclientes, so a change in
// an opener's parameters touches both lists. No shortcuts are set here: Ctrl+F1 for clients, for
// one, belongs to the menu's item.
std::vector<Comando> barraDaPrincipal(Contexto& ctx, Principal& principal) {
    const Itens item{ctx};
    return {
        kSeparador,
        comIcone("im-user", item("clientes", "Clientes", abrirContatos, kReceber)),
        comIcone("group", item("fornecedores", "Fornecedores", abrirContatos, kPagar)),
        comIcone("view-calendar-tasks", item("comp", "Compromissos", abrirCompromissos)),
        submenu("Relatório",
                {
                    item("retpagar", "Contas a pagar", abrirConfRelatorio, Tabela::Pagar),
                    item("retreceber", "Contas a receber", abrirConfRelatorio, Tabela::Receber),
                    item("retbancario", "Movimento bancario", abrirConfRelatorio, Tabela::Bancario),
                    item("retclientes", "Clientes", retcliente),
                    item("retfornecedores", "Fornecedores", retfornecedor),
                },
                "view-financial-list"),
        submenu("Gráficos",
                {
                    item("grapagar", "Contas a pagar", abrirConfGrafico, Tabela::Pagar),
                    item("grareceber", "Contas a receber", abrirConfGrafico, Tabela::Receber),
                    item("grabancario", "Movimento bancário", abrirConfGrafico, Tabela::Bancario),
                },
                "office-chart-bar"),
        submenu("Estatisticas",
                {
                    item("estpagar", "Contas a pagar", estpagar),
                    item("estreceber", "Contas a receber", estreceber),
                    item("estbancario", "Movimento bancário", estmovimento),
                },
                "view-statistics"),
        kSeparador,
        comIcone("help-about", item("sobre", "Sobre", abrirPaginaDoSite, QString::fromUtf8(kPaginaDoProduto))),
        kSeparador,
        comIcone("application-exit", acao("sair", "Sair", [&principal] { principal.close(); })),
    };
}

} // namespace orvalis
