/*
 * Checks the reports of day, month and year, the contact listings, and what becomes of them when
 * saved or printed. Commands such as retmespagar fill a list and the labels of frmrelatorio; the
 * save buttons write that content to a file, and cmdimprimir turns it into a preview read through
 * visualizado(). Texts depend on the test clock, so times such as 14:05:09 are exact. Later steps
 * of a test often start from the window an earlier one left open.
 */
#include "livro_de_exemplo.h"
#include "support/impresso.h"

namespace orvalis {
namespace {

using testing::Contains;
using Relatorios = ComLivro;

TEST_F(Relatorios, EachPeriodReportHasItsRowsAndTexts) {
    const QString dia = "Dados cadastrados: terça-feira, 10 de março de 2026 até 14:05:09";
    const QString mes = "Dados cadastrados no mês de: março de 2026 até hoje: 10/03/2026";
    const QString ano = "Dados cadastrados no ano de: 2026 até hoje: 10/03/2026 às 14:05:09";
    // naOrdem adapts the commands that also take an order to the one-argument form this table
    // calls.
    const struct {
        std::function<void(Contexto&)> comando;
        QString legenda, tipo, lista, datas, subtitulo, totais;
    } casos[] = {
        {retdiapagar, "do dia (despesas)", "CONTAS A PAGAR", "lstpagar", "10/03/2026", dia,
         "(10/03/2026): 1\r\nTotal de despesas: R$ 1.000,00 - Total pago: R$ 1.000,00 - Total pendente: R$ 0,00"},
        {naOrdem(retmesreceber, ordem), "mensal (lucros)", "CONTAS A RECEBER", "lstreceber",
         "01/03/2026|10/03/2026|31/03/2026", mes,
         "no mês de (março de 2026): 3\r\n"
         "Total de receitas: R$ 1.230,50 - Total recebido: R$ 1.030,50 - Total pendente: R$ 200,00"},
        {retanopagar, "anual (despesas)", "CONTAS A PAGAR", "lstpagar", "31/01/2026|01/03/2026|10/03/2026|31/03/2026",
         ano,
         "no ano de (2026): 4\r\nTotal de despesas: R$ 1.234,50 - Total pago: R$ 1.030,50 - Total pendente: R$ 204,00"},
        {naOrdem(mnuretanualbancario, ordem), "anual (bancário)", "MOVIMENTO BANCARIO", "lstmovimento",
         "01/03/2026|10/03/2026|31/12/2026", ano,
         "neste ano (2026): 3\r\nValor total: R$ 1.230,50 - Total concluido: R$ 1.000,00 - Total pendente: R$ 230,50"},
    };
    // Nothing is closed between cases, so each report must replace the texts and rows of the one
    // before. The month of receipts adds up as 1.000,00 + 200,00 + 30,50 = 1.230,50; d5 is left
    // out because it belongs to March 2025.
    for (const auto& caso : casos) {
        caso.comando(ctx);
        EXPECT_EQ(texto("frmrelatorio"), "Relatório de movimento " + caso.legenda);
        EXPECT_EQ(texto("LBLTIPO"), caso.tipo);
        EXPECT_EQ(resumo(caso.lista, 0), caso.datas);
        EXPECT_EQ(texto("lblsubtitulo"), caso.subtitulo);
        EXPECT_EQ(texto("lblgeral"), "Total de cadastros " + caso.totais);
        fotografar("frmrelatorio", "relatorio-" + caso.lista);
    }
    // The subtitle is filled in but not shown on screen; its text still serves the saved and
    // printed versions.
    EXPECT_FALSE(achar("lblsubtitulo")->isVisible());
}

TEST_F(Relatorios, TheOrderFollowsTheSettingAndForMovementsTheChosenColumn) {
    ctx.config.salvar(chaves::Ordem, "DESC");
    // The chosen column steers only the movements: payables stay in date order, d3 (31 March), d1
    // (10) and d2 (1), while movements sort by amount.
    ordem.ordembancario = Campo::Valor;
    retmespagar(ctx);
    EXPECT_EQ(resumo("lstpagar", 2), "d3|d1|d2");
    mnuretanualbancario(ctx, ordem);
    EXPECT_EQ(resumo("lstmovimento", 4), "R$ 1.000,00|R$ 200,00|R$ 30,50");
    // A setting that is not a plain direction falls back to ascending dates, and the table is
    // still there to be read.
    ctx.config.salvar(chaves::Ordem, "DESC; DROP TABLE pagar");
    retmespagar(ctx);
    EXPECT_EQ(resumo("lstpagar", 2), "d2|d1|d3");
}

TEST_F(Relatorios, AnEmptyPeriodOrAFailureLeavesTheOpenReport) {
    retdiapagar(ctx);
    // Moving the clock to 2030 leaves the periods below without rows, while the report showing d1
    // stays open.
    ctx.relogio.parar({QDate(2030, 1, 1), QTime(8, 0)});
    const std::pair<std::function<void(Contexto&)>, QString> casos[] = {
        {naOrdem(retdiareceber, ordem), "com a data de hoje!"},
        {retmespagar, "neste mês!"},
        {naOrdem(retanoreceber, ordem), "este ano!"},
        {naOrdem(mnuretdiabancario, ordem), "com a data de hoje!"},
        {naOrdem(mnuretmesbancario, ordem), "este mês!"},
        {naOrdem(mnuretanualbancario, ordem), "este ano!"}};
    for (const auto& [comando, fim] : casos) {
        comando(ctx);
        EXPECT_EQ(mensagem(), (Mensagem{"Info", "Não há dados cadastrados " + fim, Icone::Aviso}));
    }
    estragar("fornecedor");
    // The contacts have to be read before the open window is changed; otherwise a failed query
    // could leave it half replaced instead of still showing d1.
    ctx.tentar(nullptr, [this] { retfornecedor(ctx); });
    esperarErro(kTabelaEstragada);
    EXPECT_EQ(resumo("lstpagar", 2), "d1");
}

TEST_F(Relatorios, AMissingTableIsToldInPortugueseNotInTheEnginesWords) {
    estragar("pagar");
    ctx.tentar(nullptr, [this] { retmespagar(ctx); });
    // Comparing the whole message, not a part of it, keeps any wording of the database engine out.
    EXPECT_EQ(mensagem(), (Mensagem{"Erro",
                                    QString::fromUtf8(kErro.texto) +
                                        QString("O banco de dados não tem a estrutura que o programa espera: "
                                                "ele pode estar danificado ou ser de outra versão."),
                                    Icone::Erro}));
}

TEST_F(Relatorios, SavesAsTextAndAsHtml) {
    // The ampersand must stay as it is in the text file but be escaped in the HTML.
    ctx.config.salvar(chaves::Nome, "Silva & Filhos");
    ctx.config.salvar(chaves::Slogan, "Desde 1990");
    retmespagar(ctx);
    mnuretdiabancario(ctx, ordem);
    const QString titulo = "RELATÓRIO DE MOVIMENTO DO DIA (BANCÁRIO) - MOVIMENTO BANCARIO";
    const QString periodo = "Dados cadastrados: terça-feira, 10 de março de 2026 até 14:05:09";
    const QString gerado = "Gerado terça-feira, 10 de março de 2026 às 14:05:09";
    // Each column is as wide as its longest cell or heading, plus two blanks: dates take 10 + 2,
    // while the heading "Tipo de movimento" sets 17 + 2. The empty last item makes the joined text
    // end with a line break.
    EXPECT_EQ(salvar("cmdtxt"),
              (QStringList{titulo, "", periodo, "", "Orvalis organizando a sua vida financeira!", "",
                           "Data        Tipo de movimento  Origem  Destino  Valor        Estatus    ",
                           "**********  *****************  ******  *******  ***********  *********  ",
                           "10/03/2026  Depósito           Caixa    -       R$ 1.000,00  Concluído  ", "",
                           texto("lblgeral"), "", gerado, "", "Silva & Filhos", "", "Desde 1990", kSiteDoProduto, ""})
                  .join("\r\n"));

    const QString pagina = salvar("cmdhtml");
    EXPECT_TRUE(pagina.startsWith(
        (QStringList{"<html>", "<head>", "<title>" + titulo + "</title>", "<p><font face='Arial'>",
                     "<center><b>" + titulo + "</b>", "<hr>", periodo, "<br>",
                     "Orvalis organizando a sua vida financeira!<br><br>", "</center></font></p>", "<table"})
            .join("\r\n")));
    EXPECT_THAT(pagina, Contem("<br><b>Estatísticas</b><hr>" + texto("lblgeral") + "<hr><br>\r\n" + gerado));
    EXPECT_THAT(pagina, Contem("<b>Silva &amp; Filhos</b>"));

    // The queued answer to the save dialog points into a folder that does not exist, so the click
    // must end in an error naming that path.
    dialogos.arquivos << caminho("sem/pasta.txt");
    clicar("cmdtxt");
    esperarErro(naoGravado(caminho("sem/pasta.txt"), kSemPasta));

    // A save's progress takes the place of the totals line.
    QWidget* barra = achar("frmrelatorio/barraprogresso");
    EXPECT_FALSE(barra->isVisible());
    barra->show();
    fotografar("frmrelatorio", "salvando");
    QWidget* totais = achar("lblgeral");
    EXPECT_EQ(barra->geometry(), totais->geometry());
    // childAt gives the topmost visible child at that point, so equal geometry is not enough: the
    // bar must also lie above the totals.
    EXPECT_EQ(totais->parentWidget()->childAt(totais->geometry().center()), barra);
}

TEST_F(Relatorios, PrintsEveryColumnWithTheWidthsOnScreenWhereTheyFit) {
    retanoreceber(ctx, ordem);
    clicar("cmdimprimir");
    fotografar(visualizado(), "impresso-receber");
    // Nine columns turn the sheet sideways, while the six of the movements below print upright.
    EXPECT_EQ(visualizado().papel.orientacao, QPageLayout::Landscape);
    const QStringList linhas = linhasDaPagina(visualizado());
    // Title, subtitle and headings are the first three lines, which is why other checks look for
    // the headings at index 2.
    EXPECT_EQ(linhas.mid(0, 3),
              (QStringList{"CONTAS A RECEBER", texto("lblsubtitulo"),
                           "Data | Descrição | Doc. | Cliente | Vencimento | Valor | Estatus | Origem | "
                           "Informações adicionais"}));
    EXPECT_THAT(linhas, Contains(u"Total de cadastros no ano de (2026): 4"));
    EXPECT_THAT(linhas, Contains(ctx.identidade().slogan));

    mnuretmesbancario(ctx, ordem);
    // The preview still open has a cmdimprimir of its own, so the name is qualified with its
    // window.
    clicar("frmrelatorio/cmdimprimir");
    fotografar(visualizado(), "impresso-movimentos");
    EXPECT_EQ(visualizado().papel.orientacao, QPageLayout::Portrait);
    EXPECT_EQ(linhasDaPagina(visualizado()).value(2), "Data | Tipo de movimento | Origem | Destino | Valor | Estatus");
    // Columns widened past the page are narrowed on it rather than left out.
    achar<Lista>("lstmovimento")->setColumnWidth(1, 600);
    clicar("frmrelatorio/cmdimprimir");
    EXPECT_EQ(linhasDaPagina(visualizado()).value(2), "Data | Tipo de movimento | Origem | Destino | Valor | Estatus");
}

TEST_F(Relatorios, APrintedListKeepsEachAmountWholeOnOneLineAndClearOfTheSheetsEdges) {
    const QStringList valores{"R$ 1.000.000.000,00", "R$ 999.999.999.999,99"};
    for (const QString& valor : valores)
        lancar(kReceber, {.data = {2026, 2, 1}, .valor = reais(valor), .descricao = "Obra", .parte = "Ana"});
    retanoreceber(ctx, ordem);
    clicar("cmdimprimir");
    fotografar(visualizado(), "impresso-lista-valores-inteiros");
    fotografar("frmvisualizar", "frmvisualizar-valores-inteiros");
    // Printing from the preview produces a PDF, and the checks below read that file, so they judge
    // the output itself and not the picture on screen.
    clicar("frmvisualizar/cmdimprimir");
    const Impresso impresso = lerImpresso(ultimoPdf(ctx.pastas.impressao));
    // The totals line holds sums that include other entries, so each amount is expected once, in
    // its own row.
    for (const QString& valor : valores)
        EXPECT_EQ(impresso.vezes(valor), 1) << valor.toStdString();
    EXPECT_THAT(impresso.valoresPartidos(), testing::IsEmpty());
    EXPECT_THAT(impresso.foraDasMargens(), testing::IsEmpty());
}

TEST_F(Relatorios, PrintsEveryColumnOfLongTextsOnEveryPage) {
    const QString descricao = "Manutenção preventiva do sistema de refrigeração da câmara fria número ";
    const QString parte = "Distribuidora Nacional de Equipamentos Industriais e Comerciais Ltda ";
    const QString informacoes = "Pagar somente após a conferência da nota fiscal pelo setor de compras ";
    for (int i = 0; i < 40; ++i) {
        for (const Lado& lado : {kPagar, kReceber}) {
            // The day 1 + i % 28 stays valid in March and April: i = 27 gives 28 and i = 28 starts
            // again at 1. Amounts run from 100.234,56 to 139.234,56, so each can be searched for
            // separately.
            lancar(lado, {{2026, 3, 1 + i % 28},
                          {2026, 4, 1 + i % 28},
                          reais(QString("%1.234,56").arg(100 + i)),
                          descricao + QString::number(i),
                          parte + QString::number(i),
                          "Banco do Norte",
                          kPendente,
                          "NF 2026/000123",
                          informacoes + QString::number(i)});
        }
        movimentar({{2026, 3, 1 + i % 28},
                    kTransferencia,
                    reais(QString("%1.234,56").arg(100 + i)),
                    "Conta corrente empresarial do Banco do Norte agência centro " + QString::number(i),
                    "Conta de investimentos de longo prazo da matriz " + QString::number(i)});
    }
    // The reports made from a filter fit their columns to the longest texts.
    const struct {
        Tabela tabela;
        QString botao, titulos, foto;
    } casos[] = {
        {Tabela::Pagar, "cmdnatelap",
         "Data | Descrição | Doc. | Fornecedor | Venc. | Valor | Estatus | Origem | Informações adicionais",
         "impresso-pagar-longo"},
        {Tabela::Receber, "cmdnatelar",
         "Data | Descrição | Doc. | Cliente | Vencimento | Valor | Estatus | Origem | Informações adicionais",
         "impresso-receber-longo"},
        {Tabela::Bancario, "cmdnatelab", "Data | Tipo de movimento | Origem | Destino | Valor | Estatus",
         "impresso-movimentos-longo"},
    };
    for (const auto& caso : casos) {
        abrirConfRelatorio(ctx, caso.tabela);
        clicar(caso.botao);
        clicar("frmrelatorio/cmdimprimir");
        const Documento documento = visualizado();
        fotografar(documento, caso.foto);
        // On a single page the loop below would prove nothing about repeated headings, so the test
        // stops here.
        ASSERT_GT(documento.paginas, 1);
        QString tudo;
        for (int pagina = 0; pagina < documento.paginas; ++pagina) {
            const QStringList linhas = linhasDaPagina(documento, pagina);
            EXPECT_EQ(linhas.value(2), caso.titulos) << caso.foto.toStdString() << ' ' << pagina;
            // A row may fall on any page, so the pages are joined before the amounts are searched.
            tudo += linhas.join('\n');
        }
        // Amounts are never cut.
        for (int i = 0; i < 40; ++i)
            EXPECT_THAT(tudo, Contem(QString(" | R$ %1.234,56 | ").arg(100 + i))) << caso.foto.toStdString() << i;
        EXPECT_THAT(tudo, testing::Not(Contem("não coube")));
    }
}

TEST_F(Relatorios, ListsContactsByName) {
    // With id 0 the row is numbered on insertion and becomes 3, after the two contacts of the
    // book. The birth date goes in as year, month, day and is listed as 09/03/1975.
    inserirContato(banco(), kReceber,
                   {0, "Álvaro Comércio Ltda", "12.345.678/0001-90", "1975/03/09", "Brasil", "SP", "Campinas", "Centro",
                    "Rua das Flores, 120", "13010-000", "(19) 3232-1000", "(19) 99876-5432", "alvaro.example",
                    "contato@alvaro.example", "isento", "", "", "F"});
    retcliente(ctx);
    // Opening the listing a second time must not double its rows: the total stays 3.
    retcliente(ctx);
    fotografar("frmrelatorio", "clientes");
    // Álvaro leads although inserted last, because sorting by name ignores the accent.
    EXPECT_EQ(linha("lstclientes", 0).join('|'),
              "3|Álvaro Comércio Ltda|Pessoa Jurídica|12.345.678/0001-90|09/03/1975|Brasil|SP|Campinas|Centro|"
              "Rua das Flores, 120|13010-000|(19) 3232-1000|(19) 99876-5432|contato@alvaro.example|alvaro.example");
    EXPECT_EQ(linha("lstclientes", 1).mid(1, 4).join('|'), "Ana|Pessoa Física||");
    EXPECT_EQ(texto("lblgeral"), "Total de clientes cadastrados: 3 clientes cadastrados no banco de dados");
    clicar("cmdimprimir");
    fotografar(visualizado(), "impresso-clientes");
}

TEST_F(Relatorios, WithoutContactsOnlyTheSupplierListingOpens) {
    sql("DELETE FROM cliente");
    sql("DELETE FROM fornecedor");
    retcliente(ctx);
    EXPECT_EQ(mensagem(), (Mensagem{"Info", "Nenhum cliente cadastrado!", Icone::Aviso}));
    EXPECT_FALSE(aberta("frmrelatorio"));

    // With payables on screen first, the empty supplier listing has to replace an open report, not
    // just open a new window.
    retmespagar(ctx);
    retfornecedor(ctx);
    EXPECT_EQ(mensagem().titulo, "Fornecedor");
    EXPECT_EQ(texto("LBLTIPO"), "FORNECEDORES");
    // A list without rows joins to an empty text, and resumo() also makes sure that the list is
    // visible.
    EXPECT_EQ(resumo("lstfornecedores", 1), "");
    EXPECT_EQ(texto("lblgeral"), "Total de fornecedores cadastrados: 0 fornecedores cadastrados no banco de dados");
    clicar("cmdimprimir");
    EXPECT_EQ(mensagem().texto, "Não há registros a imprimir");
}

} // namespace
} // namespace orvalis
