#pragma once

#include "core/lancamento.h"
#include "store/registros.h"
#include "support/bancada.h"

#include <QApplication>
#include <gmock/gmock.h>
#include <source_location>

QT_BEGIN_NAMESPACE
void PrintTo(const QString& texto, std::ostream* saida);
QT_END_NAMESPACE

namespace orvalis {

void PrintTo(const Dinheiro& valor, std::ostream* saida);
void PrintTo(const Mensagem& mensagem, std::ostream* saida);

/// The progress window while it is on the screen, else null.
inline QWidget* progresso() {
    for (QWidget* janela : QApplication::topLevelWidgets()) {
        if (janela->objectName() == "frmcarregando" && janela->isVisible())
            return janela;
    }
    return nullptr;
}

MATCHER_P(Contem, trecho, "") {
    return arg.contains(QAnyStringView(trecho).toString());
}

/// The fixture of every test that needs a book or a window. A message that the test did not take fails it.
class Teste : public testing::Test, public Bancada {
public:
    /// Stores an entry and returns its code. Dates left out are today.
    qint64 lancar(const Lado& lado, Lancamento lancamento);
    qint64 movimentar(Movimento movimento);
    /// Removes a row, as a window that read it just now would.
    void remover(Tabela tabela, qint64 codigo);
    /// The rows of a query, each with its columns joined by "|".
    QStringList sql(const QString& consulta);
    /// Makes every use of that table fail from now on.
    void estragar(const QString& tabela);
    /// From now on the book refuses any row of that table for which `regra` is false: the stock shell writes it into
    /// the table's definition as a CHECK, and the open connection is told not to check the definitions, so that a
    /// write fails in its middle, as it can on a full disk.
    void impor(const QString& tabela, const QString& regra);

    /// Takes the oldest message off the record; an empty one when there is none.
    Mensagem mensagem();
    /// Takes the oldest message, which must be the usual report of a failure for that reason.
    void esperarErro(const QString& motivo, AoFalhar tipo = kErro,
                     std::source_location onde = std::source_location::current());

protected:
    void TearDown() override;
};

/// The reason that a query gives on a table broken by `Teste::estragar`.
inline const QString kTabelaEstragada =
    "O banco de dados não tem a estrutura que o programa espera: ele pode estar danificado ou ser de outra versão.";
/// The reason that a file could not be written, in the words of the system.
QString naoGravado(const QString& arquivo, const QString& motivo);
inline const QString kSemPasta = "o arquivo ou a pasta não existe";
inline const QString kNaoEPasta = "uma parte do caminho não é uma pasta";
/// The reason of a save or an edit of a record that someone else removed meanwhile.
inline const QString kRegistroSumiu = "O registro foi removido por outro usuário. Nada foi gravado.";
/// The reason of a write that a rule of the book refused.
inline const QString kRecusadoPeloBanco = "O dado não cabe nas regras do banco de dados.";

/// The reason of a statement that would have run inside that trigger or view of the book.
inline QString recusadoPorDentro(const QString& nome) {
    return "O banco de dados contém \"" + nome +
           "\", um gatilho ou uma visão, que o programa não cria: a operação foi recusada e nada foi gravado. Para "
           "trazer de volta uma cópia de segurança, use Backup > Restaurar Backup.";
}

/// The reason of a write into a book whose definitions another program changed while it was open, with what differs.
inline QString recusadoAoGravar(const QString& achado) {
    return "O banco de dados contém " + achado +
           ": a operação foi recusada e nada foi gravado. Para trazer de volta uma cópia de segurança, use Backup > "
           "Restaurar Backup.";
}

/// What the stock sqlcipher shell prints for `comandos` on the book at `arquivo`, opened as a user would open it.
QString noShell(const QString& arquivo, const QString& senha, const QString& comandos);
/// A new book at `arquivo` with `quantas` pending payables of `valor`, dated 2026/03/10 and numbered "Conta 1" on,
/// written in one statement by the stock shell; with `bytesDeNotas`, each has that many random bytes, in hex, as notes.
void criarLivroComDespesas(const QString& arquivo, const QString& senha, int quantas, const QString& valor,
                           int bytesDeNotas = 0);

/// While it lives, the real dialogs stand in for the preset ones, which TearDown still uses.
class DialogosDaTelaNoLugar {
public:
    explicit DialogosDaTelaNoLugar(Contexto& ctx)
        : ctx_(ctx), previstos_(std::exchange(ctx.dialogos, dialogosDaTela(ctx.janelas()))) {}
    ~DialogosDaTelaNoLugar() { ctx_.dialogos = std::move(previstos_); }
    Q_DISABLE_COPY_MOVE(DialogosDaTelaNoLugar)

private:
    Contexto& ctx_;
    std::unique_ptr<Dialogos> previstos_;
};

/// A file kept beside the tests, such as "mail/servidor.py".
QString arquivoDeTeste(const QString& nome);

} // namespace orvalis
