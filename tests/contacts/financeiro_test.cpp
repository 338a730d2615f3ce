/*
 * Tests the window that lists one contact's entries and adds them up, on the receivable and the
 * payable side. The fixture stores two contacts and five entries whose names match or nearly match
 * theirs; verificar opens the window, picks a name and clicks, and the tests read back the list,
 * the totals label, the saved files and the printed pages. Files and prints follow the name last
 * verified, not the one now in the box, so a test that picks another name must click cmdverificar
 * before it expects other results.
 */
#include "contatos.h"
#include "controls/campos.h"
#include "support/impresso.h"

namespace orvalis {
namespace {

class Financeiro : public TesteDeContatos {
protected:
    Financeiro() {
        Contato contato = maria();
        contato.local = criarImagem("maria.bmp", Qt::cyan);
        cadastrar(contato);
        // No image is made at this path, so the portrait of this contact has nothing to load.
        cadastrar({.nome = "A_B <Ltda>", .local = caminho("sumiu.bmp")});
        // Capitals must not matter, accented ones included: this entry counts as Maria's. Her days
        // go in as 9, 2, 5 and are expected back in date order.
        receber(9, "250", "Pendente", "MARIA DA CONCEIÇÃO");
        receber(2, "12.000,50", "Concluído", "Maria da Conceição");
        receber(5, "10", "Cancelado", "Maria da Conceição");
        // These two must stay out of every result: one only begins with Maria's name, and the
        // other would fit "A_B" if the underscore stood for any one character, as in an SQL LIKE
        // pattern.
        receber(1, "7", "Pendente", "Maria da Conceição 2");
        receber(1, "7", "Pendente", "AxB <Ltda>");
    }

    void receber(int dia, const QString& valor, const QString& estatus, const QString& nome) {
        lancar(kReceber, {.data = {2026, 1, dia},
                          .valor = reais(valor),
                          .descricao = "Vendas",
                          .parte = nome,
                          .origem = "Caixa",
                          .estatus = estatus,
                          .documento = "NF 12 ",
                          .informacoes = "À vista "});
    }
    void verificar(const QString& nome, const Lado& lado = kReceber) {
        abrirFinanceiro(ctx, lado);
        escolher("cbonome", nome);
        clicar("cmdverificar");
    }
};

TEST_F(Financeiro, ListsAndAddsUpTheEntriesOfExactlyThatContact) {
    verificar("Maria da Conceição");
    fotografar("frmfincli");
    EXPECT_EQ(achar<CaixaDeLista>("cbonome")->itens(), (QStringList{"A_B <Ltda>", "Maria da Conceição"}));
    EXPECT_EQ(corDoRetrato(), Qt::cyan);
    // The list adds a space of its own after the document, the account and the notes, so the
    // stored "NF 12 " comes out with two.
    EXPECT_EQ(linha("lstreceber", 0).join('|'), "02/01/2026|NF 12  |Vendas|Caixa |R$ 12.000,50|Concluído|À vista  ");

    const struct {
        // For all three entries 250,00 + 12.000,50 + 10,00 = 12.260,50. The cancelled 10,00 counts
        // as received, giving 12.010,50, although optconcluido does not list it.
        const char *opcao, *datas, *quantos, *total, *recebido, *pendente;
    } casos[] = {{"optpendente", "09/01/2026", "1", "250,00", "0,00", "250,00"},
                 {"optconcluido", "02/01/2026", "1", "12.000,50", "12.000,50", "0,00"},
                 {"opttudo", "02/01/2026 05/01/2026 09/01/2026", "3", "12.260,50", "12.010,50", "250,00"}};
    for (const auto& [opcao, datas, quantos, total, recebido, pendente] : casos) {
        clicar(QString::fromUtf8(opcao));
        EXPECT_EQ(coluna("lstreceber", 0).join(' '), QString::fromUtf8(datas));
        EXPECT_EQ(
            texto("lblreceberest"),
            QString("%1 cadastrados  -  Total de lucros: R$ %2  -  Total recebido: R$ %3  -  Total pendente: R$ %4")
                .arg(QString::fromUtf8(quantos), QString::fromUtf8(total), QString::fromUtf8(recebido),
                     QString::fromUtf8(pendente)));
    }
    // The loop ends on opttudo. The arrow moves the choice to the pending option, which must
    // filter the list just as a click does.
    teclar(Qt::Key_Right);
    EXPECT_EQ(coluna("lstreceber", 0), QStringList{"09/01/2026"});

    // The cyan portrait of the contact before must go, even though this one has no image to put in
    // its place.
    verificar("A_B <Ltda>");
    EXPECT_NE(corDoRetrato(), Qt::cyan);
    EXPECT_THAT(coluna("lstreceber", 0), testing::IsEmpty());
}

TEST_F(Financeiro, AFailedQueryKeepsTheResultAndNoNameClearsIt) {
    verificar("Maria da Conceição");
    const QString totais = texto("lblreceberest");
    estragar("receber");
    clicar("cmdverificar");
    esperarErro(kTabelaEstragada);
    // Opening the window again empties the name box but must leave the totals of the last query
    // that worked.
    abrirFinanceiro(ctx, kReceber);
    EXPECT_EQ(texto("cbonome"), "");
    EXPECT_EQ(texto("lblreceberest"), totais);

    for (const char* controle : {"opttudo", "optpendente", "cmdverificar"}) {
        clicar(QString::fromUtf8(controle));
        EXPECT_EQ(mensagem(), (Mensagem{"Erro", "Nenhum cliente foi selecionado!", Icone::Aviso}));
    }
    // Without a name the label gets a wording of its own, "0 cadastros" and "00,00", unlike the
    // "cadastrados" line that a query writes.
    EXPECT_THAT(texto("lblreceberest"), Contem("0 cadastros   -   Total de lucros: R$ 00,00"));
    clicar("cmdimprimir");
    // With no contact nothing is printed, yet the text file is still written, with an empty name.
    EXPECT_TRUE(impressos.isEmpty());
    EXPECT_THAT(salvar("cmdtxt"), Contem("Cliente: \r\n\r\n\r\nTotal"));
}

TEST_F(Financeiro, FilesAndPrintCarryTheContactLastVerified) {
    verificar("Maria da Conceição");
    clicar("optconcluido");
    // The name changes without a click on cmdverificar, so the totals, the file and the print must
    // all stay with Maria.
    escolher("cbonome", "A_B <Ltda>");
    const QString totais = texto("lblreceberest");

    const QStringList linhas = salvar("cmdtxt").split("\r\n");
    EXPECT_EQ(linhas.mid(0, 4), (QStringList{"Financeiro do cliente", "", "Cliente: Maria da Conceição", ""}));
    // These positions hold for the single row that optconcluido leaves.
    EXPECT_EQ(linhas.mid(7, 4), (QStringList{"", totais, "", "Gerado terça-feira, 10 de março de 2026 às 14:05:09"}));

    clicar("cmdimprimir");
    ASSERT_EQ(impressos.size(), 1);
    fotografar(impressos[0], "historico");
    EXPECT_EQ(linhasDaPagina(impressos[0]).mid(0, 11),
              (QStringList{
                  "HISTÓRICO FINANCEIRO DE CLIENTE", "Nome do cliente:", "Maria da Conceição",
                  "Tipo de cliente: | CPF/CNPJ: | Inscrição estadual:", "Pessoa Física | 123.456.789-00 | Isenta",
                  "Telefone: | Celular/Nextel: | Data de nascimento:", "(11) 3333-4444 | (11) 98888-7777 | 07/03/1980",
                  " Estatus: Exibindo apenas dados concluídos",
                  "Data | Documento | Centro de lucro | Conta origem | Valor | Estatus | Informações",
                  "02/01/2026 | NF 12 | Vendas | Caixa | R$ 12.000,50 | Concluído | À vista", totais}));
    EXPECT_EQ(impressos[0].pagina(0).desenhos.size(), 1u);
}

TEST_F(Financeiro, TheHistoryPrintsTheWholeNameAndEachAmountWholeClearOfTheSheetsEdges) {
    const QString nome =
        "Cooperativa Agroindustrial dos Pequenos Produtores Rurais e Artesãos do Vale do Ribeira Ltda.";
    cadastrar({.nome = nome, .cpf = "12.345.678/0001-90", .tel2 = "(13) 3822-1234"});
    receber(3, "1.234.567.890,12", "Pendente", nome);
    receber(4, "999.999.999.999,99", "Concluído", nome);
    verificar(nome);
    clicar("cmdimprimir");
    ASSERT_EQ(impressos.size(), 1);
    fotografar(impressos[0], "historico-nome-longo");
    const Impresso impresso = lerImpresso(ultimoPdf(ctx.pastas.impressao));
    EXPECT_THAT(impresso.texto.simplified(), Contem(nome));
    EXPECT_THAT(impresso.texto, Contem("(13) 3822-1234"));
    // Each amount is found twice, in its row and in the received or pending total. The sum of
    // both, 1.001.234.567.890,11, is another number and adds no match.
    EXPECT_EQ(impresso.vezes("R$ 1.234.567.890,12"), 2);
    EXPECT_EQ(impresso.vezes("R$ 999.999.999.999,99"), 2);
    EXPECT_THAT(impresso.valoresPartidos(), testing::IsEmpty());
    EXPECT_THAT(impresso.foraDasMargens(), testing::IsEmpty());
}

TEST_F(Financeiro, TheSupplierWindowHasItsOwnWordsAndPrintsAContactThatIsGone) {
    ctx.config.salvar(chaves::Nome, "P&Q");
    const qint64 codigo = cadastrar({.nome = "A_B <Ltda>", .cpf = "1"}, kPagar);
    // No status is given, and such entries count as pending: 60 times 1,00 makes 60,00 pending and
    // 0,00 paid.
    for (int i = 0; i < 60; ++i)
        lancar(kPagar, {.valor = reais("1"), .descricao = "Aluguel", .parte = "A_B <Ltda>"});
    verificar("A_B <Ltda>", kPagar);
    fotografar("frmfinforn");

    const QString html = salvar("cmdhtml").replace("\r\n", "|");
    EXPECT_THAT(html, Contem("<b>Financeiro com o fornecedor</b>|<hr>|fornecedor: A_B &lt;Ltda&gt;|<br>|"));
    EXPECT_EQ(
        html.section("</table>|", 1),
        "<p><font face='Arial'><center>|60 cadastrados  -  Total de despesas: R$ 60,00  -  Total pago: R$ 0,00  -  "
        "Total pendente: R$ 60,00|<br><Br>Gerado terça-feira, 10 de março de 2026 às 14:05:09<br>|<br>|"
        "<b>P&amp;Q</b><br>|<br>|Suas finanças em ordem, todos os dias.<br>|<p><a href='https://www.orvalis.example'>"
        "https://www.orvalis.example</a></p><br>|</center></font></p>|");

    // The contact goes after it was verified. The print keeps its name and entries, but its
    // details are no longer there, so a dash stands where the CPF "1" would be.
    removerContato(banco(), kPagar, *lerContato(banco(), kPagar, codigo));
    clicar("cmdimprimir");
    ASSERT_EQ(impressos.value(0).paginas, 2);
    EXPECT_THAT(linhasDaPagina(impressos[0], 1),
                testing::IsSupersetOf(
                    {u"HISTÓRICO FINANCEIRO DE FORNECEDOR", u"A_B <Ltda>", u"Pessoa física | - | -", u"P&Q"}));
}

} // namespace
} // namespace orvalis
