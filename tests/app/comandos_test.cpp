/*
 * Runs the whole program over three books, one left as the base fixture makes it, one generated,
 * and one generated with malformed rows added, and checks that its commands and windows cope with
 * each. The book is written before comecar starts the program, so the windows meet the data on
 * their first load. One test triggers the commands in turn and compares a snapshot of the visible
 * state before and after. Another walks through the windows, checks their layout and rejects
 * failure messages. The last one closes windows from a timer while a modal dialog is still open.
 */
#include "app/passeio.h"
#include "lists/lists.h"
#include "shell/principal.h"
#include "store/compromissos.h"
#include "support/livro.h"

#include <QDialog>
#include <QLabel>
#include <QTimer>

namespace orvalis {
namespace {

// EscritoAMao builds on Cheio: SetUp generates the book for both, then adds the malformed rows for
// EscritoAMao alone.
enum class Livro { Vazio, Cheio, EscritoAMao };

void escreverAMao(Banco& banco) {
    for (const QString& tabela : QStringList{"pagar", "receber", "bancario", "banco", "cliente", "fornecedor",
                                             "pcontapagar", "pcontareceber", "compromisso"})
        banco.executar("INSERT INTO " + tabela + " DEFAULT VALUES");
    // Each of the three tables gets four rows that break the usual format: an amount in words, a
    // date ending in a letter, a blob that is not valid UTF-8, NULLs, empty strings, and a number
    // where the other rows hold text.
    for (const QString& tabela : QStringList{"pagar", "receber", "bancario"}) {
        banco.executar("INSERT INTO " + tabela +
                       " (data, Valor, estatus, origem) VALUES ('2026/03/10', 'dez', 'Concluído', 'Conta 1'),"
                       " ('2026/03/1x', '1,00', 'pago', x'FFFE'), ('2026/03/10', NULL, NULL, NULL), ('', 1.5, '', '')");
    }
    // Rows of pagar left without a vencimento take their own data, malformed or not, so
    // '2026/03/1x' can turn up in both columns.
    banco.executar("UPDATE pagar SET vencimento = data WHERE vencimento IS NULL");
    // With no column list, the three values depend on the number and order of the columns of
    // banco.
    banco.executar("INSERT INTO banco VALUES ('Cofre', NULL, 'muito')");
    banco.executar("INSERT INTO cliente (nome, nascimento, tipo, local) VALUES ('Zé', '31/02', 'x', '/nada.png')");
    // INDEX is an SQL keyword, so the column name has to be quoted, here with brackets.
    banco.executar("UPDATE CamposEtiqueta SET Campo = NULL, Width = 'largo' WHERE [Index] = 2");
}

class TodoOPrograma : public Passeio, public testing::WithParamInterface<Livro> {
protected:
    void SetUp() override {
        Passeio::SetUp();
        if (GetParam() != Livro::Vazio) {
            gerarLivro(banco(), 100, ctx.hoje());
            inserirCompromisso(banco(), {.data = dataGravada(ctx.hoje()), .Titulo = "Contador"});
        }
        if (GetParam() == Livro::EscritoAMao)
            escreverAMao(banco());
        // Comes last, since rows written after the start could miss the first load of the lists.
        comecar();
    }

    /// Whatever a command may do that a person can see.
    QStringList estado() {
        // Without a main window the two sort orders fall back to the defaults of OrdemDasVisoes,
        // so a snapshot can still be taken.
        Principal* principal = ctx.janelas().achar<Principal>("frmprincipal");
        const OrdemDasVisoes ordem = principal ? principal->abas().ordemDasVisoes() : OrdemDasVisoes{};
        // Callers only test two snapshots for inequality, so a new kind of effect can be added as
        // one more string. A command whose effect shows in none of these entries counts as doing
        // nothing.
        return {QString::number(secundarias().size()),
                QString::number(dialogos.mensagens.size() + dialogos.pedidosDeArquivo.size()),
                QString::number(abertos.size() + impressos.size()),
                QString::number(int(ordem.ordemreceber)),
                QString::number(int(ordem.ordembancario)),
                QString::fromUtf8(lerArquivo(ctx.pastas.configuracao + "/orvalis.conf")),
                sql("SELECT * FROM login_inicia").join("")};
    }
};

/// The window fits a small screen, and none of its labels or buttons is cut.
void conferirAparencia(Janela& janela) {
    SCOPED_TRACE(janela.objectName().toStdString());
    EXPECT_TRUE(janela.minimumSizeHint().width() <= 1358 && janela.minimumSizeHint().height() <= 730);
    for (const QWidget* controle : janela.findChildren<QWidget*>()) {
        // Only visible labels and buttons with more than one character of text are measured;
        // inherits compares the class name, so buttons of every subclass match.
        if (!controle->isVisible() ||
            !(qobject_cast<const QLabel*>(controle) || controle->inherits("QAbstractButton")) ||
            controle->property("text").toString().size() <= 1)
            continue;
        // Text that wraps needs more height as its control gets narrower, so the height is asked
        // for at the present width. For other controls 0 lets the height check pass.
        const int altura = controle->hasHeightForWidth() ? controle->heightForWidth(controle->width()) : 0;
        EXPECT_TRUE(controle->width() >= controle->minimumSizeHint().width() && controle->height() >= altura &&
                    janela.rect().contains(QRect(controle->mapTo(&janela, QPoint()), controle->size())))
            << controle->property("text").toString().toStdString();
    }
}

TEST_P(TodoOPrograma, EveryCommandDoesSomething) {
    escolher("xtab", "Caixa e banco");
    // They start another program, restate a default, or need a row to act on.
    const QRegularExpression discretos(
        QString("Bloco de notas|Calculadora|Padrão") +
        QString::fromUtf8(GetParam() == Livro::Vazio ? "|> Efetuar Baixa|: Alterar|: Remover" : ""));
    for (const auto& [caminho, acao] : comandos()) {
        // The snapshot is taken anew for each command. The secondary windows are closed only after
        // the comparison, because an opened window is itself an effect, and closing them gives the
        // next command a clean start.
        const QStringList antes = estado();
        EXPECT_TRUE(acao->isEnabled()) << caminho.toStdString();
        acao->trigger();
        processar();
        EXPECT_TRUE(estado() != antes || caminho.contains(discretos)) << caminho.toStdString();
        fecharSecundarias();
    }
}

TEST_P(TodoOPrograma, EveryWindowOpensWholeAndEveryButtonRunsWithoutAFailure) {
    // Runs at each message: it fails the test if the text starts with kErro and sets four file
    // answers again, so that later file requests still find a path.
    dialogos.duranteAMensagem = [this](const Mensagem& mensagem) {
        EXPECT_FALSE(mensagem.texto.startsWith(QString::fromUtf8(kErro.texto))) << mensagem.texto.toStdString();
        dialogos.arquivos = QStringList(4, caminho("salvo"));
    };
    int vistas = 0;
    percorrer([&](Janela& janela) {
        conferirAparencia(janela);
        // The counter keeps the pictures in the order of the walk: the seventh window, if it were
        // frmeditar, would give "007-frmeditar". Only the filled book is photographed.
        if (GetParam() == Livro::Cheio)
            fotografar(janela.objectName(), QString("%1-%2").arg(++vistas, 3, 10, QChar('0')).arg(janela.objectName()));
    });
    for (int i = 0; GetParam() == Livro::Cheio && i < impressos.size(); ++i)
        fotografar(impressos[i], QString("impresso-%1").arg(i, 3, 10, QChar('0')));
    // SQLite answers with the single row "ok" when it finds no damage, so this shows that running
    // all the buttons left the file sound.
    EXPECT_EQ(sql("PRAGMA integrity_check"), QStringList{"ok"});
}

std::string nomeDoLivro(const testing::TestParamInfo<Livro>& caso) {
    // The index is the position in testing::Values below, so both lists must keep the same order:
    // 0 is Livro::Vazio and gives "Empty".
    return std::array{"Empty", "Filled", "HandWritten"}[caso.index];
}

INSTANTIATE_TEST_SUITE_P(, TodoOPrograma, testing::Values(Livro::Vazio, Livro::Cheio, Livro::EscritoAMao), nomeDoLivro);

// This one is for the sanitizers, which see a use of a destroyed window.
TEST_F(Passeio, AnyWindowMayCloseUnderItsOwnDialog) {
    gerarLivro(banco(), 100, ctx.hoje());
    comecar();
    const DialogosDaTelaNoLugar daTela(ctx);
    int interrompidos = 0;
    QTimer vigia;
    // A modal dialog runs an event loop of its own, in which this timer still fires. The windows
    // are closed before the dialog is rejected, so the code that was waiting for the dialog
    // resumes with its window already closed.
    vigia.callOnTimeout([&] {
        if (auto* dialogo = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            ++interrompidos;
            fecharSecundarias();
            dialogo->reject();
        }
    });
    vigia.start(1);
    percorrer();
    // Guards against an empty pass: had the timer met few dialogs, the test would have proved
    // little.
    EXPECT_GT(interrompidos, 50);
    EXPECT_TRUE(aberta("frmprincipal"));
}

} // namespace
} // namespace orvalis
