/*
 * Drives whole program starts against a book file that is missing, unreadable, damaged or holding
 * definitions of foreign origin, and checks the message offered, the windows shown and the bytes
 * left on disk. A case puts content in the book's place, queues answers in `dialogos`, calls
 * `comecar`, and then takes the messages in the order they appeared. A start with no queued answer
 * has to end and leave the file as it was. The fixture builds the expected texts and file names,
 * so the tests share one wording. Messages and button lists are consumed as they are read, which
 * makes the order of the expectations part of the test.
 */
#include "programa.h"
#include "store/usuarios.h"

#include <QDir>

namespace orvalis {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Compared as an ordered list, so moving a button fails the tests that call `escolha`.
const QStringList kBotoes{"Restaurar Backup", "Novo banco de dados", "Sair"};
// Starts with a blank line because it is appended straight to the sentence that gives the reason.
const QString kEscolha = "\n\nEscolha Restaurar Backup para pôr uma cópia de segurança em seu lugar, ou Novo banco de "
                         "dados para começar um banco de dados vazio.";

// `local`, `guardado` and `segundo` are declared last but have initialisers, so they are set
// before the constructor body runs and the body can already read the book at `local`.
class BancoLocal : public Programa {
public:
    BancoLocal() {
        // Passes the key's default rather than a path, and the tests then find the book at
        // `local`. The shared-book test calls this again with a real path.
        usarEmRede(QString::fromUtf8(chaves::RedeLocal.padrao));
        // "Antes" marks the original book: a restored copy shows "Da cópia" instead, and a new
        // book shows no payables.
        lancar(kPagar, {.descricao = "Antes"});
        // Read after the payable is saved, so the truncated variant below is cut from a book with
        // content.
        const QByteArray sao = lerArquivo(local);
        criarBanco(caminho("outra senha"), "outra");
        // Four ways to be unreadable: bytes that were never a book, the first half of a real one,
        // a file of zero length, and a complete book under another password. The empty file is
        // expected to be refused like the rest, not taken for a new book. The first member of each
        // pair only labels the trace.
        ilegiveis = {{"lixo", QByteArray(9000, 'x')},
                     {"cortado", sao.first(sao.size() / 2)},
                     {"vazio", QByteArray()},
                     {"outra senha", lerArquivo(caminho("outra senha"))}};
    }

    /// What the next start of the program finds in the book's place.
    void deixar(const QByteArray& conteudo) {
        // The connection is closed as well, so that the next start has to open the path again and
        // meets these bytes.
        gravarArquivo(local, conteudo);
        ctx.conexao.fechar();
    }
    /// The choice that the start offers, which must have been shown with its three buttons.
    Mensagem escolha() {
        // `value(0)` gives an empty list when no buttons were shown, so a missing choice is a
        // failed expectation and not an access out of range.
        EXPECT_EQ(dialogos.botoes.value(0), kBotoes);
        // Taking the entry off lets a second call check a second showing. The guard is needed
        // because `removeFirst` requires a list that is not empty.
        if (!dialogos.botoes.isEmpty())
            dialogos.botoes.removeFirst();
        return mensagem();
    }
    /// The choice offered for a file that is kept under the name `guardado`.
    static Mensagem oferta(const QString& motivo, const QString& guardado) {
        // Joins the reason, the shared question and the promise to keep the file. The name to be
        // kept is part of the text, so the program must settle it before it asks, not when it
        // replaces the file.
        return {"Erro",
                motivo + kEscolha + " O arquivo atual nunca é apagado: antes de ser substituído, ele é guardado como " +
                    guardado + '.',
                Icone::Erro};
    }
    // One text covers damage, a foreign file and a wrong password, since the first test expects
    // the same message for each entry of `ilegiveis`.
    Mensagem ilegivel(const QString& guardado) const {
        return oferta("O banco de dados " + local +
                          " não pode ser lido: o arquivo está danificado, não é um banco de dados do Orvalis ou foi "
                          "gravado com outra senha.",
                      guardado);
    }
    /// The windows on the screen.
    static QStringList emVista() {
        // Collects object names of visible top-level windows. Qt promises no order for that list,
        // so compare several names without regard to order.
        QStringList nomes;
        for (const QWidget* janela : QApplication::topLevelWidgets())
            if (janela->isVisible())
                nomes << janela->objectName();
        return nomes;
    }
    QStringList guardados() const {
        // Hidden files are included, so a copy kept under a hidden attribute would still be
        // counted. Only the program folder is searched; a shared book is kept beside itself and
        // does not appear here.
        return QDir(ctx.pastas.programa).entryList({"dados-ilegivel-*"}, QDir::Files | QDir::Hidden);
    }

    const QString local = ctx.pastas.bancoLocal();
    // The name carries a fixed moment, 2026-03-10 at 14:05:09, so it matches only while the clock
    // that the program reads stands there.
    const QString guardado = ctx.pastas.arquivo("dados-ilegivel-2026-03-10-140509.orvbd");
    // The name expected when `guardado` is already taken in the same second: a "-2" goes before
    // the extension and the earlier file stays.
    const QString segundo = ctx.pastas.arquivo("dados-ilegivel-2026-03-10-140509-2.orvbd");
    std::vector<std::pair<QString, QByteArray>> ilegiveis;
};

// Each content goes through three starts: one left unanswered, one that asks for a new book, and
// one that restores after two failed tries.
TEST_F(BancoLocal, AnUnreadableBookIsToldAtOnceAndKeptWhateverTheChoice) {
    const QString copia = outroLivro("copia.orvbd", "Da cópia");
    const Mensagem recusada{
        "Erro", "Ocorreu o seguinte erro: O arquivo não é um banco de dados do Orvalis, ou a senha está errada.",
        Icone::Erro};
    // This file serves as a bad backup to pick in the dialog. The entry of the same label in
    // `ilegiveis` is content for the book's own place.
    gravarArquivo(caminho("lixo"), QByteArray(9000, 'x'));
    for (const auto& [nome, conteudo] : ilegiveis) {
        SCOPED_TRACE(nome.toStdString());
        deixar(conteudo);
        comecar();
        EXPECT_EQ(escolha(), ilegivel(guardado));
        // No pause may be counted before the refusal, which is the "at once" of the test's name.
        EXPECT_EQ(pausas, 0);
        EXPECT_TRUE(encerrado());
        EXPECT_TRUE(lerArquivo(local) == conteudo);
        // The file is set aside only when something replaces it, so an unanswered choice leaves no
        // kept copy.
        EXPECT_THAT(guardados(), IsEmpty());

        // `deixar` is not called again: the unanswered start left the content in place, and this
        // start must meet it unchanged.
        dialogos.escolhas = {"Novo banco de dados"};
        comecar();
        EXPECT_EQ(escolha(), ilegivel(guardado));
        EXPECT_TRUE(aberta("frmprincipal"));
        EXPECT_THAT(despesas(), IsEmpty());
        // Octal 0600, so only the owner can read and write a new local book.
        EXPECT_EQ(acesso(local), 0600);
        EXPECT_TRUE(lerArquivo(guardado) == conteudo);
        encerrar(ctx);

        // A cancelled dialog and a backup that is no book lead back to the choice.
        deixar(conteudo);
        // Choices and files pair up by position: the empty name is a cancelled dialog, "lixo" is
        // refused, and `copia` succeeds. The choice is therefore shown three times, and only the
        // second try puts an error in between.
        dialogos.escolhas = {"Restaurar Backup", "Restaurar Backup", "Restaurar Backup"};
        dialogos.arquivos = {"", caminho("lixo"), copia};
        comecar();
        // `guardado` still exists from the new book made earlier in this round, so the offer has
        // to name the second file.
        EXPECT_EQ(escolha(), ilegivel(segundo));
        EXPECT_EQ(escolha(), ilegivel(segundo));
        EXPECT_EQ(mensagem(), recusada);
        EXPECT_EQ(escolha(), ilegivel(segundo));
        EXPECT_EQ(mensagem(), kRestaurado);
        EXPECT_EQ(dialogos.pedidosDeArquivo.last().titulo, "Restaurar backup do banco de dados");
        EXPECT_THAT(despesas(), ElementsAre(u"Da cópia"));
        EXPECT_TRUE(lerArquivo(segundo) == conteudo);
        // The copy kept first must survive the second replacement byte for byte.
        EXPECT_TRUE(lerArquivo(guardado) == conteudo);
        EXPECT_EQ(pausas, 0);
        encerrar(ctx);
        // Both names are freed for the next content, which again expects no kept files at first
        // and `guardado` as the first name offered.
        QFile::remove(guardado);
        QFile::remove(segundo);
    }
}

TEST_F(BancoLocal, ABookThatHoldsATriggerOrIsDamagedInsideIsOfferedARestoreAtTheStart) {
    // Gives `receber` a row, since that is the table the planted trigger empties.
    lancar(kReceber, {.descricao = "Recebida"});
    const QString copia = outroLivro("copia.orvbd", "Da cópia");
    const auto pagina = [&](const QString& tabela) {
        return sql("SELECT rootpage FROM sqlite_master WHERE name = '" + tabela + "'").value(0).toInt();
    };
    // A table that is not found would give 0, and page 1 holds the file header and the schema, so
    // either would put the damage in the wrong place.
    ASSERT_GT(pagina("pagar"), 1);
    ASSERT_GT(pagina("login"), 1);
    // Closed before the file is read as raw bytes and then changed by the shell.
    ctx.conexao.fechar();
    const QByteArray sao = lerArquivo(local);
    ASSERT_EQ(noShell(local, ctx.conexao.senha(),
                      "CREATE TRIGGER limpa AFTER INSERT ON pagar BEGIN DELETE FROM receber; END;"),
              "");
    // `sao` was read before the trigger was added, so the two damaged variants made from it hold
    // no trigger and fail for one reason each.
    const QByteArray comGatilho = lerArquivo(local);
    // The header opens, and only the first list to be read meets the damage; or the users, which the login reads
    // before any menu could offer a restore.
    const auto estragar = [&](int pagina) { return QByteArray(sao).replace((pagina - 1) * 4096 + 100, 8, "estragou"); };
    const QString danificado = "O banco de dados " + local + " está danificado.";
    // Pages count from 1, so root page 5 is hit at (5 - 1) * 4096 + 100 = 16484. The word has
    // eight letters and replaces eight bytes, which keeps the file's length and the position of
    // the other pages.
    const std::pair<QByteArray, QString> casos[] = {{comGatilho, "O banco de dados " + local +
                                                                     " não pode ser usado. O arquivo contém o gatilho "
                                                                     "\"limpa\", que o programa não cria."},
                                                    {estragar(pagina("pagar")), danificado},
                                                    {estragar(pagina("login")), danificado}};
    for (const auto& [conteudo, motivo] : casos) {
        SCOPED_TRACE(motivo.toStdString());
        const Mensagem oferecida = oferta(motivo, guardado);
        deixar(conteudo);
        comecar();
        EXPECT_EQ(escolha(), oferecida);
        EXPECT_TRUE(encerrado());
        EXPECT_TRUE(lerArquivo(local) == conteudo);

        dialogos.escolhas = {"Restaurar Backup"};
        dialogos.arquivos = {copia};
        comecar();
        EXPECT_EQ(escolha(), oferecida);
        EXPECT_EQ(mensagem(), kRestaurado);
        EXPECT_TRUE(aberta("frmprincipal"));
        EXPECT_THAT(despesas(), ElementsAre(u"Da cópia"));
        EXPECT_TRUE(lerArquivo(guardado) == conteudo);
        encerrar(ctx);
        processar();
        QFile::remove(guardado);
    }
}

/// Rows of a schema that the stock shell can write, each with what the refusal names. The engine runs a row's
/// definition whatever its type and name say.
std::vector<std::pair<QString, QString>> plantados() {
    // Adding one payable would delete the receivables and the other payables.
    const QString limpa = "CREATE TRIGGER limpa AFTER INSERT ON pagar BEGIN DELETE FROM receber; DELETE FROM pagar "
                          "WHERE código <> new.código; END";
    // `RAISE(IGNORE)` drops the insert without an error, so a new receivable would seem saved and
    // be gone.
    const QString engole = "CREATE TRIGGER engole BEFORE INSERT ON receber BEGIN SELECT RAISE(IGNORE); END";
    // `writable_schema` must be on before the engine accepts an insert into `sqlite_master`. The
    // definition goes between single quotes without escaping, so it must contain none itself.
    const auto comoLinha = [](const QString& tipo, const QString& nome, const QString& tabela, const QString& sql) {
        return "PRAGMA writable_schema = 1; INSERT INTO sqlite_master VALUES ('" + tipo + "', '" + nome + "', '" +
               tabela + "', 0, '" + sql + "');";
    };
    // `%1` stands for the `descricao` column, the one part that the altered table changes.
    const QString numeradas =
        "código INTEGER PRIMARY KEY AUTOINCREMENT, estatus TEXT, origem TEXT, fornecedor TEXT, "
        "data TEXT, %1, documento TEXT, informacoes TEXT, Valor TEXT, vencimento TEXT, moeda TEXT";
    // The two endings tell an object with a name the program does not use from one with a known
    // name and another definition.
    const QString alheio = ", que o programa não cria";
    const QString mudado = ", com uma definição que não é a do programa";
    // Several rows look harmless by name. `UNIQUE ON CONFLICT REPLACE` would let a second payable
    // with the same description delete the first, and it also creates an automatic index, so two
    // findings are expected. The `substr` row cuts the closing parenthesis of the definition, then
    // adds a `CHECK` and closes it again, which would refuse descriptions of nine characters or
    // more. The unique index would allow one payable per date.
    return {
        {comoLinha("table", "sqlite_stat9", "sqlite_stat9", limpa), "a tabela \"sqlite_stat9\"" + alheio},
        {comoLinha("index", "sqlite_autoindex_pagar_1", "pagar", limpa),
         "o índice \"sqlite_autoindex_pagar_1\"" + alheio},
        {"DROP INDEX pagar_data; " + comoLinha("index", "pagar_data", "pagar", engole),
         "o índice \"pagar_data\"" + mudado},
        {"DROP TABLE pagar; CREATE TABLE pagar (" + numeradas.arg("descricao TEXT UNIQUE ON CONFLICT REPLACE") +
             "); CREATE INDEX pagar_data ON pagar (data); CREATE INDEX pagar_vencimento ON pagar (vencimento);",
         "o índice \"sqlite_autoindex_pagar_1\"" + alheio + ", e a tabela \"pagar\"" + mudado},
        {"PRAGMA writable_schema = 1; UPDATE sqlite_master SET sql = substr(sql, 1, length(sql) - 1) || "
         "', CHECK (length(descricao) < 9))' WHERE name = 'receber';",
         "a tabela \"receber\"" + mudado},
        {"DROP TABLE compromisso; CREATE TABLE compromisso (data TEXT, hora TEXT, Titulo TEXT PRIMARY KEY, local TEXT, "
         "descricao TEXT) WITHOUT ROWID;",
         "a tabela \"compromisso\"" + mudado},
        {"DROP INDEX pagar_data; CREATE UNIQUE INDEX pagar_data ON pagar (data);", "o índice \"pagar_data\"" + mudado},
        // An index that the user added in the shell, and two of the program's tables changed at once.
        {"CREATE INDEX meu_indice ON receber (cliente); PRAGMA writable_schema = 1; UPDATE sqlite_master SET sql = "
         "replace(sql, 'Valor TEXT', 'Valor TEXT DEFAULT ''0,00''') WHERE name IN ('pagar', 'receber');",
         "o índice \"meu_indice\"" + alheio +
             ", e a tabela \"pagar\" e a tabela \"receber\", com definições que não são as do programa"},
    };
}

// Each planted change must be refused with the same reason by the restore, by the backup and by
// the start.
TEST_F(BancoLocal, ABookIsTrustedOnlyWhenEachDefinitionIsOneThatTheProgramWrites) {
    const QByteArray sao = lerArquivo(local);
    const QString copia = caminho("copia.orvbd");
    std::vector<std::pair<QString, QString>> casos;
    for (const auto& [plantado, achado] : plantados())
        casos.emplace_back(plantado, "O arquivo contém " + achado + '.');
    // Every add would fail, and the engine would call the disk full.
    const QString noFim = "No arquivo, a numeração dos registros de %1 chegou aonde "
                          "o programa nunca a leva.";
    // This is the largest signed 64-bit number, so an `AUTOINCREMENT` table has no next key to
    // give.
    casos.emplace_back("UPDATE sqlite_sequence SET seq = 9223372036854775807 WHERE name = 'pagar';",
                       noFim.arg("\"pagar\""));
    // Here the row itself holds the last key and the sequence entry is gone, so looking at
    // `sqlite_sequence` alone would not find it.
    casos.emplace_back("INSERT INTO receber (código) VALUES (9223372036854775807); DELETE FROM sqlite_sequence "
                       "WHERE name = 'receber';",
                       noFim.arg("\"receber\""));
    for (const auto& [plantado, motivo] : casos) {
        SCOPED_TRACE(motivo.toStdString());
        deixar(sao);
        comecar();
        const QString livro = outroLivro("plantado.orvbd", "Da cópia");
        ASSERT_EQ(noShell(livro, ctx.conexao.senha(), plantado), "");
        restaurar(livro);
        esperarErro(motivo);
        // A refused restore must leave the book in use as it was.
        EXPECT_TRUE(lerArquivo(local) == sao);

        // The same change now goes into the book in use while the program runs, so the backup has
        // to find it without a new start.
        ASSERT_EQ(noShell(local, ctx.conexao.senha(), plantado), "");
        realizar(copia);
        esperarErro("O banco de dados em uso não passou na verificação, o backup não foi gravado. " + motivo);
        // The check comes before the writing: no file may be left at the target.
        EXPECT_FALSE(QFile::exists(copia));

        encerrar(ctx);
        // Closed before the bytes are read, so the comparison below is with the file that the next
        // start finds.
        ctx.conexao.fechar();
        const QByteArray comPlantado = lerArquivo(local);
        comecar();
        EXPECT_EQ(escolha(), oferta("O banco de dados " + local + " não pode ser usado. " + motivo, guardado));
        EXPECT_TRUE(encerrado());
        EXPECT_TRUE(lerArquivo(local) == comPlantado);
        QFile::remove(livro);
    }
    // A book that the program made, with a row in every table, its sequences, its automatic indexes and the engine's
    // statistics, is trusted.
    deixar(sao);
    // `ANALYZE` adds the engine's own statistics table, which must pass although a planted
    // "sqlite_stat9" is refused.
    ASSERT_EQ(noShell(local, ctx.conexao.senha(),
                      "INSERT INTO pcontapagar VALUES ('Luz'); INSERT INTO pcontareceber VALUES ('Vendas'); "
                      "INSERT INTO login (nome, senha) VALUES ('Ana', '1'); INSERT INTO bancario (data) VALUES "
                      "('2026/03/10'); INSERT INTO cliente (nome) VALUES ('Zeca'); INSERT INTO fornecedor (nome) "
                      "VALUES ('Padaria'); ANALYZE;"),
              "");
    comecar();
    realizar(copia);
    EXPECT_EQ(mensagem(), kRealizado);
    restaurar(copia);
    EXPECT_EQ(mensagem(), kRestaurado);
    EXPECT_THAT(despesas(), ElementsAre(u"Antes"));
}

TEST_F(BancoLocal, ADamagedBookIsDecidedAloneAndTheTipAndTheAlertComeWithTheMainWindow) {
    // Both are switched on so that they would show up in the recorded windows if the start opened
    // them before the choice was settled.
    ctx.config.ligar(chaves::ExibirDica, true);
    ctx.config.ligar(chaves::AlertasVencimento, true);
    // It holds a payable that falls due today.
    const QString copia = outroLivro("copia.orvbd", "Da cópia");
    // Asked while the connection is still open, since the page number comes from the book itself.
    const int pagina = sql("SELECT rootpage FROM sqlite_master WHERE name = 'pagar'").value(0).toInt();
    ctx.conexao.fechar();
    deixar(QByteArray(lerArquivo(local)).replace((pagina - 1) * 4096 + 100, 8, "estragou"));
    // Nothing closes between the choice and the restore's message, so whatever is not in sight at either was not in
    // sight at the file dialog between them either.
    QList<QStringList> duranteAsMensagens;
    // Runs while a message is up and records the windows visible at that moment, one entry per
    // message.
    dialogos.duranteAMensagem = [&](const Mensagem&) { duranteAsMensagens << emVista(); };
    dialogos.escolhas = {"Restaurar Backup"};
    dialogos.arquivos = {copia};
    comecar();
    EXPECT_EQ(escolha(), oferta("O banco de dados " + local + " está danificado.", guardado));
    EXPECT_EQ(mensagem(), kRestaurado);
    // Two entries, for the choice and for the restore's message, both with no window in sight.
    EXPECT_THAT(duranteAsMensagens, ElementsAre(IsEmpty(), IsEmpty()));
    EXPECT_THAT(emVista(), UnorderedElementsAre(u"frmprincipal", u"frmdica", u"frmalerta"));
    // The alert must list the copy's payable, so it read the restored book and not the damaged
    // one.
    EXPECT_THAT(coluna("frmalerta/lstpagar", 2), ElementsAre(u"Da cópia"));
}

TEST_F(BancoLocal, ASharedBookThatHoldsAViewIsOfferedTheSameChoiceAndANewBookKeepsItsAccess) {
    const QString rede = outroLivro("rede.orvbd", "Da rede");
    ASSERT_EQ(noShell(rede, ctx.conexao.senha(), "CREATE VIEW espia AS SELECT * FROM pagar;"), "");
    // Group access is given on purpose: it differs from the 0600 of a new local book, so the later
    // check can tell whether the old access was carried over.
    ASSERT_TRUE(
        QFile::setPermissions(rede, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup));
    const QByteArray plantado = lerArquivo(rede);
    // A shared book is kept in its own folder and under its own base name, "rede" in place of
    // "dados".
    const QString guardadoAoLado = caminho("rede-ilegivel-2026-03-10-140509.orvbd");
    const Mensagem oferecida = oferta("O banco de dados " + rede +
                                          " não pode ser usado. O arquivo contém a visão \"espia\", que o programa "
                                          "não cria.",
                                      guardadoAoLado);
    usarEmRede(rede);
    comecar();
    EXPECT_EQ(escolha(), oferecida);
    EXPECT_TRUE(encerrado());
    EXPECT_TRUE(lerArquivo(rede) == plantado);
    EXPECT_EQ(pausas, 0);

    ctx.conexao.fechar();
    dialogos.escolhas = {"Novo banco de dados"};
    comecar();
    EXPECT_EQ(escolha(), oferecida);
    EXPECT_TRUE(aberta("frmprincipal"));
    // The new book takes the shared path; the program must not fall back to the local one.
    EXPECT_EQ(ctx.conexao.caminho(), rede);
    EXPECT_THAT(despesas(), IsEmpty());
    // Those who share it reach the new book as they reached the old one.
    EXPECT_EQ(acesso(rede), 0660);
    EXPECT_TRUE(lerArquivo(guardadoAoLado) == plantado);
    EXPECT_EQ(ctx.config.ler(chaves::RedeLocal), rede);
}

TEST_F(BancoLocal, DamageMetLaterPointsToTheRestore) {
    // Queued before the start but used only when the menu asks for a file near the end.
    dialogos.arquivos = {outroLivro("copia.orvbd", "Da cópia")};
    comecar();
    const QString pagina = sql("SELECT rootpage FROM sqlite_master WHERE name = 'pagar'").value(0);
    QFile livro(local);
    ASSERT_TRUE(livro.open(QIODevice::ReadWrite));
    livro.seek((pagina.toInt() - 1) * 4096 + 100);
    livro.write("estragou");
    // Closing flushes the buffered bytes, so the damage is on disk before another connection opens
    // the file.
    livro.close();
    // A save of another instance makes this one read the file again.
    inserirLancamento(*std::make_unique<Banco>(local, ctx.conexao.senha()), kReceber,
                      {.data = ctx.hoje(), .vencimento = ctx.hoje(), .descricao = "De outra"});
    // The other instance saved a receivable, but the signal names the payables, whose root page is
    // the damaged one.
    emit ctx.avisos.registrosAlterados(Tabela::Pagar);
    processar();
    // With the program already running, the error names the menu to use and does not offer the
    // three buttons.
    esperarErro("O arquivo do banco de dados está danificado. Para trazer de volta uma cópia de segurança, use "
                "Backup > Restaurar Backup.");
    acionar("frmprincipal/menus", {"Backup", "Restaurar Backup"});
    processar();
    EXPECT_EQ(mensagem(), kRestaurado);
    EXPECT_THAT(despesas(), ElementsAre(u"Da cópia"));
}

TEST_F(BancoLocal, AMissingBookCanBeRestoredOrStartedAfresh) {
    // As every book that the program makes.
    EXPECT_EQ(acesso(local), 0600);
    // Built without `oferta`, because with no file in place there is nothing to keep and the last
    // sentence is left out.
    const Mensagem ausente{"Erro", "O banco de dados " + local + " não foi encontrado." + kEscolha, Icone::Erro};
    // Each temporary `Banco` lives until the end of its statement, so the copy is released before
    // the next one opens it and before the restore reads it.
    inserirUsuario(*std::make_unique<Banco>(outroLivro("copia.orvbd", "Da cópia"), ctx.conexao.senha()), "Ana", "1");
    gravarExigirLogin(*std::make_unique<Banco>(caminho("copia.orvbd"), ctx.conexao.senha()), true);

    QFile::remove(local);
    ctx.conexao.fechar();
    dialogos.escolhas = {"Restaurar Backup"};
    dialogos.arquivos = {caminho("copia.orvbd")};
    comecar();
    EXPECT_EQ(escolha(), ausente);
    EXPECT_EQ(mensagem(), kRestaurado);
    // The restored book asks for its own login, as at any start.
    EXPECT_TRUE(aberta("frmlogin"));
    entrarComo("Ana", "1");
    EXPECT_THAT(despesas(), ElementsAre(u"Da cópia"));
    EXPECT_EQ(acesso(local), 0600);
    encerrar(ctx);

    QFile::remove(local);
    ctx.conexao.fechar();
    dialogos.escolhas = {"Novo banco de dados"};
    comecar();
    EXPECT_EQ(escolha(), ausente);
    EXPECT_THAT(despesas(), IsEmpty());
    // The login requirement was stored in the restored book, so a new book opens without asking.
    EXPECT_FALSE(aberta("frmlogin"));
    EXPECT_EQ(acesso(local), 0600);
    // Neither the restore nor the new book replaced a file, so no copy is kept.
    EXPECT_THAT(guardados(), IsEmpty());
    EXPECT_EQ(pausas, 0);
}

} // namespace
} // namespace orvalis
