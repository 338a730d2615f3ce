/*
 * Drives signing in, the lock and the management of users through the windows, then checks
 * messages, open windows and the rows of the `login` table. Most tests plant users and the switch
 * that demands a login before `comecar()`, since the start decides from the book which window
 * comes first. Calls to `mensagem()` hand over the messages one after another, so they have to
 * follow the order in which the program shows them. `Usuarios` adds helpers for the window that
 * edits the users, whose rows are the same ones that `VerificarUsuario` checks.
 */
#include "controls/tema.h"
#include "programa.h"
#include "store/backup.h"
#include "store/usuarios.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <sodium.h>

namespace orvalis {
namespace {

using testing::ElementsAre;

// An unknown name and a wrong password get the same text, so a refusal does not tell which of the
// two was wrong.
const Mensagem kInvalido{"Login", "Usuário e ou senha inválido, por favor verifique os dados digitados!", Icone::Erro};
const Mensagem kEmBranco{"Login", "Digite o nome de usuário e ou a senha!", Icone::Aviso};

using Login = Programa;

// The second row is planted with its password in plain text and a hyphen in its name. It is
// refused further down even with its own password, while
// `StoresSaltedHashesAndStillAcceptsAPlainPassword` shows that plain text alone is no reason to
// refuse.
TEST_F(Login, LetsInOnlyAStoredUserWithTheExactPassword) {
    inserirUsuario(banco(), "João", "Segredo1");
    banco().executar("INSERT INTO login (nome, senha) VALUES ('com-traco', 'x')");
    gravarExigirLogin(banco(), true);
    comecar();
    EXPECT_EQ(foco(), "txtusuario");
    // The line break moves on from the name to the password, so `abc` lands in `txtsenha` and
    // shows as three `#`. The next one reaches the button without pressing it.
    teclar("João\nabc");
    EXPECT_EQ(achar<QLineEdit>("txtsenha")->displayText(), "###");
    EXPECT_EQ(achar("txtsenha")->palette().base().color(), kAmarelo);
    fotografar("frmlogin");
    teclar("\n");
    EXPECT_EQ(foco(), "cmdentrar");

    // Each refusal has its own reason: an empty box, a password that differs only in case, a name
    // whose `_` would match `João` as an SQL pattern, the planted name, and the stored text of the
    // hash typed as if it were the password.
    const std::tuple<QString, QString, Mensagem> recusados[] = {
        {"", "Segredo1", kEmBranco},     {"João", "", kEmBranco},
        {"João", "segredo1", kInvalido}, {"Jo_o", "Segredo1", kInvalido},
        {"com-traco", "x", kInvalido},   {"João", sql("SELECT senha FROM login")[0], kInvalido}};
    for (const auto& [nome, senha, esperada] : recusados) {
        entrarComo(nome, senha);
        EXPECT_EQ(mensagem(), esperada) << nome.toStdString();
        EXPECT_EQ(texto("txtusuario"), nome);
        EXPECT_FALSE(ctx.janelas().achar("frmprincipal"));
    }

    // The name is matched without regard to case, accented letters included. SQLite's own case
    // folding covers ASCII alone and would keep `Ã` and `ã` apart.
    entrarComo("JOÃO", "Segredo1");
    EXPECT_TRUE(aberta("frmprincipal"));
    EXPECT_FALSE(aberta("frmlogin"));
    EXPECT_TRUE(marcado("mnulogininiciar"));
}

// Two users with the same password must get different texts, which the random salt brings about. A
// row holding plain text is still compared exactly: `antiga` enters and `Antiga` does not.
TEST_F(Login, StoresSaltedHashesAndStillAcceptsAPlainPassword) {
    inserirUsuario(banco(), "Ana", "igual");
    inserirUsuario(banco(), "Bia", "igual");
    const QStringList senhas = sql("SELECT senha FROM login");
    EXPECT_THAT(senhas, testing::Each(Contem("#$argon2id$")));
    EXPECT_NE(senhas[0], senhas[1]);

    banco().executar("INSERT INTO login (nome, senha) VALUES ('Caio', 'antiga')");
    EXPECT_EQ(VerificarUsuario(banco(), "caio", "antiga"), Credencial::Aceita);
    EXPECT_EQ(VerificarUsuario(banco(), "caio", "Antiga"), Credencial::Recusada);
    EXPECT_EQ(VerificarUsuario(banco(), "Ana", "antiga"), Credencial::Recusada);
}

/// A true hash of `senha` made with those costs, marked as the program stores it.
QString resumoCom(const QString& senha, unsigned long long passos, size_t memoria) {
    char resumo[crypto_pwhash_STRBYTES];
    const QByteArray clara = senha.toUtf8();
    // libsodium returns 0 on success and fails, for instance, when it cannot get the memory. The
    // memory is given in bytes, so `8 << 20` is 8 MiB, and the text written ends in a zero byte,
    // where `fromLatin1` stops.
    EXPECT_EQ(
        crypto_pwhash_str_alg(resumo, clara.constData(), clara.size(), passos, memoria, crypto_pwhash_ALG_ARGON2ID13),
        0);
    return "#" + QString::fromLatin1(resumo);
}

TEST_F(Login, RefusesAtOnceAStoredHashThatWouldCostMoreThanTheProgramAllows) {
    inserirUsuario(banco(), "Ana", "certa");
    // Split at `$`, the stored text gives `#`, `argon2id`, the version, the costs, the salt and
    // the digest, numbered from 0. Section 4 to the end is therefore the salt and the digest
    // together, ready to follow forged costs.
    const QString sal = sql("SELECT senha FROM login")[0].section('$', 4);
    // The costs of the right password's hash are raised beyond the bounds; the forged ones would take gigabytes,
    // or never end.
    const QString caros[] = {
        resumoCom("certa", crypto_pwhash_OPSLIMIT_INTERACTIVE + 1, 8 << 20), "#$argon2id$v=19$m=4194304,t=2,p=1$" + sal,
        "#$argon2id$v=19$m=65536,t=4294967295,p=1$" + sal, "#$argon2id$v=19$m=65536,t=2,p=16777215$" + sal,
        "#$argon2id$v=19$m=65536,t=99999999999,p=1$" + sal};
    gravarExigirLogin(banco(), true);
    comecar();
    for (const QString& caro : caros) {
        banco().executar("UPDATE login SET senha = ?", {caro});
        QElapsedTimer relogio;
        relogio.start();
        entrarComo("Ana", "certa");
        // The time limit holds only if the costs are read from the text before any hashing starts.
        // The first hash does belong to the password typed, so its refusal can come from the bound
        // alone, not from a mismatch.
        EXPECT_LT(relogio.elapsed(), 500) << caro.toStdString();
        EXPECT_EQ(mensagem(), kInvalido) << caro.toStdString();
        EXPECT_FALSE(ctx.janelas().achar("frmprincipal"));
    }
    // Within the bounds, other costs than the program's own still let their user in.
    banco().executar("UPDATE login SET senha = ?", {resumoCom("certa", 1, 8 << 20)});
    entrarComo("Ana", "certa");
    EXPECT_TRUE(aberta("frmprincipal"));
}

// Demanding a login from a book with no users would shut everybody out, so the click enters with
// both boxes empty, after a notice.
TEST_F(Login, ABookWithoutUsersLetsAnyoneIn) {
    gravarExigirLogin(banco(), true);
    comecar();
    clicar("cmdentrar");
    EXPECT_THAT(mensagem().texto, Contem("Não há nenhum usuário cadastrado"));
    EXPECT_TRUE(aberta("frmprincipal"));
}

// A failed read never counts as permission. The start cannot read the switch and still shows the
// login, and the click then fails on the users. That error comes although the boxes are empty, so
// the table is read before the boxes are checked.
TEST_F(Login, UnreadableTablesLetNobodyIn) {
    estragar("login_inicia");
    estragar("login");
    comecar();
    esperarErro(kTabelaEstragada);
    clicar("cmdentrar");
    esperarErro(kTabelaEstragada);
    EXPECT_FALSE(aberta("frmprincipal"));
    clicar("cmdcancelar");
    EXPECT_TRUE(encerrado());
}

// The local book exists here, yet it must not take the shared one's place at the start, or its own
// login rules would decide who enters. The window stays, and a click only repeats that no book is
// open.
TEST_F(Login, AnUnreachableSharedBookIsNotSwappedForTheLocalOne) {
    usarEmRede(caminho("sumiu.orvbd"));
    comecar();
    EXPECT_THAT(mensagem().texto, Contem("Não foi possível conectar"));
    EXPECT_EQ(pausas, 19);
    clicar("cmdentrar");
    esperarErro("O banco de dados não está aberto, reinicie o software.");
    EXPECT_FALSE(aberta("frmprincipal"));
}

TEST_F(Login, TheLocalBookAsksForItsOwnLoginWhenTheSharedOneIsLost) {
    inserirUsuario(banco(), "Ana", "1234");
    gravarExigirLogin(banco(), true);
    lancar(kPagar, {.descricao = "Local"});
    usarEmRede(outroLivro("rede.orvbd", "Da rede"));
    comecar();
    QFile::remove(caminho("rede.orvbd"));
    // The shared file is gone by now, so the call fails and leaves the program without that book;
    // the local one is reached by the next command.
    EXPECT_FALSE(ctx.ConectarBanco());
    EXPECT_THAT(mensagem().texto, Contem("Não foi possível conectar"));

    // This command reaches the local book first, and goes on to open its window.
    menu("mnuconflogin");
    EXPECT_FALSE(aberta("frmprincipal") || aberta("frmgerenciarlogin"));
    // The command waits behind the login: its window shows up together with the main one, and only
    // after a user of the local book has signed in.
    entrarComo("Ana", "1234");
    EXPECT_TRUE(aberta("frmprincipal") && aberta("frmgerenciarlogin"));
    EXPECT_THAT(despesas(), ElementsAre(u"Local"));
}

TEST_F(Login, ABookRestoredBehindTheLockIsOpenedByItsOwnUsers) {
    inserirUsuario(banco(), "Ana", "1234");
    const QString copia = outroLivro("copia", "Restaurada");
    // The temporary `Banco` is destroyed at the end of this statement, which closes the copy
    // before it is restored below.
    inserirUsuario(*std::make_unique<Banco>(copia, ctx.conexao.senha()), "Bia", "5678");
    comecar();
    menu("mnubloquearsoft");
    restaurarBackup(copia, ctx.pastas.bancoLocal(), ctx.conexao.senha());
    // Ana belonged to the book that was replaced. The check has to read the users of the file as
    // it is now, and the main list must be loaded anew as well.
    entrarComo("Ana", "1234");
    EXPECT_EQ(mensagem(), kInvalido);
    entrarComo("Bia", "5678");
    EXPECT_TRUE(aberta("frmprincipal"));
    EXPECT_THAT(despesas(), ElementsAre(u"Restaurada"));
}

TEST_F(Login, TheLockHidesEveryWindowUntilAUserSignsIn) {
    inserirUsuario(banco(), "Ana", "1234");
    comecar();
    menu("mnuestsoftware");
    // The second round finds the boxes empty although the first one left Ana's name and password
    // typed in them. The joined texts are empty only if both boxes are.
    for (int vez = 0; vez < 2; ++vez) {
        menu("mnubloquearsoft");
        EXPECT_EQ(texto("frmloginsoft/txtusuario") + texto("frmloginsoft/txtsenha"), "");
        fotografar("frmloginsoft");
        entrarComo("Ana", "4321");
        EXPECT_EQ(mensagem(), kInvalido);
        EXPECT_FALSE(aberta("frmprincipal") || aberta("frmestsoftware"));
        entrarComo("Ana", "1234");
        EXPECT_TRUE(aberta("frmprincipal") && aberta("frmestsoftware"));
        EXPECT_FALSE(aberta("frmloginsoft") || aberta("frmlogin"));
    }
}

TEST_F(Login, ClosingTheLockEndsTheProgramAndSavesTheColumns) {
    comecar();
    menu("mnubloquearsoft");
    estragar("login");
    clicar("cmdentrar");
    esperarErro(kTabelaEstragada);
    EXPECT_FALSE(aberta("frmprincipal"));

    // Removed first, so that the file found at the end can only have been written by closing the
    // lock.
    QFile::remove(ctx.pastas.arquivo("pagar.ini"));
    janela("frmloginsoft")->close();
    EXPECT_TRUE(encerrado());
    EXPECT_TRUE(QFile::exists(ctx.pastas.arquivo("pagar.ini")));
}

class Usuarios : public Programa {
public:
    // The rows go in before the start, so codes run from 1 in the order of the names. All get the
    // plain password `x`, which later shows whether a row was left alone.
    void abrir(const QStringList& nomes) {
        for (const QString& nome : nomes)
            banco().executar("INSERT INTO login (nome, senha) VALUES (?, 'x')", {nome});
        comecar();
        menu("mnuconflogin");
    }
    void gravar(const QString& botao, const QString& nome, const QString& senha) {
        digitar("txtusuario", nome);
        digitar("txtsenha", senha);
        clicar(botao);
    }
    // Rows count from 0, so after `abrir({"Mariana", "Ana"})` row 1 is Ana, whose code is 2.
    void apontar(int linha) { achar<Lista>("lstusuarios")->selecionar(linha); }

    const QString kRepetido = "O nome de usuário digitado já existe, por favor selecione outro nome de usuário!";
};

TEST_F(Usuarios, AddsAUserUnlessTheBoxesOrTheBookRefuseIt) {
    abrir({"João"});
    const std::tuple<QString, QString, Mensagem> recusados[] = {
        {"Ana", "", {"Login", "O campo nome de usuário e senha não podem estar vazios!", Icone::Aviso}},
        {"Ana", "a*b", {"Login", "Os seguintes caractes não são permitidos: '=%-#;", Icone::Erro}},
        {"JOÃO", "abc", {"Erro", kRepetido, Icone::Aviso}}};
    for (const auto& [nome, senha, esperada] : recusados) {
        gravar("cmdadicionar", nome, senha);
        EXPECT_EQ(mensagem(), esperada);
        // A refusal keeps what was typed, to be corrected; only a stored user empties the box.
        EXPECT_EQ(texto("txtusuario"), nome);
    }
    gravar("cmdadicionar", "Ana", "abc");
    EXPECT_THAT(coluna("lstusuarios", 0), ElementsAre(u"João", u"Ana"));
    EXPECT_EQ(texto("txtusuario"), "");
    EXPECT_EQ(VerificarUsuario(banco(), "Ana", "abc"), Credencial::Aceita);

    estragar("login");
    gravar("cmdadicionar", "Bia", "abc");
    esperarErro(kTabelaEstragada, kErroAoCadastrar);
}

TEST_F(Usuarios, UpdatesThePickedUser) {
    abrir({"Mariana", "Ana"});
    EXPECT_FALSE(achar("cdmatualizar")->isEnabled());
    apontar(1);
    // Joined, the boxes read code `2`, name `Ana` and nothing for the password, so the stored one
    // is not put on the screen.
    EXPECT_EQ(texto("txtcodigo") + texto("txtusuario") + texto("txtsenha"), "2Ana");
    fotografar("frmgerenciarlogin");

    gravar("cdmatualizar", "mariana", "nova");
    EXPECT_EQ(mensagem(), (Mensagem{"Erro", kRepetido, Icone::Erro}));
    // The row written is the one picked, whatever the code's box says.
    achar<QLineEdit>("txtcodigo")->setText("1");
    // A new spelling of the user's own name is no duplicate, whereas `mariana` above clashed with
    // another row. Had the code's box decided, Mariana would have lost her password `x`.
    gravar("cdmatualizar", "ANA", "nova");
    EXPECT_EQ(mensagem().texto, "Dados atualizados com sucesso!");
    EXPECT_THAT(coluna("lstusuarios", 0), ElementsAre(u"Mariana", u"ANA"));
    EXPECT_EQ(VerificarUsuario(banco(), "ana", "nova"), Credencial::Aceita);
    EXPECT_EQ(VerificarUsuario(banco(), "Mariana", "x"), Credencial::Aceita);
}

TEST_F(Usuarios, RemovesOnYesButNeverTheLastOfTheTable) {
    abrir({"Mariana", "Ana", "Bia"});
    // The first answer is no and leaves three users, the second removes Ana and leaves two, and
    // the third serves the question further down. Removing also clears the choice, which disables
    // the update button.
    dialogos.respostas = {false, true, true};
    for (const int restantes : {3, 2}) {
        apontar(1);
        clicar("cdmremover");
        EXPECT_EQ(mensagem().texto, "tem certeza que deseja remover Ana e todos os seus produtos do banco de dados?");
        EXPECT_EQ(coluna("lstusuarios", 0).size(), restantes);
        EXPECT_EQ(achar("cdmatualizar")->isEnabled(), restantes == 3);
    }

    // Another instance removes a user while the question is up.
    dialogos.duranteAMensagem = [&](const Mensagem&) { banco().executar("DELETE FROM login WHERE nome = 'Bia'"); };
    apontar(0);
    clicar("cdmremover");
    // The question was asked because two users were left at that moment. The refusal after the yes
    // shows that they are counted again on removal; with one left, the next click is refused
    // without asking.
    EXPECT_TRUE(mensagem().pergunta);
    EXPECT_THAT(mensagem().texto, Contem("não pode ficar sem usuários"));
    clicar("cdmremover");
    EXPECT_THAT(mensagem().texto, Contem("não pode ficar sem usuários"));
    EXPECT_THAT(sql("SELECT nome FROM login"), ElementsAre(u"Mariana"));
}

TEST_F(Usuarios, BothSwitchesOfTheLoginFollowTheBook) {
    abrir({"Ana"});
    marcar("chkusuario");
    reativar();
    EXPECT_TRUE(marcado("mnulogininiciar"));
    menu("mnulogininiciar");
    EXPECT_EQ(lerExigirLogin(banco()), "0");
    menu("mnulogininiciar");

    // From here the book rejects any value but `1`. Clicking flips the tick at once, so after the
    // failed write both the menu item and the box must be set back to what is stored.
    impor("login_inicia", "exigirlogin = '1'");
    menu("mnulogininiciar");
    esperarErro(kRecusadoPeloBanco, kErroAoCadastrar);
    EXPECT_TRUE(marcado("mnulogininiciar"));
    clicar("chkusuario");
    esperarErro(kRecusadoPeloBanco, kErroAoCadastrar);
    EXPECT_TRUE(achar<QCheckBox>("chkusuario")->isChecked());
    EXPECT_EQ(lerExigirLogin(banco()), "1");
}

} // namespace
} // namespace orvalis
