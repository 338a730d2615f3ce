/*
 * Checks that a write based on a stale row is refused when another process changed that row in the
 * meantime. A forked child plays the other user and waits on a pipe; the test reads a row into a
 * window, lets the child store its change, then tries its own write. The table of cases drives
 * this through the windows and compares the refusal, the stored rows and what the windows show
 * afterwards. Two further tests cover writes that must go through and a book file replaced just
 * after a row was stored. The children are forked before the program starts, because forking
 * closes the connection.
 */
#include "agenda/agenda.h"
#include "contacts/contacts.h"
#include "entries/entries.h"
#include "shell/programa.h"
#include "store/centros.h"
#include "store/compromissos.h"
#include "store/contas.h"
#include "store/contatos.h"

#include <sys/wait.h>
#include <unistd.h>

namespace orvalis {
namespace {

// Ends the refusal when the row still exists but differs from what the window read. The cases put
// the prefix of the failing operation before it and compare the whole text, so a change of wording
// in the program must be made here too.
const QString kAlterado =
    "O registro foi alterado por outro usuário. Nada foi gravado; confira os dados como estão agora.";
const QString kRemovido = "O registro foi removido por outro usuário. Nada foi gravado.";
// Prefix used when an edited appointment is refused; the other cases build theirs from kErro or
// kErroAoCadastrar.
const QString kAoEditar = "Ocorreu o seguinte erro ao tentar editar os dados: ";

/// Another user of the same book: a process of its own, which stores its change when told to.
class OutroUsuario {
public:
    OutroUsuario(Contexto& ctx, const QString& mudanca)
        : OutroUsuario(ctx, [mudanca](const QString& arquivo, const QString& senha) {
              // Runs in the child, which opens a connection of its own, and only once it is
              // signalled. Rows that the test stores between the fork and the signal are therefore
              // visible to the change.
              Banco livro(arquivo, senha);
              livro.executar(mudanca);
          }) {}
    /// Any other change of the file at `arquivo`, whose password is `senha`.
    OutroUsuario(Contexto& ctx, const std::function<void(const QString& arquivo, const QString& senha)>& mudanca) {
        // A connection must not cross a fork; this process opens the book again when it next needs it.
        ctx.conexao.fechar();
        // Copied out as plain strings before the fork, so the child needs nothing from the
        // parent's connection.
        const QString arquivo = ctx.conexao.caminho();
        const QString senha = ctx.conexao.senha();
        int canal[2];
        if (pipe(canal) != 0)
            throw std::runtime_error("no pipe");
        // The child never returns from this constructor: each path through its branch ends in
        // _exit, so it cannot go on to run the test a second time.
        filho_ = fork();
        if (filho_ == 0) {
            ::close(canal[1]);
            char sinal = 0;
            // The read blocks until mudar writes its byte. If the parent closes the pipe without
            // writing, it returns 0 and the child ends with 2, leaving the book alone.
            if (read(canal[0], &sinal, 1) != 1)
                _exit(2);
            try {
                mudanca(arquivo, senha);
            } catch (const Falha& falha) {
                // The reason goes to the error stream, since the parent sees only the exit status,
                // which mudar requires to be 0.
                std::cerr << falha.what() << '\n';
                _exit(1);
            }
            // _exit skips the exit handlers and static destructors that the child inherited, which
            // belong to the parent's test run.
            _exit(0);
        }
        ::close(canal[0]);
        // The parent keeps only the writing end. A value of -1 here or in filho_ means that there
        // is nothing left to close or to wait for.
        sinal_ = canal[1];
    }
    ~OutroUsuario() {
        // Closing has to come before waiting: a child that was never signalled sits in its read,
        // and the closed pipe is what ends it. In the other order waitpid would not return.
        if (sinal_ >= 0)
            ::close(sinal_);
        if (filho_ > 0)
            waitpid(filho_, nullptr, 0);
    }
    // A copy would close the same descriptor and wait for the same child twice.
    Q_DISABLE_COPY_MOVE(OutroUsuario)

    /// Returns once the change is stored.
    void mudar() {
        // A failed ASSERT returns from mudar alone, leaving both members set for the destructor to
        // clean up.
        ASSERT_EQ(write(sinal_, "!", 1), 1);
        ::close(std::exchange(sinal_, -1));
        int estado = 0;
        // The child exits only after its change has run, so waiting for it puts the change before
        // whatever the test does next. The exchange sets filho_ to -1, which keeps the destructor
        // from waiting for the same child again.
        waitpid(std::exchange(filho_, -1), &estado, 0);
        EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);
    }

private:
    pid_t filho_ = -1;
    int sinal_ = -1;
};

// Gives abrirContatos the one-argument form that abrirLista expects; kReceber is the side whose
// contacts are in the table cliente.
void abrirClientes(Contexto& ctx) {
    abrirContatos(ctx, kReceber);
}
// The same for the cost centres, where kPagar stands for the table pcontapagar.
void abrirCentrosDeCusto(Contexto& ctx) {
    abrirCentros(ctx, kPagar);
}

class Concorrencia : public Programa {
public:
    // Stores one row of each kind, so the first row of a list is the one that a case's UPDATE or
    // DELETE without a WHERE clause hits. It does not start the program: a test must first fork
    // its other users, and the helpers below call comecar.
    void SetUp() override {
        // The space at the end of "Dinheiro " is deliberate data: a case below expects it back
        // unchanged in the list of accounts.
        inserirConta(banco(), {"Caixa", "Dinheiro ", reais("100")});
        lancar(kPagar, {.valor = reais("9"), .descricao = "Luz", .parte = "Cemig", .origem = "Caixa"});
        movimentar({.valor = reais("5"), .origem = "Caixa"});
        inserirContato(banco(), kReceber, {.nome = "Ana", .cidade = "Recife", .tipo = "f"});
        inserirCentro(banco(), kPagar, "Água");
        inserirCompromisso(banco(), {.data = "2026/03/11",
                                     .hora = "09:30",
                                     .Titulo = "Dentista",
                                     .local = "Centro",
                                     .descricao = "Levar exames"});
    }

    void abrir(const QString& botao) {
        comecar();
        clicar(botao);
    }
    void abrirAba(const QString& aba) {
        comecar();
        escolher("frmprincipal/xtab", aba);
    }
    /// The first row of a window's list is picked.
    void abrirLista(const std::function<void(Contexto&)>& abridor, const QString& lista) {
        comecar();
        abridor(ctx);
        // Selecting only picks the row; the case itself triggers the command that acts on it.
        achar<Lista>(lista)->selecionar(0);
    }
    void confirmar(const QString& botao) {
        // The answer must be queued before the click, because the question comes up while the
        // click is being handled.
        dialogos.respostas = {true};
        clicar(botao);
    }
    void confirmar(const QString& barra, const QString& item) {
        dialogos.respostas = {true};
        acionar(barra, {item});
    }
    /// "Configurar usuários", with Ana picked.
    void abrirUsuarios() {
        // Two users, so that the cases also show that Bia's row stays untouched when Ana's is
        // changed or removed.
        banco().executar("INSERT INTO login (nome, senha) VALUES ('Ana', 'a'), ('Bia', 'b')");
        comecar();
        menu("mnuconflogin");
        achar<Lista>("frmgerenciarlogin/lstusuarios")->selecionar(0);
    }
    void atualizarUsuario(const QString& nome, const QString& senha) {
        digitar("frmgerenciarlogin/txtusuario", nome);
        digitar("frmgerenciarlogin/txtsenha", senha);
        clicar("frmgerenciarlogin/cdmatualizar");
    }
    /// The name in the box, whether it can be updated, and the listed names.
    QString usuarios() {
        // Three parts joined by '|', the middle one empty while updating is disabled. "Ana
        // Maria||Bia" means that the typed name is still in the box, there is no row to update,
        // and only Bia is listed.
        return texto("frmgerenciarlogin/txtusuario") + '|' +
               (achar("frmgerenciarlogin/cdmatualizar")->isEnabled() ? QStringLiteral("Atualizar") : QString()) + '|' +
               coluna("frmgerenciarlogin/lstusuarios", 0).join(',');
    }
    void editarValor(const QString& valor) {
        digitar("frmeditar/txtvalor", valor);
        clicar("frmeditar/cmdinserir");
    }
};

using Passo = std::function<void(Concorrencia&)>;

/// One row read by a window, changed by another user, then written by this one.
struct Caso {
    // Becomes the last part of the test's name, so it must be unique in kCasos and may hold only
    // letters, digits and underscores.
    const char* nome;
    /// Starts the program and reads the row into a window.
    Passo abrir;
    /// What the other user stores meanwhile.
    QString mudanca;
    /// This user's write, answering yes to its question.
    Passo gravar;
    // Compared whole, with title, text and icon, against the message that follows the question, if
    // one was asked.
    Mensagem recusa;
    /// The book afterwards, which holds the other user's change and nothing of this one's.
    QString consulta;
    // One string per row, its columns joined by '|'; an empty list means that the row is gone and
    // was not stored again.
    QStringList gravado;
    /// What the window shows afterwards: the row as it is now, or what was typed for a row that is gone.
    std::function<QString(Concorrencia&)> mostrado;
    QString esperado;
    /// What the main window shows afterwards, where it lists the row: the row or the balances as they are now.
    std::function<QString(Concorrencia&)> listado = {};
    // Compared only when listado is set.
    QString esperadoNaLista = {};
};

QString primeiroPagar(Concorrencia& t) {
    return t.linha("frmprincipal/lstpagar", 0).join('|');
}
QString valoresDosMovimentos(Concorrencia& t) {
    // Column 5 holds the amount as displayed, with its currency sign.
    return t.coluna("frmprincipal/lstmovimento", 5).join('|');
}
/// Reads the first movement into its edit window.
void alterarMovimento(Concorrencia& t) {
    // abrirAba also starts the program, so this must run after the other user has been forked.
    t.abrirAba("Movimento Bancário");
    t.clicar("cmdalterarm");
}
void gravarMovimento(Concorrencia& t) {
    t.digitar("frmeditarbancario/txtvalor", "10");
    t.clicar("frmeditarbancario/cmdeditar");
}
/// The name, the balance and the notes of the first account.
QString primeiraConta(Concorrencia& t) {
    // Leaves out the columns from 3 on. Column 1 is a balance that takes in movements, while
    // column 3 shows the stored saldo, which the AccountRemoved case reads on its own.
    return t.linha("frmprincipal/lstcaixabanco", 0).mid(0, 3).join('|');
}

// GoogleTest finds this overload by itself and prints the case's name on a failure; without it the
// struct would be dumped as bytes.
void PrintTo(const Caso& caso, std::ostream* saida) {
    *saida << caso.nome;
}

class ConcorrenciaPorJanela : public Concorrencia, public testing::WithParamInterface<Caso> {};

// In EntryEdited the window reads 9, the other user stores 111,00, and this user's 10 is refused:
// the book keeps 111,00 and the window now shows it in place of the 10. In EntryRemovedWhileEdited
// there is no row to show, so the typed 10,00 stays in the box. The prefix and icon of the refusal
// depend on the window: edits of entries, movements and accounts give a warning, while those of
// contacts, appointments and users give an error, as removals do.
const Caso kCasos[] = {
    {"EntryEdited",
     [](Concorrencia& t) { t.abrir("cmdalterard"); },
     "UPDATE pagar SET Valor = '111,00'",
     [](Concorrencia& t) { t.editarValor("10"); },
     {"Erro", QString::fromUtf8(kErroAoCadastrar.texto) + kAlterado, Icone::Aviso},
     "SELECT Valor FROM pagar",
     {"111,00"},
     [](Concorrencia& t) { return t.texto("frmeditar/txtvalor"); },
     "111,00",
     primeiroPagar,
     "1|10/03/2026|Luz|  |Cemig|10/03/2026|R$ 111,00|Pendente|Caixa|  "},
    {"EntryRemovedWhileEdited",
     [](Concorrencia& t) { t.abrir("cmdalterard"); },
     "DELETE FROM pagar",
     [](Concorrencia& t) { t.editarValor("10"); },
     {"Erro", QString::fromUtf8(kErroAoCadastrar.texto) + kRemovido, Icone::Aviso},
     "SELECT Valor FROM pagar",
     {},
     [](Concorrencia& t) { return t.texto("frmeditar/txtvalor"); },
     "10,00",
     [](Concorrencia& t) { return t.despesas().join('|'); },
     ""},
    {"EntrySettled",
     [](Concorrencia& t) { t.comecar(); },
     "UPDATE pagar SET Valor = '111,00'",
     [](Concorrencia& t) {
         // Settles from the main list with no edit window, so the stale row is the one the list
         // had loaded. The entry must stay Pendente, with the other user's amount.
         t.dialogos.respostas = {true};
         t.acionar("poppagar", {"Recursos adicionais", "Efetuar Baixa"});
     },
     {"Erro", QString::fromUtf8(kErro.texto) + kAlterado, Icone::Erro},
     "SELECT estatus, Valor FROM pagar",
     {"Pendente|111,00"},
     primeiroPagar,
     "1|10/03/2026|Luz|  |Cemig|10/03/2026|R$ 111,00|Pendente|Caixa|  "},
    {"EntryRemoved",
     [](Concorrencia& t) { t.comecar(); },
     "UPDATE pagar SET descricao = 'Força'",
     [](Concorrencia& t) { t.confirmar("cmdremoverd"); },
     {"Erro", QString::fromUtf8(kErro.texto) + kAlterado, Icone::Erro},
     "SELECT descricao FROM pagar",
     {"Força"},
     [](Concorrencia& t) { return t.despesas().join('|'); },
     "Força"},
    {"EntryRemovedTwice",
     [](Concorrencia& t) { t.comecar(); },
     "DELETE FROM pagar",
     [](Concorrencia& t) { t.confirmar("cmdremoverd"); },
     {"Erro", QString::fromUtf8(kErro.texto) + kRemovido, Icone::Erro},
     "SELECT descricao FROM pagar",
     {},
     [](Concorrencia& t) { return t.despesas().join('|'); },
     ""},
    {"MovementEdited",
     alterarMovimento,
     "UPDATE bancario SET Valor = '111,00'",
     gravarMovimento,
     {"Erro", QString::fromUtf8(kErroAoCadastrar.texto) + kAlterado, Icone::Aviso},
     "SELECT Valor FROM bancario",
     {"111,00"},
     [](Concorrencia& t) { return t.texto("frmeditarbancario/txtvalor"); },
     "R$ 111,00",
     valoresDosMovimentos,
     "R$ 111,00"},
    {"MovementEditedWithTheBalancesInView",
     [](Concorrencia& t) {
         // The edit window is opened first and the tab changed behind it, so that the refusal has
         // to refresh the balances. The account starts at 100,00 and the other user's change makes
         // the movement 111,00 and Concluído, hence 211,00. The status matters: in AccountEdited
         // the movement of 5 is not Concluído and the balance stays at 100,00.
         alterarMovimento(t);
         t.escolher("frmprincipal/xtab", "Caixa e banco");
     },
     "UPDATE bancario SET Valor = '111,00', estatus = 'Concluído'",
     gravarMovimento,
     {"Erro", QString::fromUtf8(kErroAoCadastrar.texto) + kAlterado, Icone::Aviso},
     "SELECT Valor FROM bancario",
     {"111,00"},
     [](Concorrencia& t) { return t.texto("frmeditarbancario/txtvalor"); },
     "R$ 111,00",
     [](Concorrencia& t) { return primeiraConta(t) + '|' + valoresDosMovimentos(t); },
     "Caixa|R$ 211,00|Dinheiro |R$ 111,00"},
    {"MovementRemovedWhileEdited",
     alterarMovimento,
     "DELETE FROM bancario",
     gravarMovimento,
     {"Erro", QString::fromUtf8(kErroAoCadastrar.texto) + kRemovido, Icone::Aviso},
     "SELECT Valor FROM bancario",
     {},
     [](Concorrencia& t) { return t.texto("frmeditarbancario/txtvalor"); },
     "R$ 10,00",
     valoresDosMovimentos,
     ""},
    {"MovementRemoved",
     [](Concorrencia& t) { t.abrirAba("Movimento Bancário"); },
     "UPDATE bancario SET estatus = 'Concluído'",
     [](Concorrencia& t) { t.confirmar("cmdremoverm"); },
     {"Erro", QString::fromUtf8(kErro.texto) + kAlterado, Icone::Erro},
     "SELECT estatus FROM bancario",
     {"Concluído"},
     [](Concorrencia& t) { return t.coluna("frmprincipal/lstmovimento", 0).join('|'); },
     "1"},
    {"AccountEdited",
     [](Concorrencia& t) {
         t.abrirAba("Caixa e banco");
         t.clicar("cmdalterarb");
     },
     "UPDATE banco SET informacoes = 'Cofre '",
     [](Concorrencia& t) {
         // After the refusal the box holds "Cofre " with its final space, so the typed "Gaveta"
         // was replaced by the stored text exactly as it is.
         t.digitar("frmeditarbanco/txtinfo", "Gaveta");
         t.clicar("frmeditarbanco/cmdinserir");
     },
     {"Erro", QString::fromUtf8(kErroAoCadastrar.texto) + kAlterado, Icone::Aviso},
     "SELECT informacoes, saldo FROM banco",
     {"Cofre |100,00"},
     [](Concorrencia& t) { return t.texto("frmeditarbanco/txtinfo"); },
     "Cofre ",
     primeiraConta,
     "Caixa|R$ 100,00|Cofre "},
    {"AccountRemoved",
     [](Concorrencia& t) { t.abrirAba("Caixa e banco"); },
     "UPDATE banco SET saldo = '500,00'",
     [](Concorrencia& t) { t.confirmar("cmdremoverb"); },
     {"Erro", QString::fromUtf8(kErro.texto) + kAlterado, Icone::Erro},
     "SELECT banco, saldo FROM banco",
     {"Caixa|500,00"},
     [](Concorrencia& t) { return t.linha("frmprincipal/lstcaixabanco", 0).at(3); },
     "R$ 500,00"},
    {"ContactEdited",
     [](Concorrencia& t) {
         t.abrirLista(abrirClientes, "lstcontato");
         t.acionar("tbrbarra", {"Editar cliente"});
     },
     "UPDATE cliente SET cidade = 'Olinda'",
     [](Concorrencia& t) {
         // The two users change different columns, nome here and cidade there, and the write is
         // still refused: the comparison covers the row, not just the edited field. The window
         // then shows both stored values and drops "Ana Maria".
         t.digitar("frmcadcli/txtnome", "Ana Maria");
         t.clicar("frmcadcli/cmdok");
     },
     {"Erro", QString::fromUtf8(kErroAoCadastrar.texto) + kAlterado, Icone::Erro},
     "SELECT nome, cidade FROM cliente",
     {"Ana|Olinda"},
     [](Concorrencia& t) { return t.texto("frmcadcli/txtnome") + '|' + t.texto("frmcadcli/txtcidade"); },
     "Ana|Olinda"},
    {"ContactRemoved",
     [](Concorrencia& t) { t.abrirLista(abrirClientes, "lstcontato"); },
     "UPDATE cliente SET tel2 = '(81) 3333-4444'",
     [](Concorrencia& t) { t.confirmar("tbrbarra", "Remover"); },
     {"Erro", QString::fromUtf8(kErro.texto) + kAlterado, Icone::Erro},
     "SELECT nome, tel2 FROM cliente",
     {"Ana|(81) 3333-4444"},
     [](Concorrencia& t) { return t.coluna("lstcontato", 1).join('|'); },
     "Ana"},
    {"CentreRenamed",
     [](Concorrencia& t) { t.abrirLista(abrirCentrosDeCusto, "lstcentrocusto"); },
     "UPDATE pcontapagar SET descricao = 'Agua'",
     [](Concorrencia& t) {
         // The name is asked for in a dialog, so its answer is queued before the click. The other
         // user only renamed the centre, yet the refusal expected is kRemovido: under its old name
         // the row can no longer be found.
         t.dialogos.textos = {"Esgoto"};
         t.clicar("frmcentrocusto/cmdeditar");
     },
     {"Erro", QString::fromUtf8(kErro.texto) + kRemovido, Icone::Erro},
     "SELECT descricao FROM pcontapagar",
     {"Agua"},
     [](Concorrencia& t) { return t.coluna("lstcentrocusto", 0).join('|'); },
     "Agua"},
    {"CentreRemoved",
     [](Concorrencia& t) { t.abrirLista(abrirCentrosDeCusto, "lstcentrocusto"); },
     "UPDATE pcontapagar SET descricao = 'Agua'",
     [](Concorrencia& t) { t.confirmar("frmcentrocusto/cmdremover"); },
     {"Erro", QString::fromUtf8(kErro.texto) + kRemovido, Icone::Erro},
     "SELECT descricao FROM pcontapagar",
     {"Agua"},
     [](Concorrencia& t) { return t.coluna("lstcentrocusto", 0).join('|'); },
     "Agua"},
    {"AppointmentEdited",
     [](Concorrencia& t) {
         t.abrirLista(abrirCompromissos, "lstcompromisso");
         t.acionar("frmcompromisso/tbrbarra", {"&Editar compromisso"});
     },
     "UPDATE compromisso SET descricao = 'Levar exames e receita'",
     [](Concorrencia& t) {
         // Again a different column from the other user's, which changed descricao, so this write
         // must be refused as well.
         t.digitar("frmcadcompromisso/txtlocal", "Clínica");
         t.clicar("frmcadcompromisso/cmdok");
     },
     {"Erro", kAoEditar + kAlterado, Icone::Erro},
     "SELECT local, descricao FROM compromisso",
     {"Centro|Levar exames e receita"},
     [](Concorrencia& t) {
         // Both fields are read, to show that the other user's text arrived and that the typed
         // "Clínica" is gone.
         return t.texto("frmcadcompromisso/txtlocal") + '|' + t.texto("frmcadcompromisso/txtdescricao");
     },
     "Centro|Levar exames e receita"},
    {"AppointmentRemoved",
     [](Concorrencia& t) { t.abrirLista(abrirCompromissos, "lstcompromisso"); },
     "UPDATE compromisso SET hora = '10:00'",
     [](Concorrencia& t) { t.confirmar("frmcompromisso/tbrbarra", "&Remover"); },
     {"Erro", QString::fromUtf8(kErro.texto) + kAlterado, Icone::Erro},
     "SELECT Titulo, hora FROM compromisso",
     {"Dentista|10:00"},
     [](Concorrencia& t) { return t.coluna("lstcompromisso", 1).join('|'); },
     "10:00"},
    {"UserEdited",
     [](Concorrencia& t) { t.abrirUsuarios(); },
     "UPDATE login SET nome = 'Ana Paula', senha = 'outra' WHERE nome = 'Ana'",
     [](Concorrencia& t) { t.atualizarUsuario("Ana", "minha"); },
     {"Erro", QString::fromUtf8(kErroAoCadastrar.texto) + kAlterado, Icone::Erro},
     "SELECT nome, senha FROM login ORDER BY codigo",
     {"Ana Paula|outra", "Bia|b"},
     [](Concorrencia& t) { return t.usuarios(); },
     "Ana Paula|Atualizar|Ana Paula,Bia"},
    {"UserRemovedWhileEdited",
     [](Concorrencia& t) { t.abrirUsuarios(); },
     "DELETE FROM login WHERE nome = 'Ana'",
     [](Concorrencia& t) { t.atualizarUsuario("Ana Maria", "minha"); },
     {"Erro", QString::fromUtf8(kErroAoCadastrar.texto) + kRemovido, Icone::Erro},
     "SELECT nome, senha FROM login ORDER BY codigo",
     {"Bia|b"},
     [](Concorrencia& t) { return t.usuarios(); },
     "Ana Maria||Bia"},
    {"UserRemoved",
     [](Concorrencia& t) { t.abrirUsuarios(); },
     "UPDATE login SET senha = 'outra' WHERE nome = 'Ana'",
     [](Concorrencia& t) { t.confirmar("frmgerenciarlogin/cdmremover"); },
     {"Erro", QString::fromUtf8(kErro.texto) + kAlterado, Icone::Erro},
     "SELECT nome, senha FROM login ORDER BY codigo",
     {"Ana|outra", "Bia|b"},
     [](Concorrencia& t) { return t.usuarios(); },
     "Ana|Atualizar|Ana,Bia"},
};

TEST_P(ConcorrenciaPorJanela, AWindowNeverUndoesWhatAnotherUserChangedMeanwhile) {
    const Caso& caso = GetParam();
    // Must be built before caso.abrir: the constructor closes the connection and forks, and
    // neither may happen while the program has its windows open. The change then falls between the
    // read in abrir and the write in gravar.
    OutroUsuario outro(ctx, caso.mudanca);
    caso.abrir(*this);
    outro.mudar();
    caso.gravar(*this);

    Mensagem recusa = mensagem();
    // Removing and settling ask first, so the question is the earlier message and the refusal the
    // next one. Edits ask nothing, and their first message is already the refusal.
    if (recusa.pergunta)
        recusa = mensagem();
    EXPECT_EQ(recusa, caso.recusa);
    // Checked in the book itself, since a window could show the right row even if the wrong one
    // had been stored.
    EXPECT_EQ(sql(caso.consulta), caso.gravado);
    EXPECT_EQ(caso.mostrado(*this), caso.esperado);
    if (caso.listado) {
        EXPECT_EQ(caso.listado(*this), caso.esperadoNaLista);
    }
}

INSTANTIATE_TEST_SUITE_P(, ConcorrenciaPorJanela, testing::ValuesIn(kCasos),
                         [](const testing::TestParamInfo<Caso>& caso) { return caso.param.nome; });

TEST_F(Concorrencia, AnotherRowChangedLetsTheWriteThroughAndARefusedOneWritesOnceShownAnew) {
    // A second entry, numbered 2, for the other user to change while entry 1 is being edited.
    lancar(kPagar, {.valor = reais("2"), .descricao = "Água"});
    // Both children are forked before comecar and wait side by side; each stores its change when
    // its own mudar is called.
    OutroUsuario outraLinha(ctx, "UPDATE pagar SET Valor = '222,00' WHERE código = 2");
    OutroUsuario mesmaLinha(ctx, "UPDATE pagar SET Valor = '111,00' WHERE código = 1");
    comecar();
    abrirEdicao(ctx, kPagar, 1);
    // Only row 2 changes, so the edit of row 1 goes through: its window closes and the book holds
    // 10,00 and 222,00. A check on the whole table or file would wrongly refuse it.
    outraLinha.mudar();
    editarValor("10");
    EXPECT_FALSE(aberta("frmeditar"));
    EXPECT_EQ(sql("SELECT Valor FROM pagar ORDER BY código"), (QStringList{"10,00", "222,00"}));

    abrirEdicao(ctx, kPagar, 1);
    mesmaLinha.mudar();
    // Row 1 went from 10,00 to 111,00 after this window read it, so the 12 is refused.
    editarValor("12");
    EXPECT_EQ(mensagem(), (Mensagem{"Erro", QString::fromUtf8(kErroAoCadastrar.texto) + kAlterado, Icone::Aviso}));
    EXPECT_EQ(texto("frmeditar/txtvalor"), "111,00");
    fotografar("frmeditar");
    // The refused window stays open and now holds the row as it was read again. The same window
    // can therefore store 13 without being reopened, and row 2 keeps its 222,00.
    editarValor("13");
    EXPECT_EQ(sql("SELECT Valor FROM pagar ORDER BY código"), (QStringList{"13,00", "222,00"}));
}

} // namespace
} // namespace orvalis

namespace orvalis {
namespace {

/// Takes `aoFechar` as the window closes, which it does once the row is stored and before the list reloads.
class AoFechar : public QObject {
public:
    explicit AoFechar(std::function<void()> aoFechar) : aoFechar_(std::move(aoFechar)) {}

    bool eventFilter(QObject* janela, QEvent* evento) override {
        if (evento->type() == QEvent::Close) {
            // Removed before the callback runs, so a second Close event cannot call it again; the
            // child it signals serves only once.
            janela->removeEventFilter(this);
            aoFechar_();
        }
        // The event is passed on, so the window still closes, after the callback has returned and
        // the file has been replaced.
        return false;
    }

private:
    std::function<void()> aoFechar_;
};

/// Another copy of the program that restores a backup over the book: the file is replaced whole.
void restaurarPorCima(const QString& copia, const QString& arquivo) {
    // The copy is made beside the book so that the rename stays within one file system and swaps
    // the file in one step. A connection already open keeps the old file. QFile::copy refuses an
    // existing target, but the rename takes the ".novo" file away each time, so the next restore
    // can make it again. ::rename is used because it replaces an existing file.
    if (!QFile::copy(copia, arquivo + ".novo") ||
        ::rename(QFile::encodeName(arquivo + ".novo").constData(), QFile::encodeName(arquivo).constData()) != 0)
        throw Falha("not replaced");
}

TEST_F(Concorrencia, WhatFollowsAStoredChangeNeverAsksToRepeatItWhenAnotherCopyRestoresTheBookMeanwhile) {
    struct Caso {
        const char* nome;
        /// Opens the window and types; the window that stores, and its button.
        std::function<void()> digitar;
        // The window whose Close event sets off the restore. It must already be open when digitar
        // returns, because the event filter is installed right after that.
        QString janela;
        QString botao;
        // Lists the kind of row the case stores; the queries of both cases are run after each
        // pass.
        QString consulta;
    };
    const Caso casos[] = {
        {"an entry, which the main list then reloads",
         [&] {
             // Stores an entry, after which the main list has to reload from a file that has just
             // been replaced.
             clicar("cmdadicionard");
             digitar("frmadicionar/txtdescricao", "Água");
             digitar("frmadicionar/cbotipo", "Cemig");
             digitar("frmadicionar/txtvalor", "77,7");
             digitar("frmadicionar/txtvencimento", "01042026");
         },
         "frmadicionar", "frmadicionar/cmdinserir", "SELECT descricao FROM pagar"},
        {"an account, which the open entry then offers",
         [&] {
             // The account window is opened from the entry window, which stays open behind it and
             // has to take in the new account once it is stored.
             clicar("cmdadicionard");
             clicar("frmadicionar/cmdbancoinc");
             digitar("frmbanco/txtnome", "Nova");
             digitar("frmbanco/txtvalor", "10");
         },
         "frmbanco", "frmbanco/cmdinserir", "SELECT banco FROM banco"},
    };
    const QString restaurado = outroLivro("restaurado.orvbd", "Restaurada");
    // Held by pointer, since an OutroUsuario can be neither copied nor moved.
    std::vector<std::unique_ptr<OutroUsuario>> outrasCopias;
    // One child per case, because each answers a single signal, and all forked before comecar.
    for (int i = 0; i < std::ssize(casos); ++i)
        outrasCopias.push_back(std::make_unique<OutroUsuario>(
            ctx, [restaurado](const QString& arquivo, const QString&) { restaurarPorCima(restaurado, arquivo); }));
    comecar();
    // Gives "Luz" and "Caixa", the rows from SetUp; they are compared below to show that the
    // restored book really differs.
    const QStringList antes = sql(casos[0].consulta) + sql(casos[1].consulta);
    for (int i = 0; i < std::ssize(casos); ++i) {
        const Caso& caso = casos[i];
        SCOPED_TRACE(caso.nome);
        // The second pass starts from the book restored by the first, and the file is replaced
        // again in the same way.
        caso.digitar();
        // Once the row is stored and the window closes, before the news of it goes out.
        AoFechar restaurar([&] { outrasCopias[i]->mudar(); });
        // The filter lives only for this pass; destroying it detaches it from the window.
        janela(caso.janela)->installEventFilter(&restaurar);
        clicar(caso.botao);

        // The windows show the book as it is now, and nothing asks the user to store the row once more.
        EXPECT_EQ(mensagem(), Mensagem{});
        // No message is waiting and the window has closed, so the user is told of no failure
        // although the row just stored went away with the old file.
        EXPECT_FALSE(aberta(caso.janela));
        EXPECT_EQ(despesas(), QStringList{"Restaurada"});
        // The restored book has one entry and no accounts, so the two queries together give one
        // row. Neither "Água" nor "Nova" survives, which also shows that nothing was written a
        // second time into the new file.
        EXPECT_EQ(sql(casos[0].consulta) + sql(casos[1].consulta), (QStringList{"Restaurada"}));
        EXPECT_NE(antes, (QStringList{"Restaurada"}));
    }
}

} // namespace
} // namespace orvalis
