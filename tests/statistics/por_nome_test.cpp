/*
 * Tests the statistics by name, where each registered client, supplier or centre gets a row with
 * its pending, settled and total entries, and a line below sums them up. The tests store a
 * register and some entries, open the window by its command, and read the list, the summary, the
 * printed page or the saved file. They settle first which entries belong to a name, then how the
 * four commands share one window, and last how saving, cancelling, an empty register and a broken
 * table end.
 */
#include "apoio.h"
#include "store/centros.h"
#include "store/contatos.h"

#include <QDir>
#include <QFileInfo>

namespace orvalis {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

class PorNome : public TesteDeEstatistica {
protected:
    void cadastrar(const Lado& lado, const QStringList& nomes) {
        for (const QString& nome : nomes)
            inserirContato(banco(), lado, {.nome = nome});
    }

    void receberDe(const QString& cliente, const QString& valor, const QString& estatus = kPendente) {
        lancar(kReceber, {.valor = reais(valor), .parte = cliente, .estatus = estatus});
    }

    // Gives the window one client with one pending entry, and sets the name and slogan that
    // printed pages and saved files carry. The angle brackets and the ampersand show whether HTML
    // is escaped and plain text left alone.
    void abrirComUmCliente() {
        ctx.config.salvar(chaves::Nome, "Lima & Filhos");
        ctx.config.salvar(chaves::Slogan, "Desde 1990");
        cadastrar(kReceber, {"Zé <Ltda>"});
        receberDe("Zé <Ltda>", "1.500,00");
        pedir(estcliente);
    }

    const QString resumo = "Total de receitas: R$ 1.500,00 - Total recebido: R$ 0,00 - Total pendente: R$ 1.500,00";
};

TEST_F(PorNome, EachRegisteredNameGetsTheEntriesThatCarryItWhole) {
    // "Ana" and "ANA" are two registered names for the same entry. The underscore in "A_B" would
    // also match "AxB" if it were taken as a LIKE wildcard.
    cadastrar(kReceber, {"João D'Ávila", "A_B", "Ana", "ANA"});
    // A registered name that is NULL gets the entry whose client is blank.
    banco().executar("INSERT INTO cliente (nome) VALUES (NULL)");
    receberDe("João D'Ávila", "100,00");
    receberDe("JOÃO D'ÁVILA", "50,50");
    // In lower case this status isn't taken as pending, so the 80,00 goes to the received column.
    receberDe("João D'Ávila", "80,00", "pendente");
    receberDe("ana", "1.000,00", kConcluido);
    receberDe("", "1,00");
    receberDe("AxB", "7,00");
    receberDe("Mariana", "9,00");
    pedir(estcliente);
    // Opening the window a second time must replace its rows, not add the same five again.
    pedir(estcliente);

    EXPECT_THAT(coluna("lstcliente", 0), ElementsAre(u"1", u"2", u"3", u"4", u"5"));
    EXPECT_THAT(linha("lstcliente", 0),
                ElementsAre(u"1", u"João D'Ávila", u"2 (R$ 150,50)", u"1 (R$ 80,00)", u"3 (R$ 230,50)"));
    EXPECT_THAT(coluna("lstcliente", 4),
                ElementsAre(u"3 (R$ 230,50)", u"0 (R$ 0,00)", u"1 (R$ 1.000,00)", u"1 (R$ 1.000,00)", u"1 (R$ 1,00)"));
    // The summary counts an entry once even if two rows show it, as both "Ana" rows do with the
    // 1.000,00: 230,50 + 1.000,00 + 1,00 = 1.231,50. The 7,00 and the 9,00 belong to no registered
    // name and are left out.
    EXPECT_EQ(texto("lblgeral"),
              "Total de receitas: R$ 1.231,50 - Total recebido: R$ 1.080,00 - Total pendente: R$ 151,50");
    fotografar("frmestforncli");
}

TEST_F(PorNome, TheReusedWindowShowsAndPrintsOnlyTheLatestRegister) {
    abrirComUmCliente();
    cadastrar(kPagar, {"Luz S.A."});
    inserirCentro(banco(), kPagar, "Energia");
    inserirCentro(banco(), kReceber, "Vendas");
    // Suppliers are matched by the contact and centres by the description. "Outro" isn't
    // registered, so the suppliers total 30,00 while the centre gets 30 + 5 = 35,00. "vendas"
    // finds "Vendas" in spite of its case.
    lancar(kPagar, {.valor = reais("30"), .descricao = "Energia", .parte = "Luz S.A.", .estatus = kConcluido});
    lancar(kPagar, {.valor = reais("5"), .descricao = "Energia", .parte = "Outro"});
    lancar(kReceber, {.valor = reais("8"), .descricao = "vendas"});
    const struct {
        Abridor abridor;
        QString legenda, lista, nome, titulo, resumo;
    } casos[] = {
        {estfornecedor, "Estatística de fornecedor", "lstfornecedor", "Luz S.A.", "ESTATÍSTICAS DE FORNECEDORES",
         "Total de despesas: R$ 30,00 - Total pago: R$ 30,00 - Total pendente: R$ 0,00"},
        {estcentrocusto, "Estatística de plano de contas (contas a pagar)", "lstplanos", "Energia",
         "ESTATÍSTICAS DE CENTRO DE LUCROS/CUSTOS",
         "Total de despesas: R$ 35,00 - Total pago: R$ 30,00 - Total pendente: R$ 5,00"},
        {estcentrolucro, "Estatística de plano de contas (contas a receber)", "lstplanos", "Vendas",
         "ESTATÍSTICAS DE CENTRO DE LUCROS/CUSTOS",
         "Total de receita: R$ 8,00 - Total recebido: R$ 0,00 - Total pendente: R$ 8,00"},
        {estcliente, "Estatística de cliente", "lstcliente", "Zé <Ltda>", "ESTATÍSTICAS DE CLIENTES", resumo},
    };
    // Two of the commands even fill the same list, and the clients, who opened the window first,
    // come round again last. A row left over from an earlier command would stand beside the single
    // name expected.
    for (const auto& caso : casos) {
        pedir(caso.abridor);
        EXPECT_EQ(janela("frmestforncli")->windowTitle(), caso.legenda);
        EXPECT_THAT(coluna(caso.lista, 1), ElementsAre(caso.nome));
        clicar("cmdImprimir");
        EXPECT_THAT(
            linhasDaPagina(impressos.last()),
            IsSupersetOf(QStringList{caso.titulo, "Filtrado por: Todos os dados", linha(caso.lista, 0).join(" | "),
                                     caso.resumo, "Lima & Filhos", "Desde 1990"}));
    }
}

TEST_F(PorNome, LargeFiguresWidenTheirColumnsAndAllOfThemAreStillPrinted) {
    // A single transaction spares a commit for each of some thousands of inserts.
    Transacao transacao(banco());
    for (int i = 1; i <= 1200; ++i) {
        const QString nome = QString("Comercial Nossa Senhora Aparecida %1").arg(i);
        cadastrar(kReceber, {nome});
        receberDe(nome, "123.456.789,12");
        receberDe(nome, "765.432.198,76", kConcluido);
    }
    transacao.confirmar();
    pedir(estcliente);
    auto* lista = achar<Lista>("lstcliente");
    lista->scrollToBottom();
    fotografar("frmestforncli", "muitos-nomes");
    // Column 1, the name, is left out. The figures are measured on the last row and must fit with
    // more than 6 pixels to spare.
    for (const int i : {0, 2, 3, 4})
        EXPECT_GT(lista->columnWidth(i), lista->fontMetrics().horizontalAdvance(linha("lstcliente", 1199)[i]) + 6);
    clicar("cmdImprimir");
    // The full amount must be on paper, not a shortened one: 123.456.789,12 + 765.432.198,76 =
    // 888.888.987,88.
    EXPECT_THAT(linhasDaPagina(impressos.at(0)), Contains(Contem("2 (R$ 888.888.987,88)")));
    fotografar(impressos[0], "nomes-impressos", impressos[0].paginas - 1);
}

TEST_F(PorNome, SavesAsText) {
    abrirComUmCliente();
    // The text ends with a line break, hence the empty last piece. A column is as wide as its
    // widest cell plus two spaces: "Nome do cliente" has 15 characters, so "Zé <Ltda>" with its 9
    // is followed by 8 spaces.
    EXPECT_THAT(salvar("cmdtxt").split("\r\n"),
                ElementsAre(u"Estatística de cliente", QString(114, '_'), u"Orvalis organizando a sua vida financeira!",
                            u"", u"ID  Nome do cliente  Receitas pendentes  Receitas pagas  Total de receitas  ",
                            Contem(u"**  ***"),
                            u"1   Zé <Ltda>        1 (R$ 1.500,00)     0 (R$ 0,00)     1 (R$ 1.500,00)    ", u"",
                            resumo, u"", u"Gerado terça-feira, 10 de março de 2026 às 14:05:09", u"", u"Lima & Filhos",
                            u"", u"Desde 1990", QString(kSiteDoProduto), u""));
}

TEST_F(PorNome, SavesAsEscapedHtml) {
    abrirComUmCliente();
    // Turning line breaks into bars lets the expected passages span several lines in one string.
    const QString pagina = salvar("cmdhtml").replace("\r\n", "|");
    EXPECT_THAT(pagina, Contem("<html>|<head>|<title>ESTATÍSTICA DE CLIENTE</title>|"
                               "<b><p><font face='Arial'><center>ESTATÍSTICA DE CLIENTE</b><hr>|"
                               "Orvalis organizando a sua vida financeira!<br>|</center></font><br>|<table"));
    EXPECT_THAT(pagina, Contem("Zé &lt;Ltda&gt;"));
    EXPECT_THAT(pagina, Contem("</table>|<BR><p><font face='Arial'><center>|" + resumo + "<hr><br>|Gerado "));
    EXPECT_THAT(pagina, Contem("<b>Lima &amp; Filhos</b>"));
}

TEST_F(PorNome, ACancelledSaveAsksNothingAndAFailedOneIsAnError) {
    abrirComUmCliente();
    // A folder named like a page gives a target that exists but can't be written as a file.
    QDir().mkpath(caminho("pasta.html"));
    for (const char* botao : {"cmdtxt", "cmdhtml"}) {
        // An empty name stands for a cancelled file dialog.
        dialogos.arquivos << QString();
        clicar(QString::fromUtf8(botao));
        EXPECT_TRUE(dialogos.mensagens.isEmpty()) << botao;
        for (const QString& alvo : {caminho("sem-pasta/estatisticas.txt"), caminho("pasta.html")}) {
            dialogos.arquivos << alvo;
            clicar(QString::fromUtf8(botao));
            esperarErro(naoGravado(alvo, alvo.endsWith(".html") ? "o caminho é uma pasta, não um arquivo" : kSemPasta));
        }
    }
    // A failed save must neither replace the folder nor create the missing one.
    EXPECT_TRUE(QFileInfo(caminho("pasta.html")).isDir());
    EXPECT_FALSE(QFileInfo::exists(caminho("sem-pasta")));
}

TEST_F(PorNome, AnEmptyRegisterOnlyWarnsAndAFailureIsAnError) {
    const std::tuple<Abridor, const char*, const char*> casos[] = {
        {estcliente, "Cliente", "nenhum cliente"},
        {estfornecedor, "Fornecedor", "nenhum fornecedor"},
        {estcentrocusto, "Plano de conta", "centro de custo"},
        {estcentrolucro, "Plano de conta", "centro de lucro"}};
    for (const auto& [abridor, titulo, trecho] : casos) {
        pedir(abridor);
        EXPECT_THAT(mensagem(), testing::FieldsAre(QString::fromUtf8(titulo), Contem(trecho), Icone::Aviso, false));
    }
    // Without a client the command would end in the warning above. The two failures now come at
    // different points: the clients can be read but their entries can't, while the suppliers fail
    // on the register itself.
    cadastrar(kReceber, {"Ana"});
    estragar("receber");
    estragar("fornecedor");
    for (const Abridor abridor : {estcliente, estfornecedor}) {
        pedir(abridor);
        esperarErro(kTabelaEstragada);
    }
    EXPECT_FALSE(aberta("frmestforncli"));
}

} // namespace
} // namespace orvalis
