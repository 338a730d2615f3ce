/*
 * Holds the helpers of the test fixture and the main function of the test program. Some helpers
 * work through the open connection, while others change the book from outside with the sqlcipher
 * shell, as another program would. A helper that cannot prepare its case throws std::logic_error;
 * what the program itself reports is kept in dialogos.mensagens, where a test takes the messages
 * oldest first and TearDown fails it for any left over.
 */
#include "support/teste.h"

#include "controls/tema.h"
#include "store/esquema.h"

#include <QApplication>
#include <QProcess>

// googletest finds PrintTo through the namespace of the argument's type, so this one has to stand
// in Qt's, which the macros open where Qt was built with one.
QT_BEGIN_NAMESPACE
void PrintTo(const QString& texto, std::ostream* saida) {
    *saida << '"' << texto.toStdString() << '"';
}
QT_END_NAMESPACE

namespace orvalis {

void PrintTo(const Dinheiro& valor, std::ostream* saida) {
    *saida << valor.textoSimples().toStdString();
}

void PrintTo(const Mensagem& mensagem, std::ostream* saida) {
    *saida << '[' << mensagem.titulo.toStdString() << ", icon " << int(mensagem.icone) << "] "
           << mensagem.texto.toStdString();
}

// The entry is a copy, so the caller's stays as it was. A default QDate is not valid and becomes
// today; an entry with just a due date keeps that one.
qint64 Teste::lancar(const Lado& lado, Lancamento lancamento) {
    for (QDate* data : {&lancamento.data, &lancamento.vencimento})
        *data = data->isValid() ? *data : ctx.hoje();
    return inserirLancamento(banco(), lado, lancamento);
}

qint64 Teste::movimentar(Movimento movimento) {
    movimento.data = movimento.data.isValid() ? movimento.data : ctx.hoje();
    return inserirMovimento(banco(), movimento);
}

// The row is read first because removerRegistro takes the record as it was read, not its code. An
// unknown code throws, so that a mistaken test does not pass for a removal.
void Teste::remover(Tabela tabela, qint64 codigo) {
    const Registros lido = consultarPorCodigo(banco(), tabela, codigo);
    if (lido.empty())
        throw std::logic_error("no row to remove");
    removerRegistro(banco(), lido[0]);
}

QStringList Teste::sql(const QString& consulta) {
    QStringList linhas;
    for (Consulta linha = banco().consultar(consulta); linha.proxima();) {
        QStringList valores;
        for (int coluna = 0; coluna < linha.colunas(); ++coluna)
            valores << linha.texto(coluna);
        linhas << valores.join('|');
    }
    return linhas;
}

void Teste::estragar(const QString& tabela) {
    // Dropped rather than renamed: a book that holds a table of another name is refused at the start.
    banco().executar("DROP TABLE " + tabela);
}

// With the rule "a > 0", a definition "CREATE TABLE t (a, b)" becomes "CREATE TABLE t (a, b, CHECK
// (a > 0))". Rows already stored are not checked; the rule holds for later inserts and updates.
void Teste::impor(const QString& tabela, const QString& regra) {
    const QString livro = ctx.conexao.caminho();
    const QString senha = ctx.conexao.senha();
    // The connection that is open reads the definitions again once the version of the schema moves.
    const int versao = noShell(livro, senha, "PRAGMA schema_version;").trimmed().toInt();
    // The definition's last character has to be its closing parenthesis, which is cut off and put
    // back after the rule. Quotes in the rule are doubled because it stands inside an SQL string
    // here.
    const QString dito = noShell(livro, senha,
                                 QString("PRAGMA writable_schema = 1;\n"
                                         "UPDATE sqlite_master SET sql = substr(sql, 1, length(sql) - 1) || "
                                         "', CHECK (%1))' WHERE type = 'table' AND name = '%2';\n"
                                         "PRAGMA schema_version = %3;\n")
                                     .arg(QString(regra).replace("'", "''"), tabela)
                                     .arg(versao + 1));
    // toInt gives 0 for a reply that is no number, such as an error, and these statements print
    // nothing when they succeed.
    if (versao == 0 || !dito.isEmpty())
        throw std::logic_error("the rule was not written: " + dito.toStdString());
    // The open connection would refuse every write under a definition that is not the program's; the rule is here to
    // fail a write in its middle, as a full disk or a failed read can.
    if (ctx.conexao.aberta())
        ctx.conexao.banco().conferirDefinicoesAoGravar({});
}

// takeFirst may not be called on an empty list; the empty message makes the caller's comparison
// fail instead.
Mensagem Teste::mensagem() {
    return dialogos.mensagens.isEmpty() ? Mensagem{} : dialogos.mensagens.takeFirst();
}

// The default of `onde` is evaluated where the call stands, so the trace points a failure at the
// test's line and not at this one.
void Teste::esperarErro(const QString& motivo, AoFalhar tipo, std::source_location onde) {
    const testing::ScopedTrace chamada(onde.file_name(), static_cast<int>(onde.line()), "esperarErro");
    EXPECT_EQ(mensagem(), (Mensagem{"Erro", QString::fromUtf8(tipo.texto) + motivo, tipo.icone}));
}

void Teste::TearDown() {
    dialogos.duranteAMensagem = {};
    EXPECT_THAT(dialogos.mensagens, testing::IsEmpty());
}

QString naoGravado(const QString& arquivo, const QString& motivo) {
    return "Não foi possível gravar o arquivo " + arquivo + ": " + motivo;
}

// Errors come back in the same text as results, which lets callers take unexpected output for a
// failure.
QString noShell(const QString& arquivo, const QString& senha, const QString& comandos) {
    QProcess shell;
    shell.setProcessChannelMode(QProcess::MergedChannels);
    shell.start("sqlcipher", {arquivo});
    // The key has to come before any statement that reads the file, or the book cannot be
    // decrypted.
    shell.write("PRAGMA key = '" + senha.toUtf8() + "';\nPRAGMA cipher_page_size = 4096;\n" + comandos.toUtf8() + '\n');
    // The shell ends at the end of its input; left open, it would wait for more until
    // waitForFinished gave up.
    shell.closeWriteChannel();
    if (!shell.waitForFinished())
        throw std::logic_error("the sqlcipher shell did not end");
    return QString::fromUtf8(shell.readAll());
}

void criarLivroComDespesas(const QString& arquivo, const QString& senha, int quantas, const QString& valor,
                           int bytesDeNotas) {
    criarBanco(arquivo, senha);
    // hex() writes two characters a byte, so 10 bytes make notes of 20.
    const QString notas = bytesDeNotas > 0 ? QString("hex(randomblob(%1))").arg(bytesDeNotas) : QString("''");
    // The count starts at 1 and goes on while i is below `quantas`: 3 gives rows 1, 2 and 3. The
    // first SELECT always yields its row, so there is at least one payable.
    const QString dito =
        noShell(arquivo, senha,
                QString("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) INSERT INTO "
                        "pagar (estatus, descricao, data, vencimento, informacoes, Valor) SELECT 'Pendente', "
                        "'Conta ' || i, '2026/03/10', '2026/03/10', %2, '%3' FROM n;")
                    .arg(quantas)
                    .arg(notas, valor));
    if (!dito.isEmpty())
        throw std::logic_error("the payables were not written: " + dito.toStdString());
}

QString arquivoDeTeste(const QString& nome) {
    return ORVALIS_TESTS "/" + nome;
}

} // namespace orvalis

// InitGoogleMock also sets up googletest and takes its own flags out of argv before Qt reads the
// rest. The QApplication has to exist before any widget and outlive the tests.
int main(int argc, char* argv[]) {
    testing::InitGoogleMock(&argc, argv);
    orvalis::semTela();
    QApplication aplicacao(argc, argv);
    orvalis::prepararAplicacao();
    return RUN_ALL_TESTS();
}
