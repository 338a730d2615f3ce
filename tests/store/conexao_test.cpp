/*
 * Checks how the database file is created, opened, refused, retried and noticed when replaced
 * under an open connection. The fixture swaps the pause between connection attempts for one that
 * records its length and returns at once, so the retry tests run without real waiting. `pausas`
 * and `trocas` then tell how the connection behaved, alongside the messages and the rows left in
 * the file.
 */
#include "platform/arquivo.h"
#include "store/banco_ilegivel.h"
#include "store/esquema.h"
#include "support/teste.h"

#include <QProcess>

namespace orvalis {
namespace {

using namespace std::chrono_literals;

class Arquivo : public Teste {
protected:
    void SetUp() override {
        // True lets the attempts go on. A test may put its own function here to change the disk
        // between two attempts.
        pausar = [this](Espera*, const Aguardo&, std::chrono::milliseconds pausa) {
            pausas << pausa;
            return true;
        };
        QObject::connect(&ctx.avisos, &Avisos::bancoTrocado, [this] { ++trocas; });
    }

    QString local = ctx.pastas.bancoLocal();
    QString senha = ctx.conexao.senha();
    QList<std::chrono::milliseconds> pausas;
    int trocas = 0;
};

TEST_F(Arquivo, IsEncryptedAndOpensInTheStockShell) {
    lancar(kPagar, {.valor = reais("1234,5"), .descricao = "Aluguel"});
    EXPECT_FALSE(lerArquivo(local).contains("Aluguel"));

    QProcess shell;
    shell.start("sqlcipher", {local});
    // The key has to be given before anything reads the file, and the page size must match the one
    // the file was written with.
    shell.write("PRAGMA key = '" + senha.toUtf8() +
                "'; PRAGMA cipher_page_size = 4096; PRAGMA integrity_check;"
                "INSERT INTO pcontapagar VALUES ('Luz'); SELECT * FROM pagar; SELECT * FROM login_inicia;\n");
    shell.closeWriteChannel();
    ASSERT_TRUE(shell.waitForFinished());
    // "ok" is the integrity check, the last "0" is the row of `login_inicia`. Between them, the
    // amount entered as 1234,5 is stored as the text "1.234,50" and the dates as year/month/day.
    EXPECT_EQ(QString::fromUtf8(shell.readAll()),
              "ok\n1|Pendente|-||2026/03/10|Aluguel| | |1.234,50|2026/03/10|R$\n0\n");
    // The other direction: a row written by the shell is readable here.
    EXPECT_EQ(sql("SELECT * FROM pcontapagar"), QStringList{"Luz"});
}

TEST_F(Arquivo, PathAndPasswordAreOnlyValues) {
    // The quote would end an SQL string and the `?mode=memory` would be an option in a URI; both
    // must stay part of the file name.
    const QString estranho = caminho("d'Ávila; x=1?mode=memory.orvbd");
    criarBanco(estranho, "a'; DROP TABLE login; --");
    Banco aberto(estranho, "a'; DROP TABLE login; --");
    EXPECT_NO_THROW(conferirBanco(aberto));

    gravarArquivo(caminho("vazio"), "");
    gravarArquivo(caminho("texto"), QByteArray(8192, 'x'));
    // 6000 bytes end inside the second page of 4096, so the first page is whole and the cut has to
    // be noticed by other means.
    gravarArquivo(caminho("cortado"), lerArquivo(local).first(6000));
    // `estranho` is a sound book, refused here because it was created with another password.
    for (const QString& recusado :
         {estranho, caminho("vazio"), caminho("texto"), caminho("cortado"), QString(":memory:")})
        EXPECT_THROW(Banco(recusado, senha), Falha) << recusado.toStdString();

    estragar("compromisso");
    EXPECT_THROW(conferirBanco(banco()), Falha);
}

TEST_F(Arquivo, TheWholeBookCheckCallsABusyBookBusyAndNotDamaged) {
    lancar(kPagar, {.descricao = "Luz"});
    Banco conferido(local, senha);
    conferido.definirEspera(50ms);
    {
        // A cache this small spills in mid-transaction, and the lock that writes the file keeps every reader out.
        Banco outraInstancia(local, senha);
        outraInstancia.textos("PRAGMA cache_size = 1");
        const Transacao escrita(outraInstancia);
        // The hex text has 400,000 characters, close to 98 pages of 4096 bytes, far more than the
        // one-page cache holds.
        outraInstancia.executar("UPDATE pagar SET informacoes = hex(zeroblob(200000))");
        try {
            conferirBanco(conferido);
            ADD_FAILURE() << "a busy book passed the check";
        } catch (const Falha& falha) {
            EXPECT_EQ(falha.motivo(), "O banco de dados está em uso por outro usuário, tente novamente.");
            // A caller may treat an unreadable book as damaged, so a lock must not surface as that
            // type.
            EXPECT_EQ(dynamic_cast<const BancoIlegivel*>(&falha), nullptr);
        }
    }
    // Leaving the block ended the transaction and its lock, and the same connection now passes the
    // check.
    EXPECT_NO_THROW(conferirBanco(conferido));
}

TEST_F(Arquivo, AMissingNetworkFileIsRetriedThenGivenUpForTheLocalOne) {
    ctx.config.salvar(chaves::RedeLocal, caminho("rede.orvbd"));
    ctx.config.salvar(chaves::EmRede, "1");
    Conexao conexao(ctx.config, local, pausaDaBancada());

    EXPECT_THROW(conexao.ConectarBanco(), Falha);
    // 19 pauses of 800 ms would be 15.2 s of real waiting.
    EXPECT_EQ(pausas, QList<std::chrono::milliseconds>(19, 800ms));
    EXPECT_FALSE(QFile::exists(caminho("rede.orvbd")));
    // The three settings joined: "SemRede", "0" and "0". The failure itself has switched the
    // configuration to local, so the next call opens `local`.
    EXPECT_EQ(ctx.config.ler(chaves::RedeLocal) + ctx.config.ler(chaves::EmRede) + ctx.config.ler(chaves::BackupID),
              "SemRede00");
    conexao.ConectarBanco();
    EXPECT_EQ(conexao.banco().caminho(), local);
}

TEST_F(Arquivo, AFailedConnectionIsReportedOnceAndARetryMayStillSucceed) {
    const QString rede = caminho("rede.orvbd");
    criarBanco(rede, senha);
    const auto usarRede = [&] {
        ctx.config.salvar(chaves::RedeLocal, rede);
        // Rebuilt in place, so that references to `ctx.conexao` held elsewhere in the context
        // reach the new object.
        std::destroy_at(&ctx.conexao);
        std::construct_at(&ctx.conexao, ctx.config, local, pausaDaBancada());
    };
    usarRede();
    QFile::rename(rede, caminho("fora"));
    // Runs while the error message is open: another attempt then fails quietly, with neither a
    // second message nor further pauses.
    dialogos.duranteAMensagem = [this](const Mensagem&) { EXPECT_FALSE(ctx.ConectarBanco()); };
    EXPECT_FALSE(ctx.tentar(nullptr, [&] { banco(); }));
    EXPECT_THAT(mensagem().texto, Contem("administrador da rede. \r\nErro: Não foi possível abrir"));
    EXPECT_EQ(pausas.size(), 19);

    // Needed again because the failure has turned the network setting off, as the test before
    // shows.
    usarRede();
    pausar = [&](Espera*, const Aguardo&, std::chrono::milliseconds) {
        // The file returns during the first pause, so a later attempt in the same call finds it.
        QFile::rename(caminho("fora"), rede);
        return true;
    };
    EXPECT_TRUE(ctx.ConectarBanco());
    EXPECT_EQ(ctx.conexao.banco().caminho(), rede);
}

TEST_F(Arquivo, NothingIsWrittenWithTheKeysOfAReplacedFile) {
    const Registros lido = consultarPorCodigo(banco(), Tabela::Pagar, lancar(kPagar, {.descricao = "Luz"}));
    Banco outraInstancia(local, senha);
    // Same bytes, yet it counts as another file: a key read earlier could belong to a different
    // row in a replaced book.
    gravarArquivo(local, lerArquivo(local));

    EXPECT_THROW(removerRegistro(outraInstancia, lido[0]), Falha);
    EXPECT_FALSE(ctx.tentar(nullptr, [&] { removerRegistro(banco(), lido[0]); }));
    esperarErro("O arquivo do banco de dados foi substituído, repita a operação.");
    // Two connections refused the removal, but the signal came once.
    EXPECT_EQ(trocas, 1);
    EXPECT_EQ(sql("SELECT descricao FROM pagar"), QStringList{"Luz"});
}

} // namespace
} // namespace orvalis
