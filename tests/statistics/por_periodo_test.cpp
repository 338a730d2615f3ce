/*
 * Tests the commands that sum up a table for a day, a month, a year or as a whole, in the
 * statistics window or as a chart. `kCasos` pairs each period command with the table, the span and
 * the texts it must show. Two tests run through that list, one with rows inside and outside the
 * span, the other with none inside. The context's clock decides which day is today, so a test can
 * stop it elsewhere to reach other rows.
 */
#include "apoio.h"
#include "platform/arquivo.h"

#include <QDir>

namespace orvalis {
namespace {

using testing::Each;
using testing::ElementsAre;

class Estatisticas : public TesteDeEstatistica {};

// What one command must show. A case with a `titulo` is a chart and belongs in the chart window;
// one without belongs in the statistics window.
struct Caso {
    Abridor abridor;
    Tabela tabela;
    Abrangencia abrangencia;
    const char* legenda;
    const char* lbl4;
    /// Only charts have one.
    const char* titulo = nullptr;

    const char* janela() const { return titulo ? "frmgrafico" : "frmestatisticas"; }
};

constexpr Tabela P = Tabela::Pagar, R = Tabela::Receber, B = Tabela::Bancario;
constexpr Abrangencia D = Abrangencia::Dia, M = Abrangencia::Mes, A = Abrangencia::Ano;
constexpr const char* kPagasPorExtenso = "Quantidade de despesas pagas cadastradas:";
constexpr const char* kPagas = "Qtd de despesas pagas cadastradas:";
constexpr const char* kRecebidas = "Qtd de receitas recebidas cadastradas:";
constexpr const char* kConcluidos = "Qtd de concluidos cadastradas:";

// The texts can't be composed from the table and the span, because their wording varies. For
// payables the statistics window has "Quantidade" where the chart has "Qtd", and the yearly chart
// says "do ano" for receivables but "anual" for the other two tables.
const Caso kCasos[] = {
    {estdiareceber, R, D, "Estatistica de movimento do dia(lucros)", kRecebidas},
    {estmesreceber, R, M, "Estatistica de movimento do mês(lucros)", kRecebidas},
    {estanoreceber, R, A, "Estatistica de movimento anual(lucros)", kRecebidas},
    {estdiapagar, P, D, "Estatistica de movimento do dia(despesas)", kPagasPorExtenso},
    {estmespagar, P, M, "Estatistica de movimento do mês(despesas)", kPagasPorExtenso},
    {estanopagar, P, A, "Estatistica de movimento anual(despesas)", kPagasPorExtenso},
    {mnuestdiabancario, B, D, "Estatistica de movimento do dia(bancário)", kConcluidos},
    {mnuestmesbancario, B, M, "Estatistica de movimento do mês(bancário)", kConcluidos},
    {mnuestanualbancario, B, A, "Estatistica de movimento anual(bancário)", kConcluidos},
    {gradiareceber, R, D, "Gráfico de movimento do dia (lucros)", kRecebidas, "Movimento do dia (lucros)"},
    {gramesreceber, R, M, "Gráfico de movimento do mês (lucros)", kRecebidas, "Movimento do mês (lucros)"},
    {granoreceber, R, A, "Gráfico de movimento do ano (lucros)", kRecebidas, "Movimento do ano (lucros)"},
    {gradiapagar, P, D, "Gráfico de movimento do dia (despesas)", kPagas, "Movimento do dia (despesas)"},
    {gramespagar, P, M, "Gráfico de movimento do mês (despesas)", kPagas, "Movimento do mês (despesas)"},
    {granopagar, P, A, "Gráfico de movimento anual (despesas)", kPagas, "Movimento anual (despesas)"},
    {mnugrabancdia, B, D, "Gráfico de movimento do dia (bancário)", kConcluidos, "Movimento do dia (bancário)"},
    {mnugrabancmes, B, M, "Gráfico de movimento do mês (bancário)", kConcluidos, "Movimento do mês (bancário)"},
    {mnugrabancarioanual, B, A, "Gráfico de movimento anual (bancário)", kConcluidos, "Movimento anual (bancário)"},
};

TEST_F(Estatisticas, EachPeriodCommandTakesItsTableByEntryDateInTheReusedWindow) {
    // Every row is due today. Each table has its own amount, so a total tells both the table and the rows.
    for (const Tabela tabela : {P, R, B}) {
        // Today is 10 March 2026. The first date falls in the day, the first three in the month
        // and the first five in the year. The last two lie outside every span: the same day a year
        // earlier and the first day of the next year.
        for (const QDate data : {QDate(2026, 3, 10), QDate(2026, 3, 1), QDate(2026, 3, 31), QDate(2026, 2, 28),
                                 QDate(2026, 12, 31), QDate(2025, 3, 10), QDate(2027, 1, 1)})
            gravar(tabela, QString("1,0%1").arg(int(tabela)), kPendente, data);
    }
    for (const Caso& caso : kCasos) {
        SCOPED_TRACE(caso.legenda);
        pedir(caso.abridor);
        // These are the rows that count for the day, the month and the year. An amount is 100
        // cents plus the table's number, so number 1 would store "1,01" and expect R$ 3,03 for the
        // month.
        const int linhas = caso.abrangencia == D ? 1 : caso.abrangencia == M ? 3 : 5;
        EXPECT_EQ(janela(QString::fromUtf8(caso.janela()))->windowTitle(), QString::fromUtf8(caso.legenda));
        EXPECT_EQ(texto("lbl4"), QString::fromUtf8(caso.lbl4));
        EXPECT_EQ(texto("lbltotal"), (Dinheiro::centavos(100 + int(caso.tabela)) * linhas).emReais());
        if (caso.titulo) {
            EXPECT_EQ(grafico()->title(), QString::fromUtf8(caso.titulo));
        }
    }
    // After all the commands there is still just one window for statistics and one for charts.
    EXPECT_EQ(ctx.janelas().todas().size(), 2);
}

TEST_F(Estatisticas, AnEmptyPeriodShowsZerosAndThenItsMessage) {
    const QDate noAnoPassado(2025, 3, 9);
    const QDateTime agora = ctx.relogio.agora();
    for (const Tabela tabela : {P, R, B})
        gravar(tabela, "10,00", kPendente, noAnoPassado);
    const std::map<Abrangencia, QString> avisos{{D, "Não há dados cadastrados com a data de hoje!"},
                                                {M, "Não há dados cadastrados este mês!"},
                                                {A, "Não há dados cadastrados este ano!"}};
    for (const Caso& caso : kCasos) {
        SCOPED_TRACE(caso.legenda);
        // With the clock on the day of the rows, the window first fills with real figures, so the
        // zeros checked below can't simply have been there from the start. The clock then goes
        // back, which leaves the period empty.
        ctx.relogio.parar(noAnoPassado.startOfDay());
        pedir(caso.titulo ? granopagar : estpagar);
        ctx.relogio.parar(agora);
        // This runs while the message is up: the new caption and the zeros must already be in the
        // window behind it.
        dialogos.duranteAMensagem = [&](const Mensagem&) {
            EXPECT_EQ(janela(QString::fromUtf8(caso.janela()))->windowTitle(), QString::fromUtf8(caso.legenda));
            EXPECT_THAT(valores(), Each(u"0"));
        };
        pedir(caso.abridor);
        EXPECT_EQ(mensagem(), (Mensagem{"Info", avisos.at(caso.abrangencia), Icone::Aviso}));
    }
    // The last case was a chart, so its bars can be checked as well: they remain, at zero height.
    EXPECT_THAT(barras(), ElementsAre(u"Total=0", u"Pendente=0", u"Concluído=0"));
    fotografar("frmgrafico", "grafico-vazio");
}

TEST_F(Estatisticas, AWholeTableCountsByStatusWhateverItsCase) {
    gravar(R, "1.234,56");
    gravar(R, "5,50", "PENDENTE", QDate(2019, 1, 1));
    gravar(R, "100,00", "concluído");
    // Case is ignored, but the missing accent here and the trailing space in the next row are not.
    // Together with the NULL status below, three rows count in the total but under neither status.
    gravar(R, "7,00", "CONCLUIDO");
    gravar(R, "3,00", "Pendente ");
    // "abc" is no amount, so its row counts as a concluded entry worth zero.
    banco().executar("INSERT INTO receber (estatus, Valor) VALUES ('Concluído', 'abc'), (NULL, '0,04')");
    pedir(estreceber);
    EXPECT_EQ(janela("frmestatisticas")->windowTitle(), "Estatistica de contas a receber");
    EXPECT_EQ(texto("lbl6"), "Quantidade de receitas pendentes cadastradas:");
    // The seven rows give 1.234,56 + 5,50 + 100 + 7 + 3 + 0 + 0,04 = 1.350,10, and the two pending
    // ones 1.234,56 + 5,50 = 1.240,06.
    EXPECT_THAT(valores(), ElementsAre(u"7 cadastros", u"R$ 1.350,10", u"R$ 100,00", u"2 cadastros", u"R$ 1.240,06",
                                       u"2 cadastros"));
    fotografar("frmestatisticas");

    // A deposit and a withdrawal are added up, not set off against each other: 100 + 40 = 140.
    movimentar({.movimento = kDeposito, .valor = reais("100"), .estatus = kConcluido});
    movimentar({.movimento = kRetirada, .valor = reais("40"), .estatus = kConcluido});
    pedir(estmovimento);
    EXPECT_THAT(valores(),
                ElementsAre(u"2 cadastros", u"R$ 140,00", u"R$ 140,00", u"2 cadastros", u"R$ 0,00", u"0 cadastros"));

    pedir(estpagar);
    EXPECT_EQ(texto("lbl1"), "Total de despesas cadastradas:");
    EXPECT_THAT(valores(), Each(u"0"));
    clicar("cmdcancelar");
    EXPECT_FALSE(aberta("frmestatisticas"));
}

TEST_F(Estatisticas, TheDatabaseLinesDescribeTheLocalFileEvenOnANetwork) {
    const QString local = ctx.pastas.bancoLocal();
    Pastas pastas = ctx.pastas;
    pastas.programa = caminho("estacao");
    // The setting names the first context's database as the shared file and has to be saved before
    // the second context is built. That one differs in its program folder, and the lines must
    // describe the file there.
    ctx.config.salvar(chaves::RedeLocal, local);
    Contexto estacao(pastas);
    // Closing the windows first makes each call read a newly opened one, not figures from the call
    // before.
    const auto linha = [&](const char* nome) {
        estacao.janelas().fecharTodas();
        estacao.tentar(nullptr, [&] { estpagar(estacao); });
        return estacao.janelas().achar("frmestatisticas")->findChild<QLabel*>(QString::fromUtf8(nome))->text();
    };
    EXPECT_EQ(linha("lblbdlocal"), caminho("estacao/dados.orvbd"));
    // The station has no local file yet, so a placeholder stands in for the size.
    EXPECT_EQ(linha("lblbdtamanho"), "XXXXXXXXXX Bytes");
    QDir().mkpath(pastas.programa);
    // 2621440 bytes are 2.5 × 1024 × 1024. The content is no database, so the figure has to come
    // from the size of the file.
    gravarArquivo(pastas.bancoLocal(), QByteArray(2621440, 'x'));
    EXPECT_EQ(linha("lblbdtamanho"), "2,50 MegaBytes");
}

TEST_F(Estatisticas, AFailedQueryIsAnErrorAndChangesNoWindow) {
    gravar(R, "10,00");
    pedir(estreceber);
    estragar("pagar");
    // The whole table, a day, a year and a month's chart all meet the broken table. Each command
    // has to fail before it opens or changes a window, so the receivables shown earlier must
    // survive all four.
    for (const Abridor abridor : {estpagar, estdiapagar, estanopagar, gramespagar}) {
        pedir(abridor);
        esperarErro(kTabelaEstragada);
    }
    EXPECT_FALSE(aberta("frmgrafico"));
    EXPECT_EQ(janela("frmestatisticas")->windowTitle(), "Estatistica de contas a receber");
    EXPECT_EQ(texto("lbltotal"), "R$ 10,00");
}

} // namespace
} // namespace orvalis
