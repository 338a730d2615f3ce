/*
 * Drives the centre window by control name and checks what it shows, which messages it gives and
 * what reaches the database. The Centros tests add, rename and remove names, with entry windows
 * open where the effect on them matters. The Resumo tests share five payable entries stored by
 * their constructor before the window opens, then read the summary tab on screen, in saved text
 * and HTML, and on paper. A step that must fail is set up by damaging a table first, and the
 * checks after it look for leftovers.
 */
#include "controls/campos.h"
#include "livro.h"

namespace orvalis {
namespace {

class Centros : public TesteDeLancamentos {
protected:
    // Works on the centre window that is already open, so a test has to call abrirCentros or press
    // cmddescinc first.
    void cadastrar(const QString& nome) {
        digitar("txtnome", nome);
        clicar("cmdcad");
    }
    void renomear(const QString& nome) {
        // The new name is queued before the click, because the dialog asks for it while the click
        // is still being handled.
        dialogos.textos << nome;
        clicar("cmdeditar");
    }
    // Ordering by code keeps the entries in the order the test stored them, which the expected
    // lists rely on.
    QStringList descricoes() { return sql("SELECT descricao FROM pagar ORDER BY código"); }
};

TEST_F(Centros, AddingTrimsAndRefusesBlanksAndDuplicates) {
    for (const Lado& lado : {kPagar, kReceber}) {
        // escolher gives its first argument for kPagar and its second for kReceber, and tipo then
        // also completes the name of the list control.
        const QString tipo = lado.escolher("custo", "lucro");
        abrirCentros(ctx, lado);
        EXPECT_EQ(foco(), "txtnome");
        cadastrar("  ");
        EXPECT_EQ(mensagem(), aviso("O nome do centro de " + tipo + " não pode estar vazio!"));
        // The blanks around the name are dropped: the list below holds "Água". The box empties
        // only after a name is accepted.
        cadastrar(" Água ");
        EXPECT_EQ(texto("txtnome"), "");
        // Differs from the stored name by case alone, accented letter included, so a comparison
        // that folds only ASCII letters would let it through. A refused name stays in the box.
        cadastrar("ÁGUA");
        EXPECT_EQ(mensagem(), aviso("Já existe um centro de " + tipo + " com o nome cadastrado, por favor " +
                                    lado.escolher("selecione", "digite") + " outro nome!"));
        EXPECT_EQ(texto("txtnome"), "ÁGUA");
        // The payable list is alphabetical with Á ranked as A. The receivable one reads Vendas,
        // Serviços, Água, the order in which they were inserted.
        EXPECT_EQ(coluna("lstcentro" + tipo, 0).join(' '), lado.escolher("Água Aluguel Luz", "Vendas Serviços Água"));
    }
    fotografar("frmcentrocusto");
    // The loop ended on kReceber, so the open window writes to this table and the next name cannot
    // be stored.
    estragar("pcontareceber");
    cadastrar("Juros");
    esperarErro(kTabelaEstragada);
}

TEST_F(Centros, RenamingTakesTheEntriesAlongOrChangesNothing) {
    // Two descriptions equal the centre's name when case is ignored and the third merely starts
    // with it. Renaming to Sede must change the first two and leave "Aluguel da loja".
    for (const char* descricao : {"Aluguel", "ALUGUEL", "Aluguel da loja"})
        lancar(kPagar, {.descricao = QString::fromUtf8(descricao)});
    abrirCentros(ctx, kPagar);
    renomear(" ");
    renomear("luz");
    EXPECT_EQ(mensagem(), aviso("Já existe um centro de custo com o nome cadastrado, por favor digite outro nome!"));
    renomear(" Sede ");
    EXPECT_EQ(coluna("lstcentrocusto", 0), (QStringList{"Luz", "Sede"}));
    EXPECT_EQ(descricoes(), (QStringList{"Sede", "Sede", "Aluguel da loja"}));

    // Only the entries are damaged, not the centres. That the names remain Luz and Sede shows that
    // a failure among the entries undoes the whole rename.
    estragar("pagar");
    renomear("Matriz");
    esperarErro(kTabelaEstragada);
    EXPECT_EQ(nomesDosCentros(banco(), kPagar), (QStringList{"Luz", "Sede"}));
    janela("frmcentrocusto")->close();
    // One item for the rename to Sede; the refused and failed ones add nothing.
    EXPECT_EQ(noticias, QStringList{"alterados pagar"});
}

TEST_F(Centros, RemovingAsksFirstAndLeavesTheEntries) {
    lancar(kPagar, {.descricao = "Aluguel"});
    abrirCentros(ctx, kPagar);
    // The first answer is no, so Aluguel is asked about twice before it goes, and then Luz.
    dialogos.respostas = {false, true, true};
    for (const QString& nome : QStringList{"Aluguel", "Aluguel", "Luz"}) {
        clicar("cmdremover");
        EXPECT_EQ(mensagem().texto, "Tem certeza que deseja remover o centro de custo " + nome + " do banco de dados?");
    }
    // No centre is left to select, so neither click may bring one back or fail.
    clicar("cmdremover");
    renomear("Nada");
    EXPECT_THAT(nomesDosCentros(banco(), kPagar), testing::IsEmpty());
    EXPECT_EQ(descricoes(), QStringList{"Aluguel"});
}

TEST_F(Centros, OnlyEntryWindowsOfTheSameSideFollowAndTheyKeepTheirText) {
    abrirAdicao(ctx, kPagar);
    // The receivable window shows Frete too, the same text that is later renamed on the payable
    // side, so a mix-up of sides would show here.
    abrirEdicao(ctx, kReceber, lancar(kReceber, {.descricao = "Frete"}));
    clicar("frmadicionar/cmddescinc");
    cadastrar(" Frete ");
    EXPECT_EQ(texto("frmadicionar/txtdescricao"), "Frete");
    // Frete, just added, becomes Transporte. Row 0 is then Aluguel, which becomes Sede and is
    // removed, leaving Luz and Transporte.
    renomear("Transporte");
    achar<Lista>("lstcentrocusto")->selecionar(0);
    renomear("Sede");
    dialogos.respostas << true;
    clicar("cmdremover");
    mensagem();
    janela("frmcentrocusto")->close();

    EXPECT_EQ(texto("frmadicionar/txtdescricao"), "Transporte");
    EXPECT_EQ(achar<CaixaDeLista>("frmadicionar/txtdescricao")->itens(), (QStringList{"Luz", "Transporte"}));
    EXPECT_EQ(texto("frmeditar/txtdescricao"), "Frete");
    EXPECT_EQ(achar<CaixaDeLista>("frmeditar/txtdescricao")->itens(), (QStringList{"Serviços", "Vendas"}));
    EXPECT_THAT(noticias, testing::IsEmpty());
}

class Resumo : public TesteDeLancamentos {
protected:
    // Luz gets 100 + 50 = 150 pending, whatever the case of its name, and Aluguel gets 1200 + 0,05
    // as paid, since the status "Outro" counts with the concluded ones. "Luz 2" matches no centre,
    // so its 9 is in no total: 1.350,05 in all.
    Resumo() {
        lancar(kPagar, {.data = {2026, 2, 1}, .valor = reais("100"), .descricao = "Luz"});
        lancar(kPagar, {.data = {2026, 2, 28}, .valor = reais("50"), .descricao = "LUZ"});
        lancar(kPagar, {.valor = reais("1200"), .descricao = "Aluguel", .estatus = kConcluido});
        lancar(kPagar, {.valor = reais("0,05"), .descricao = "Aluguel", .estatus = "Outro"});
        lancar(kPagar, {.valor = reais("9"), .descricao = "Luz 2"});
        abrirCentros(ctx, kPagar);
        escolher("XTab", "Resumo");
    }

    const QString kTotais = "Total de despesas: R$ 1.350,05 - Total pago: R$ 1.200,05 - Total pendente: R$ 150,00";
};

TEST_F(Resumo, CountsEachCentreOverAllDatesOrAPeriodOfEntryDates) {
    fotografar("frmcentrocusto", "resumo");
    EXPECT_EQ(linha("lstplanos", 0),
              (QStringList{"1", "Aluguel", "0 (R$ 0,00)", "2 (R$ 1.200,05)", "2 (R$ 1.200,05)"}));
    digitar("cbodata1", "01022026");
    clicar("cmdver");
    EXPECT_EQ(texto("lblgeral"), kTotais);
    // The digits are typed without slashes, and the message quotes the date as the box formatted
    // it.
    digitar("cbodata2", "30022026");
    clicar("cmdver");
    esperarErro("\"30/02/2026\" não é uma data válida.");
    digitar("cbodata2", "28022026");
    clicar("cmdver");
    // Both ends of the period count: the Luz entries of 1 and 28 February add up to 150. The
    // Aluguel entries are from March, yet their centre keeps its row with zeros.
    EXPECT_EQ(coluna("lstplanos", 4), (QStringList{"0 (R$ 0,00)", "2 (R$ 150,00)"}));

    lancar(kReceber, {.valor = reais("3"), .descricao = "Serviços"});
    abrirCentros(ctx, kReceber);
    escolher("XTab", "Resumo");
    EXPECT_EQ(coluna("lstplanos", 1), (QStringList{"Vendas", "Serviços"}));
    EXPECT_EQ(texto("lblgeral"), "Total de receitas: R$ 3,00 - Total recebido: R$ 0,00 - Total pendente: R$ 3,00");
}

TEST_F(Resumo, AFailedQueryKeepsTheSummaryAndNoCentreEmptiesIt) {
    estragar("pagar");
    clicar("cmdver");
    esperarErro(kTabelaEstragada);
    EXPECT_EQ(texto("lblgeral"), kTotais);
    // With no centres the click clears the totals and the list, unlike the failed query above,
    // which leaves the old totals standing.
    banco().executar("DELETE FROM pcontapagar");
    clicar("cmdver");
    EXPECT_EQ(mensagem().titulo, "Plano de conta");
    EXPECT_EQ(texto("lblgeral"), "");
    EXPECT_THAT(coluna("lstplanos", 0), testing::IsEmpty());
}

TEST_F(Resumo, SavesWhatIsShown) {
    ctx.config.salvar(chaves::Nome, "Oficina");
    ctx.config.salvar(chaves::Slogan, "A & B");
    ctx.config.salvar(chaves::Site, "https://oficina.example");
    const QString gerado = "Gerado terça-feira, 10 de março de 2026 às 14:05:09";
    // Lines end in CR LF, and the line break at the end of the file gives the empty last item in
    // the expected lists.
    const QStringList txt = salvar("cmdtxt").split("\r\n");
    EXPECT_EQ(txt.mid(0, 4), (QStringList{"Resumo de centro de custo", QString(114, '_'),
                                          "Orvalis organizando a sua vida financeira!", ""}));
    EXPECT_THAT(txt.value(7), Contem("2   Luz              2 (R$ 150,00)"));
    EXPECT_EQ(txt.mid(8), (QStringList{"", kTotais, "", gerado, "", "Oficina", "", "A & B", kSiteDoProduto, ""}));

    const QStringList html = salvar("cmdhtml").split("\r\n");
    EXPECT_EQ(html.value(3), "<b><p><font face='Arial'><center>RESUMO DE CENTRO DE CUSTO</b><hr>");
    // The slogan's & must be escaped in HTML, while the text file carries it as typed.
    EXPECT_EQ(html.mid(html.indexOf("</table>") + 1),
              (QStringList{"<BR><p><font face='Arial'><center>", kTotais + "<hr><br>", gerado + "<br>", "<br>",
                           "<b>ORVALIS</b><br>", "<br>", "A &amp; B<br>",
                           "<p><a href='https://oficina.example'>https://oficina.example</a></p><br>",
                           "</center></font></p>", ""}));
}

TEST_F(Resumo, PrintsEachCentreWholeOnAsManyPagesAsNeeded) {
    // Twelve more centres make fourteen, at four printed lines each, which is too much for one
    // page.
    for (int i = 10; i < 22; ++i)
        inserirCentro(banco(), kPagar, QString("Obra %1").arg(i));
    clicar("cmdver");
    clicar("cmdimprimir");
    ASSERT_EQ(impressos.size(), 1);
    ASSERT_EQ(impressos[0].paginas, 2);
    fotografar(impressos[0], "resumo-1");
    fotografar(impressos[0], "resumo-2", 1);
    EXPECT_EQ(linhasDaPagina(impressos[0]).mid(2, 4),
              (QStringList{"Centro de custo: Aluguel", "Pendentes: 0 (R$ 0,00)", "Concluídas: 2 (R$ 1.200,05)",
                           "Total: 2 (R$ 1.200,05)"}));
    // The second page opens with a centre's heading line, so no centre is split across the break.
    EXPECT_THAT(linhasDaPagina(impressos[0], 1).first(), Contem("Centro de custo: Obra"));
    EXPECT_THAT(linhasDaPagina(impressos[0], 1), testing::Contains(kTotais));
}

} // namespace
} // namespace orvalis
