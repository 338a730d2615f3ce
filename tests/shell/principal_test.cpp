/*
 * Follows the main window from start to end: its lists, its cover, the alert, the help keys and
 * what it does when its book fails, vanishes or is replaced. Tests set up books and settings first
 * and call `comecar()` afterwards. Later changes made from outside are noticed at `reativar()`,
 * which checks the book again, refreshes the window and saves the column layouts. `pausas` tells
 * whether a lost book was waited for.
 */
#include "frame/progresso.h"
#include "programa.h"

namespace orvalis {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using JanelaPrincipal = Programa;

TEST_F(JanelaPrincipal, StartsAtOnceWithItsListsAndEndsWithEveryWindow) {
    lancar(kPagar, {.valor = reais("1.250,00"), .descricao = "Aluguel"});
    // The background picture is optional, and the start must go on without it.
    QFile::remove(ctx.pastas.arquivo("fundo.gif"));
    comecar();
    EXPECT_FALSE(aberta("frmlogin"));
    EXPECT_THAT(despesas(), ElementsAre(u"Aluguel"));
    EXPECT_EQ(texto("statusbar"), " Seja bem vindo ao software   -   terça-feira, 10 de março de 2026");
    EXPECT_LE(janela("frmprincipal")->minimumSizeHint().width(), 1366);

    menu("mnuconfiguracoes");
    // Taken away so that its return proves that leaving by the tool bar saved the columns.
    QFile::remove(ctx.pastas.arquivo("pagar.ini"));
    acionar("tbrbarra", {"Sair"});
    EXPECT_TRUE(encerrado());
    EXPECT_TRUE(QFile::exists(ctx.pastas.arquivo("pagar.ini")));
}

TEST_F(JanelaPrincipal, TheMenuReportsFollowTheOrderChosenInThePopups) {
    // Stored as 20, 300, 1, so neither the order of entry nor its reverse gives the ascending
    // lists expected below.
    for (const char* valor : {"20", "300", "1"}) {
        movimentar({.valor = reais(QString::fromUtf8(valor))});
        lancar(kReceber, {.valor = reais(QString::fromUtf8(valor))});
    }
    comecar();
    // The order is chosen in the lists of the main window before the reports exist, and each of
    // them has to take it over when it opens.
    acionar("popmovimento", {"Organizar dados por", "Valor"});
    acionar("popreceber", {"Personalizar", "Organizador por", "Valor"});
    menu("mnuretanualbancario");
    EXPECT_EQ(coluna("frmrelatorio/lstmovimento", 4), (QStringList{"R$ 1,00", "R$ 20,00", "R$ 300,00"}));
    menu("mnuretanolucros");
    EXPECT_EQ(coluna("frmrelatorio/lstreceber", 5), (QStringList{"R$ 1,00", "R$ 20,00", "R$ 300,00"}));
    menu("mnuanualbancario");
    EXPECT_EQ(coluna("frmmovimento/lstmovimento", 4), (QStringList{"R$ 1,00", "R$ 20,00", "R$ 300,00"}));
}

TEST_F(JanelaPrincipal, AFailedLoadIsReportedOnceAndLeavesTheWindowOpen) {
    estragar("receber");
    comecar();
    // The book in use stays the same, so nothing says that it was set to the local one.
    const QString relato = mensagem().texto;
    EXPECT_TRUE(relato.startsWith("Ocorreu o seguinte erro ao tentar abrir o banco de dados: "));
    EXPECT_FALSE(relato.contains("definido como local"));
    EXPECT_EQ(ctx.conexao.caminho(), ctx.pastas.bancoLocal());
    EXPECT_TRUE(aberta("frmprincipal"));
    // Columns are not saved after a load that failed.
    EXPECT_FALSE(QFile::exists(ctx.pastas.arquivo("pagar.ini")));
}

TEST_F(JanelaPrincipal, TheCoverHidesTheWholeTabArea) {
    lancar(kPagar, {.descricao = "Aluguel"});
    ctx.config.ligar(chaves::ExibirPrincipal, false);
    comecar();
    EXPECT_THAT(despesas(), IsEmpty());
    EXPECT_TRUE(achar("picprincipal")->isVisible());
    fotografar("frmprincipal", "capa");

    menu("mnuexibirprincipal");
    EXPECT_THAT(despesas(), ElementsAre(u"Aluguel"));
    EXPECT_TRUE(achar("lstpagar")->isVisible());
    EXPECT_EQ(ctx.config.ler(chaves::ExibirPrincipal), "1");

    // Starts as true, so the check fails too if no message ever appears. The note must come while
    // the lists are still visible, and the cover goes up only once it is closed.
    bool cobertaDuranteONota = true;
    dialogos.duranteAMensagem = [&](const Mensagem&) { cobertaDuranteONota = achar("picprincipal")->isVisible(); };
    menu("mnuexibirprincipal");
    EXPECT_FALSE(cobertaDuranteONota);
    EXPECT_EQ(mensagem().titulo, "Info");
    EXPECT_TRUE(achar("picprincipal")->isVisible());
    EXPECT_FALSE(achar("xtab")->isVisible());
    EXPECT_EQ(ctx.config.ler(chaves::ExibirPrincipal), "0");
}

// The change takes two steps: the first return to the window reports the loss, and the next one
// shows the local book. The window of users opened on the shared book is closed, since its rows
// belong to the book that is gone.
TEST_F(JanelaPrincipal, ALostSharedBookGivesWayToTheLocalOne) {
    lancar(kPagar, {.descricao = "Local"});
    usarEmRede(outroLivro("rede.orvbd", "Da rede"));
    comecar();
    menu("mnuconflogin");
    EXPECT_THAT(despesas(), ElementsAre(u"Da rede"));

    QFile::remove(caminho("rede.orvbd"));
    reativar();
    EXPECT_THAT(mensagem().texto, Contem("Não foi possível conectar"));
    reativar();
    EXPECT_THAT(despesas(), ElementsAre(u"Local"));
    EXPECT_FALSE(aberta("frmgerenciarlogin"));
}

TEST_F(JanelaPrincipal, ALayoutThatCannotBeWrittenIsToldOnceAndTheRestGoesOn) {
    comecar();
    // A folder in the file's place cannot be replaced by a file.
    QFile::remove(ctx.pastas.arquivo("receber.ini"));
    QDir().mkdir(ctx.pastas.arquivo("receber.ini"));
    // Gives the layout a change to be saved, which then meets the folder.
    achar<Lista>("frmprincipal/lstreceber")->horizontalHeader()->resizeSection(2, 123);
    sql("UPDATE login_inicia SET exigirlogin = '1'");
    reativar();
    const Mensagem relato = mensagem();
    EXPECT_EQ(relato.titulo, "Erro");
    EXPECT_THAT(relato.texto, Contem("Ocorreu o seguinte erro: Não foi possível gravar o arquivo "));
    EXPECT_THAT(relato.texto, Contem("receber.ini"));
    // The switch was changed in the book just before, so the tick shows that the refresh went on
    // past the failed file, as the saved `pagar.ini` does for the other list.
    EXPECT_TRUE(marcado("mnulogininiciar"));
    EXPECT_TRUE(QFile::exists(ctx.pastas.arquivo("pagar.ini")));

    // The folder is still in the way, yet neither another return nor the exit is held up by it.
    reativar();
    acionar("tbrbarra", {"Sair"});
    EXPECT_TRUE(encerrado());
}

TEST_F(JanelaPrincipal, ClosingTheFailureBoxStartsNoNewRetries) {
    const QString rede = outroLivro("rede.orvbd", "Da rede");
    usarEmRede(rede);
    comecar();
    QFile::remove(rede);
    // Closing a message box makes the window active again, which could start the whole wait once
    // more. The 19 pauses of a single round are all that three returns may add up to.
    for (int vez = 0; vez < 3; ++vez)
        reativar();
    EXPECT_THAT(mensagem().texto, Contem("Não foi possível conectar"));
    EXPECT_EQ(pausas, 19);
}

// With the default value of the key the book in use is the local one. Waiting is meant for a
// network that may come back, so here no pause is made and the message gives the path.
TEST_F(JanelaPrincipal, ALostLocalBookIsToldAtOnceWithItsPath) {
    usarEmRede(QString::fromUtf8(chaves::RedeLocal.padrao));
    comecar();
    QFile::remove(ctx.pastas.bancoLocal());
    for (int vez = 0; vez < 3; ++vez)
        reativar();
    EXPECT_EQ(mensagem(),
              (Mensagem{"Erro", "O banco de dados " + ctx.pastas.bancoLocal() + " não foi encontrado.", Icone::Erro}));
    EXPECT_EQ(pausas, 0);
}

TEST_F(JanelaPrincipal, TheBookIsNotSwappedUnderARunningJob) {
    lancar(kPagar, {.descricao = "Antiga"});
    comecar();
    ctx.janelas().trabalhos().esperaDoProgresso = {};
    {
        // The job lasts as long as this object, up to the end of the block. The file is replaced
        // meanwhile, but the list keeps the old book until the first return after the job is over.
        const Progresso trabalho(ctx);
        gravarArquivo(ctx.pastas.bancoLocal(), lerArquivo(outroLivro("nova", "Nova")));
        reativar();
        EXPECT_THAT(despesas(), ElementsAre(u"Antiga"));
    }
    reativar();
    EXPECT_THAT(despesas(), ElementsAre(u"Nova"));
}

TEST_F(JanelaPrincipal, HelpKeysOpenThePagesOfTheSite) {
    ctx.config.salvar(chaves::SiteDoProduto, "https://site.example");
    comecar();
    for (const Qt::Key tecla : {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_F5, Qt::Key_F6})
        teclar(tecla);
    acionar("tbrbarra", {"Sobre"});
    // With the common start of the address removed, the six keys and the button give seven pages
    // in order. F6 opens the bare site, hence the empty text, and the button opens the same page
    // as F1.
    EXPECT_THAT(QUrl::toStringList(abertos).replaceInStrings("https://site.example", ""),
                ElementsAre(u"/produtos/orvalis", u"/produtos/orvalis/manual.aspx", u"/suporte.aspx", u"/contato.aspx",
                            u"/newsletter.aspx", u"", u"/produtos/orvalis"));
}

TEST_F(JanelaPrincipal, TheAlertListsWhatFallsDueToday) {
    ctx.config.ligar(chaves::AlertasVencimento, true);
    // Due on 9 and 11 March, one day to either side of today, so there is nothing to list and no
    // alert opens.
    for (const int dias : {-1, 1})
        lancar(kPagar, {.vencimento = ctx.hoje().addDays(dias)});
    comecar();
    EXPECT_FALSE(aberta("frmalerta"));
    // The alert is made up at the start, so the program has to be ended and started again to see
    // the new entry.
    encerrar(ctx);

    lancar(kReceber, {QDate(2026, 2, 1), ctx.hoje(), reais("12.345,60"), "Consultoria", "Padaria São João",
                      "Banco do Brasil", kConcluido, "NF 1234 ", "Segunda parcela ", "€"});
    comecar();
    EXPECT_THAT(coluna("frmalerta/lstpagar", 0), IsEmpty());
    // A concluded entry is listed all the same, its value carries its own currency, and the spaces
    // at the end of the texts are kept.
    EXPECT_THAT(linha("frmalerta/lstreceber", 0),
                ElementsAre(u"1", u"01/02/2026", u"Consultoria", u"NF 1234 ", u"Padaria São João", u"10/03/2026",
                            u"€ 12.345,60", u"Concluído", u"Banco do Brasil", u"Segunda parcela "));
    escolher("frmalerta/xtab", "Contas a receber");
    fotografar("frmalerta");
}

TEST_F(JanelaPrincipal, TheInformationDescribesTheLocalFile) {
    usarEmRede(outroLivro("rede.orvbd", "Da rede"));
    // 1572864 bytes divided by 1048576 give 1.5, shown as `1,50`. The shared book is the one in
    // use, so only the local file can yield this figure.
    QFile::resize(ctx.pastas.bancoLocal(), 1572864);
    ctx.config.salvar(chaves::ManutencaoBD, "01/02/2026");
    comecar();
    acionar("menus", {"Estatísticas", "Estatísticas do software"});
    fotografar("frmestsoftware");
    EXPECT_EQ(texto("lblversao"), "2.2.0");
    EXPECT_EQ(texto("txtbd"), ctx.pastas.bancoLocal());
    EXPECT_EQ(texto("lbltamanho"), "1,50 MegaBytes");
    EXPECT_EQ(texto("lblmanutencao"), "01/02/2026");
    EXPECT_EQ(texto("lblbackup"), "Nunca foi realizado");
    escolher("frmestsoftware/xtab", "Informações avançadas");
    fotografar("frmestsoftware", "frmestsoftware2");
}

} // namespace
} // namespace orvalis
