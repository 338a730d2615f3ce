/*
 * Tests the window that lists the contacts of one side, customers or suppliers: its order, search,
 * removal, keys, saved files, prints and links. Most tests start from abrirClientes, which stores
 * three customers and opens their window, then act through keys, buttons or menu items and compare
 * the codes left in the list. Dialogs are answered from queues in dialogos, so an answer or a file
 * path must be queued before the action that asks for it. Prints and opened addresses gather in
 * impressos and abertos.
 */
#include "contatos.h"

#include <QTest>

namespace orvalis {
namespace {

const Mensagem kRemover{"Remover", "Tem certeza que deseja remover o item selecionado do banco de dados?",
                        Icone::Pergunta, true};

class Contatos : public TesteDeContatos {
protected:
    // The order of these calls gives the codes that the tests compare: Maria is 1, zeca is 2 and
    // ÁLVARO is 3. By name they come as "3 1 2", with case and accent set aside.
    void abrirClientes() {
        cadastrar(maria());
        cadastrar({.nome = "zeca D'Ávila", .nascimento = "1991/07/03", .cidade = "Bauru", .tel = "17", .tipo = "F"});
        cadastrar({.nome = "ÁLVARO & FILHOS", .cpf = "12.345.678/0001-90", .cidade = "SÃO CARLOS", .tel = "13"});
        abrirContatos(ctx, kReceber);
    }
    QString codigos() { return coluna("lstcontato", 0).join(' '); }
    // Each call writes to the same path, so read what it returns before the next save replaces the
    // file.
    QString salvarPor(const QString& origem, const QString& item) {
        dialogos.arquivos << caminho("salvo");
        acionar(origem, {item});
        EXPECT_EQ(mensagem().titulo, "Visualizar");
        return lerArquivoSalvo(caminho("salvo"));
    }
};

TEST_F(Contatos, ListsEveryContactInTheChosenOrder) {
    abrirClientes();
    fotografar("frmcliente");
    EXPECT_EQ(foco(), "cbotipo");
    EXPECT_EQ(codigos(), "3 1 2");
    EXPECT_EQ(linha("lstcontato", 1).join('|'),
              "1|Maria da Conceição|Pessoa Física|123.456.789-00 |07/03/1980|Brasil |SP |São Paulo |Bela Vista |"
              "Av. Paulista, 1000 |01310100 |(11) 3333-4444 |(11) 98888-7777 |maria@loja.example |www.maria.example ");
    // Row 2 is code 2, stored with the type "F", which the list shows as Pessoa Jurídica.
    EXPECT_EQ(linha("lstcontato", 2)[2], "Pessoa Jurídica");
    // The code column is hidden but must stay in the list, since codigos() reads it.
    EXPECT_TRUE(achar<Lista>("lstcontato")->isColumnHidden(0));

    escolher("cbofiltro", "CEP");
    // Contacts 2 and 3 have neither CEP nor state, so they tie: 3 comes before 2 in rising order
    // and after it in falling order. The direction stays when the column changes, as the last
    // check shows.
    EXPECT_EQ(codigos(), "1 3 2");
    escolher("cboordem", "Decrescente");
    EXPECT_EQ(codigos(), "2 3 1");
    escolher("cbofiltro", "Estado");
    EXPECT_EQ(codigos(), "1 2 3");
}

TEST_F(Contatos, SearchesWhileTheUserTypes) {
    abrirClientes();
    const struct {
        // Here, unlike in the financial window, "_" and "%" act as wildcards: "m_r%ção" finds
        // Maria da Conceição. Spaces around the text are ignored. Dates are searched as shown, not
        // as stored: "07/03" finds 07/03/1980 but not zeca's 1991/07/03, which is shown as
        // 03/07/1991.
        const char *coluna, *busca, *achados;
    } casos[] = {{"Nome do cliente", "álv", "3"},
                 {"Nome do cliente", "d'á", "2"},
                 {"Nome do cliente", "m_r%ção", "1"},
                 {"Nome do cliente", "ninguém", ""},
                 {"Cidade", " são ", "3 1"},
                 {"Data de nascimento", "07/03", "1"},
                 {"Data de nascimento", "03/07/1991", "2"},
                 {"Data de nascimento", "1980/03", ""}};
    for (const auto& [coluna, busca, achados] : casos) {
        escolher("cbotipo", QString::fromUtf8(coluna));
        digitar("txtbusca", QString::fromUtf8(busca));
        EXPECT_EQ(codigos(), QString::fromUtf8(achados)) << busca;
        // The label repeats the text as typed, with the outer spaces that the search ignores.
        EXPECT_EQ(texto("lbltopo"),
                  QString("Filtrando dados por %1 - %2").arg(QString::fromUtf8(coluna), QString::fromUtf8(busca)));
    }
    clicar("cmdtudo");
    EXPECT_EQ(codigos(), "3 1 2");
    // The button lists everybody but leaves the typed text in the box.
    EXPECT_EQ(texto("txtbusca"), "1980/03");
    digitar("txtbusca", "  ");
    EXPECT_EQ(texto("lbltopo"), "Exibindo todos os clientes");

    estragar("cliente");
    // Each key typed runs a new query. When it fails, the rows and the label of the last good one
    // must stay.
    teclar("9");
    esperarErro(kTabelaEstragada);
    EXPECT_EQ(codigos(), "3 1 2");
    EXPECT_EQ(texto("lbltopo"), "Exibindo todos os clientes");
}

TEST_F(Contatos, RemovesOnlyTheConfirmedContactAndLeavesItsEntries) {
    abrirClientes();
    lancar(kReceber, {.parte = "Maria da Conceição"});
    digitar("txtbusca", "maria");
    // One answer for each removal below: no to Alt+R, yes to Ctrl+R, and yes to the toolbar item,
    // whose removal then fails on the broken table.
    dialogos.respostas << false << true << true;
    teclar(Qt::Key_R, Qt::AltModifier);
    EXPECT_EQ(mensagem(), kRemover);
    EXPECT_EQ(codigos(), "1");
    teclar(Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(mensagem(), kRemover);
    // After a removal the whole list comes back, although the search text is still in the box.
    EXPECT_EQ(codigos(), "3 2");
    EXPECT_EQ(texto("txtbusca"), "maria");
    // Entries hold the contact's name as text, so they outlive the contact.
    EXPECT_EQ(sql("SELECT cliente FROM receber"), QStringList{"Maria da Conceição"});

    estragar("cliente");
    acionar("tbrbarra", {"Remover"});
    EXPECT_EQ(mensagem(), kRemover);
    esperarErro(kTabelaEstragada);
}

TEST_F(Contatos, AnEmptyListAsksOpensAndPrintsNothing) {
    abrirContatos(ctx, kPagar);
    fotografar("frmfornecedor");
    for (const char* item :
         {"Editar fornecedor", "Remover fornecedor", "Imprimir lista", "Enviar e-mail", "Acessar site"})
        acionar("mnupopup", {QString::fromUtf8(item)});
    // Each of these items needs a selected row. With none they must open no window, print nothing
    // and open no address, while saving still works.
    EXPECT_EQ(ctx.janelas().todas().size(), 1);
    EXPECT_TRUE(impressos.isEmpty() && abertos.isEmpty());
    EXPECT_EQ(salvarPor("tbrbarra", "Salvar em TXT"),
              "LISTA DE FORNECEDOR\r\n\r\nExibindo todos os fornecedores\r\n\r\n\r\n"
              "Gerado terça-feira, 10 de março de 2026 às 14:05:09\r\n\r\nOrvalis\r\n\r\n"
              "Suas finanças em ordem, todos os dias.\r\nhttps://www.orvalis.example\r\n");
    EXPECT_FALSE(dialogos.pedidosDeArquivo.last().confirmarSubstituicao);
    EXPECT_TRUE(achar<Lista>("lstcontato")->isColumnHidden(0));
}

TEST_F(Contatos, AltKeysAndADoubleClickOpenTheWindowsOfTheirSide) {
    cadastrar(maria(), kPagar);
    abrirContatos(ctx, kPagar);
    focar("txtbusca");
    // The modifiers must match exactly: with Shift added, Alt+A does nothing. The keys must also
    // work while the search box has the focus.
    teclar(Qt::Key_A, Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_FALSE(aberta("frmcadforn"));
    teclar(Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(texto("frmcadforn"), "Cadastrar novo fornecedor");

    // A Qt item view gets its mouse events on its viewport, so the clicks are sent there.
    QWidget* linhas = achar<Lista>("lstcontato")->viewport();
    QTest::mouseClick(linhas, Qt::LeftButton, {}, {20, 8});
    QTest::mouseDClick(linhas, Qt::LeftButton, {}, {20, 8});
    EXPECT_EQ(texto("txtnome"), "Maria da Conceição");

    clicar("cmdsair");
    focar("txtbusca");
    teclar(Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(texto("frmcadforn"), "Editar fornecedor");

    focar("cbotipo");
    teclar(Qt::Key_F, Qt::AltModifier);
    EXPECT_TRUE(aberta("frmfinforn"));
}

TEST_F(Contatos, SavesTheShownRowsUnderTheirStatusLine) {
    ctx.config.salvar(chaves::Nome, "Loja");
    ctx.config.salvar(chaves::Slogan, "<Sempre>");
    abrirClientes();
    // Only "ÁLVARO & FILHOS" holds this sign, and that single row fixes the line count and the
    // positions checked below.
    digitar("txtbusca", "&");

    const QStringList linhas = salvarPor("mnupopup", "Salvar em TXT").split("\r\n");
    ASSERT_EQ(linhas.size(), 15);
    EXPECT_EQ(linhas[2], "Filtrando dados por Nome do cliente - &");
    // The hidden code column is written to the file too, as the first cell.
    EXPECT_TRUE(linhas[6].startsWith("3   ÁLVARO & FILHOS  Pessoa Jurídica  12.345.678/0001-90   "));
    EXPECT_EQ(linhas[10], "Loja");

    const QString html = salvarPor("tbrbarra", "Salvar em HTML").replace("\r\n", "|");
    EXPECT_EQ(html.section("<table", 0, 0),
              "<html>|<head>|<title>LISTA DE CLIENTES</title>|<p><font face='Arial'>|<center><b>LISTA DE CLIENTES</b>|"
              "<hr>|Filtrando dados por Nome do cliente - &amp;|<br>|</center></font></p>|");
    // Text files keep "&" and angle brackets as they are, while HTML must escape them. The saved
    // name "Loja" ends the text file, but the HTML one carries ORVALIS.
    EXPECT_THAT(html, Contem("14:05:09<br>|<br>|<b>ORVALIS</b><br>|<br>|&lt;Sempre&gt;<br>|"));
}

TEST_F(Contatos, PrintsEveryColumnCutOnAnUprightSheetOrElseOnATurnedOne) {
    ctx.config.salvar(chaves::Nome, "Loja");
    abrirClientes();
    acionar("tbrbarra", {"Imprimir lista"});
    cadastrar({.nome = "Ana Lima",
               .estado = "SP",
               .cidade = "Bauru",
               .tel2 = "3232-1000",
               .site = "ana.example",
               .tipo = "f"},
              kPagar);
    abrirContatos(ctx, kPagar);
    // Both windows are open by now and each has an mnupopup, so the path names the window meant.
    acionar("frmfornecedor/mnupopup", {"Imprimir lista"});

    ASSERT_EQ(impressos.size(), 2);
    fotografar(impressos[0], "lista-de-clientes");
    fotografar(impressos[1], "lista-de-fornecedores");
    // Fourteen columns do not fit an upright sheet even cut, within the margins that every print keeps, so the
    // sheet is turned.
    EXPECT_EQ(impressos[0].papel.orientacao, QPageLayout::Landscape);
    EXPECT_EQ(impressos[1].papel.orientacao, QPageLayout::Landscape);
    const QStringList clientes = linhasDaPagina(impressos[0]);
    EXPECT_THAT(clientes, testing::IsSupersetOf(
                              QStringList{"LISTA DE CLIENTES", "Filtrados por: Exibindo todos os clientes",
                                          "Total de cadastros: 3", "Visite nosso site: https://www.orvalis.example"}));
    // Maria's long data leaves less width here, so "Nome do cliente" is cut to "Nome do". The
    // shorter supplier data below lets the headings stay whole.
    EXPECT_EQ(clientes.value(2), "Nome do | Tipo de | CPF/CNPJ | Nascimento | País | Estado | Cidade | Bairro | "
                                 "Endereço | CEP | Telefone | Celular/Nextel | E-mail | Site");
    EXPECT_THAT(clientes.join('\n'), Contem("123.456.789-00 | 07/03/1980 | Brasil | SP | São Paulo | Bela Vista"));
    EXPECT_THAT(clientes.join('\n'), testing::Not(Contem("não coube")));

    const QStringList fornecedores = linhasDaPagina(impressos[1]);
    EXPECT_THAT(fornecedores, testing::IsSupersetOf(QStringList{"LISTA DE FORNECEDORES", "Loja"}));
    EXPECT_EQ(fornecedores.value(2),
              "Nome do fornecedor | Tipo de fornecedor | CPF/CNPJ | Nascimento | País | Estado | "
              "Cidade | Bairro | Endereço | CEP | Telefone | Celular/Nextel | E-mail | Site");
    // Empty cells leave no text: the phone follows the city directly, though four columns lie
    // between them.
    EXPECT_THAT(fornecedores.join('\n'), Contem("SP | Bauru | 3232-1000 | ana.example"));
    EXPECT_THAT(fornecedores.join('\n'), testing::Not(Contem("não coube")));
}

TEST_F(Contatos, OpensOnlyWebSitesAndPlainMailAddresses) {
    const struct {
        const char *item, *gravado, *aberto;
    } casos[] = {{"Acessar site", " www.loja.example/a?b=1", "http://www.loja.example/a?b=1"},
                 {"Acessar site", "loja.example:8080", "http://loja.example:8080"},
                 {"Acessar site", "HTTPS://loja.example", "https://loja.example"},
                 {"Acessar site", "", ""},
                 {"Acessar site", "/usr/bin/xterm", ""},
                 {"Acessar site", "../programa", ""},
                 {"Acessar site", "file:///etc/passwd", ""},
                 {"Acessar site", "mailto:a@b.example", ""},
                 {"Acessar site", "C:\\a.exe", ""},
                 {"Enviar e-mail", "a@b.example", "mailto:a@b.example"},
                 {"Enviar e-mail", "a@b.example?bcc=c@d.example&x", "mailto:a@b.example%3Fbcc%3Dc@d.example%26x"},
                 {"Enviar e-mail", "", "mailto:"}};
    const qint64 codigo = cadastrar({.nome = "Loja"});
    for (const auto& [item, gravado, aberto] : casos) {
        // The contact is read again in each round because the round before changed it.
        alterarContato(banco(), kReceber, *lerContato(banco(), kReceber, codigo),
                       {.codigo = codigo,
                        .nome = "Loja",
                        .site = QString::fromUtf8(gravado),
                        .email = QString::fromUtf8(gravado)});
        abrirContatos(ctx, kReceber);
        acionar("mnupopup", {QString::fromUtf8(item)});
        // Taking the list and leaving it empty keeps one case's address out of the next. If
        // nothing was opened, value(0) gives an empty address, which matches "".
        EXPECT_EQ(std::exchange(abertos, {}).value(0).toString(QUrl::FullyEncoded), QString::fromUtf8(aberto))
            << gravado;
    }
}

} // namespace
} // namespace orvalis
