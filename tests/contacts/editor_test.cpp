/*
 * Tests the window in which a client or supplier is added or edited, together with the contact
 * list that opens it. Tests insert contacts directly or type them in, save with cmdok, and then
 * compare the table, the reloaded list and the notices collected in avisados. Several of them ask
 * for the editor again while it is open, because one window per side is reused and must neither
 * mix two contacts nor lose typed text. Others make a save fail and check that the window and the
 * table stay as they were.
 */
#include "contatos.h"
#include "controls/campos.h"
#include "controls/tema.h"
#include "frame/janela.h"

namespace orvalis {
namespace {

class Editor : public TesteDeContatos {
protected:
    Editor() {
        QObject::connect(
            &ctx.avisos, &Avisos::contatoGravado, [this](const Lado& lado, const QString& nome, bool novo) {
                // Gives entries such as "cliente|Ana|editado", in the order of the saves.
                avisados << QString("%1|%2|%3").arg(QString::fromUtf8(lado.parte), nome, novo ? u"novo" : u"editado");
            });
    }

    // The index follows the list, which is sorted by name, not the order of insertion.
    void editarLinha(int linha) {
        abrirContatos(ctx, kReceber);
        achar<Lista>("lstcontato")->selecionar(linha);
        acionar("tbrbarra", {"Editar cliente"});
    }

    QStringList avisados;
};

TEST_F(Editor, StoresEveryColumnOfANewContactAndTellsItsSide) {
    const QString foto = criarImagem("foto.BMP", Qt::cyan);
    abrirNovoContato(ctx, kPagar);
    EXPECT_EQ(texto("frmcadforn"), "Adicionar fornecedor");
    EXPECT_EQ(texto("cmdok"), "Adicionar fornecedor");
    // The picture has to be queued before the click, which takes it as the answer of the file
    // dialog.
    dialogos.arquivos << foto;
    clicar("img1");
    clicar("optcnpj");
    // Tabs move from field to field, and the doubled one passes a field by. The outer spaces are
    // dropped on saving except in the additional notes, which keep theirs along with the line
    // break.
    digitar("txtnome", "  D'Ávila Papéis \t29021996\t\t 12.345.678/0001-90 \t 110.042 \t duas\nlinhas ");
    EXPECT_EQ(achar("txtadicionais")->palette().base().color(), kAmarelo);
    fotografar("frmcadforn");
    escolher("XTab1", "DADOS DE CONTATO");
    // The e-mail is typed before the site, but the table holds the site first.
    digitar("txtpais", " Brasil\tMG \tUberlândia\tCentro\tRua A, 1 \t38400000\t3333\t9999\ta@b.example\tb.example ");
    fotografar("frmcadforn", "frmcadforn-contato");
    clicar("cmdok");

    EXPECT_EQ(
        sql("SELECT * FROM fornecedor"),
        QStringList{"1|D'Ávila Papéis|12.345.678/0001-90|1996/02/29|Brasil|MG|Uberlândia|Centro|Rua A, 1|38400000|"
                    "3333|9999|b.example|a@b.example|110.042|" +
                    foto + "| duas\nlinhas |j"});
    EXPECT_EQ(avisados, QStringList{"fornecedor|D'Ávila Papéis|novo"});
    EXPECT_FALSE(aberta("frmcadforn"));
}

TEST_F(Editor, AnEditChangesOnlyWhatWasTypedAndReloadsTheList) {
    Contato contato = maria();
    contato.local = criarImagem("maria.bmp", Qt::cyan);
    // This birth date is no valid date and must survive an edit that does not touch it; only the
    // capital F is stored as a small one.
    cadastrar({.nome = "Ana", .nascimento = "em 1975", .tipo = "F"});
    cadastrar(contato);
    // Taken before the edits, so the expected table is the old one plus the changes named below,
    // and a change in any other column fails the test.
    QStringList esperado = sql("SELECT * FROM cliente");

    editarLinha(1);
    EXPECT_EQ(texto("frmcadcli"), "Editar cliente");
    EXPECT_EQ(texto("cbonascimento"), "07/03/1980");
    EXPECT_EQ(corDoRetrato(), Qt::cyan);
    digitar("txtnome", "Maria Souza");
    clicar("cmdok");
    EXPECT_EQ(coluna("lstcontato", 1), (QStringList{"Ana", "Maria Souza"}));
    // The selection is still on the edited contact after the list has reloaded.
    EXPECT_EQ(achar<Lista>("lstcontato")->linhaSelecionada(), 1);
    editarLinha(0);
    clicar("cmdok");

    esperado.replaceInStrings("Maria da Conceição", "Maria Souza").replaceInStrings("|F", "|f");
    EXPECT_EQ(sql("SELECT * FROM cliente"), esperado);
    EXPECT_EQ(avisados, (QStringList{"cliente|Maria Souza|editado", "cliente|Ana|editado"}));
}

TEST_F(Editor, AReusedEditorKeepsNothingOfTheContactBefore) {
    Contato contato = maria();
    contato.local = criarImagem("maria.bmp", Qt::cyan);
    contato.tipo = "j";
    cadastrar(contato);
    cadastrar({.nome = "Zeca", .estado = "SP", .cidade = "Bauru"});

    editarLinha(0);
    editarLinha(1);
    // The joined texts are empty only if each of the four fields is.
    EXPECT_EQ(texto("txtcpf") + texto("cbonascimento") + texto("txtbairro") + texto("txtadicionais"), "");
    EXPECT_NE(corDoRetrato(), Qt::cyan);
    // Both contacts have SP, so the suggestions list a value once; the blank district of Zeca
    // counts as a value too.
    EXPECT_EQ(achar<CaixaDeLista>("txtestado")->itens(), QStringList{"SP"});
    EXPECT_EQ(achar<CaixaDeLista>("txtbairro")->itens(), (QStringList{"", "Bela Vista"}));

    // Maria is a company with every field filled, so anything left over from her would show in the
    // new row, which must hold only the name and the default type f.
    editarLinha(0);
    acionar("tbrbarra", {"Novo cliente"});
    EXPECT_EQ(texto("frmcadcli"), "Cadastrar novo cliente");
    digitar("txtnome", "Nilo");
    // Asking again for a new contact must not lose the one being typed.
    abrirNovoContato(ctx, kReceber);
    clicar("cmdok");
    EXPECT_EQ(sql("SELECT * FROM cliente WHERE código > 2"), QStringList{"3|Nilo||||||||||||||||f"});
    EXPECT_EQ(coluna("lstcontato", 1), (QStringList{"Maria da Conceição", "Nilo", "Zeca"}));
    EXPECT_EQ(achar<Lista>("lstcontato")->linhaSelecionada(), 1);
}

TEST_F(Editor, AnOpenEditorComesUpOverTheWindowOnTopThatAsksForIt) {
    abrirNovoContato(ctx, kReceber);
    digitar("txtnome", "Nilo");
    // A window that stays on top would cover the editor, so the editor has to take the same flag.
    // Qt hides a widget when its window flags change, which is why visibility is checked as well.
    ctx.janelas().abrir<Janela>("frmadicionar", "", Janela::Forma{.twips = {3000, 3000}, .SempreVisivel = true});
    abrirNovoContato(ctx, kReceber);
    EXPECT_TRUE(achar("frmcadcli")->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(achar("frmcadcli")->isVisible());
    EXPECT_EQ(texto("txtnome"), "Nilo");
}

TEST_F(Editor, ARefusedSaveLeavesTheEditorOpenAndTheTableAlone) {
    const qint64 codigo = cadastrar(maria());
    editarLinha(0);
    // A name of spaces alone counts as missing.
    digitar("txtnome", "   ");
    clicar("cmdok");
    EXPECT_EQ(mensagem(), (Mensagem{"Erro", "O nome do cliente é de preenchimento obrigatório!", Icone::Erro}));
    digitar("txtnome", "Maria\t31021980");
    clicar("cmdok");
    esperarErro("\"31/02/1980\" não é uma data válida.", kErroAoCadastrar);
    EXPECT_EQ(sql("SELECT nome FROM cliente"), QStringList{"Maria da Conceição"});

    // The invalid date has to go first, or the save would stop at it again and never reach the
    // missing row.
    digitar("cbonascimento", "");
    // The contact is deleted behind the open editor. Saving must report that and not insert the
    // contact anew.
    removerContato(banco(), kReceber, *lerContato(banco(), kReceber, codigo));
    clicar("cmdok");
    esperarErro(kRegistroSumiu, kErroAoCadastrar);
    EXPECT_EQ(texto("txtnome"), "Maria");
    EXPECT_THAT(sql("SELECT nome FROM cliente"), testing::IsEmpty());
    EXPECT_THAT(avisados, testing::IsEmpty());

    clicar("cmdsair");
    // The list still shows the deleted contact; asking to edit it opens nothing and brings the
    // list up to date.
    acionar("tbrbarra", {"Editar cliente"});
    EXPECT_FALSE(aberta("frmcadcli"));
    EXPECT_THAT(coluna("lstcontato", 1), testing::IsEmpty());
}

TEST_F(Editor, ACancelledOrUnreadablePictureKeepsTheOneBefore) {
    const QString foto = criarImagem("foto.bmp", Qt::cyan);
    abrirNovoContato(ctx, kReceber);
    fotografar("frmcadcli");
    // Two answers for three clicks: the first is a picture, the second is not one, and the third
    // click finds no answer left, which stands for a cancelled dialog.
    dialogos.arquivos << foto << ctx.pastas.bancoLocal();
    for (int vez = 0; vez < 3; ++vez)
        clicar("img1");
    esperarErro("O arquivo escolhido não é uma imagem válida.");
    EXPECT_EQ(corDoRetrato(), Qt::cyan);
    digitar("txtnome", "Ana");
    clicar("cmdok");
    EXPECT_EQ(sql("SELECT local FROM cliente"), QStringList{foto});
}

TEST_F(Editor, AReplacedBookEndsAnEditButNotANewContact) {
    cadastrar(maria());
    editarLinha(0);
    abrirNovoContato(ctx, kPagar);
    // Inserted past the editor, so the list learns of Ana only through the signal below.
    cadastrar({.nome = "Ana"});
    // The edited client belongs to the book that was replaced, so its window closes, while the
    // supplier being typed depends on no stored row and stays.
    emit ctx.avisos.bancoTrocado();
    EXPECT_FALSE(aberta("frmcadcli"));
    EXPECT_TRUE(aberta("frmcadforn"));
    EXPECT_EQ(coluna("lstcontato", 1), (QStringList{"Ana", "Maria da Conceição"}));
}

} // namespace
} // namespace orvalis
