/*
 * Exercises the forms that add and edit a bank movement, with attention to keyboard use, refused
 * input and what exactly lands in the table. The tests build on Teste, not on the filled book, so
 * the table starts empty and a test creates the accounts or rows it needs. Each one opens a form,
 * works its fields, and compares the stored row as text through movimentos. The gravados spy shows
 * whether a save was announced to the rest of the program.
 */
#include "controls/campos.h"
#include "livro.h"

#include <QSignalSpy>

namespace orvalis {
namespace {

class Movimentos : public Teste {
protected:
    // The names are deliberately out of alphabetical order: the form for a new movement lists them
    // as inserted, the editor lists them sorted.
    void criarContas() {
        for (const char* nome : {"Poupança", "Água", "Caixa"})
            inserirConta(banco(), {QString::fromUtf8(nome), " ", {}});
    }

    QStringList movimentos() {
        return sql("SELECT estatus, origem, destino, data, movimento, informacoes, Valor FROM bancario");
    }

    // Presses Enter until the focus is back where it began and returns the fields passed. The
    // limit of 10 ends the loop if the focus never returns, for example when it gets stuck in a
    // later field.
    QStringList voltaComEnter() {
        QStringList caminho;
        do {
            caminho << foco();
            teclar("\n");
        } while (foco() != caminho.first() && caminho.size() < 10);
        return caminho;
    }

    QSignalSpy gravados{&ctx.avisos, &Avisos::registroGravado};
};

TEST_F(Movimentos, EnterVisitsTheDestinationOnlyForATransfer) {
    abrirNovoMovimento(ctx);
    QStringList campos{"cbomovimento", "cboorigem", "txtdata", "txtvalor", "txtinfo", "cboestatus"};
    EXPECT_EQ(voltaComEnter(), campos);
    EXPECT_EQ(texto("txtvalor"), "R$ 0,00");
    // End picks the last movement type, the transfer, which brings in the destination right after
    // the origin.
    teclar(Qt::Key_End);
    campos.insert(2, "cbodestino");
    EXPECT_EQ(voltaComEnter(), campos);
}

TEST_F(Movimentos, ATransferIsAddedByKeyboardAlone) {
    criarContas();
    abrirNovoMovimento(ctx);
    EXPECT_EQ(achar<CaixaDeLista>("cboorigem")->itens(), (QStringList{"Poupança", "Água", "Caixa"}));
    EXPECT_EQ(texto("txtdata"), "10/03/2026");
    fotografar("frmmovimentobanc");
    // The keys choose a transfer, then settle on Caixa as origin and, with one step up, on Água as
    // destination, as the stored row shows.
    teclar(Qt::Key_End);
    teclar("\nx\n");
    teclar(Qt::Key_Up);
    // Neither the destination nor the date passes the Alt letters on.
    teclar(Qt::Key_C, Qt::AltModifier);
    teclar("\n");
    teclar(Qt::Key_A, Qt::AltModifier);
    // The digits need no slashes, 1234,5 is completed to 1.234,50, and the note loses its leading
    // space but keeps the trailing one.
    teclar("05032024\n1234,5\n reserva \n");
    EXPECT_EQ(texto("txtvalor"), "R$ 1.234,50");
    teclar(Qt::Key_Down);
    // The same keys that had no effect in the date field save the form from the status field.
    teclar(Qt::Key_A, Qt::AltModifier);

    EXPECT_EQ(movimentos(),
              QStringList{"Concluído|Caixa|Água|2024/03/05|Transferência entre contas|reserva |1.234,50"});
    EXPECT_FALSE(aberta("frmmovimentobanc"));
    ASSERT_EQ(gravados.size(), 1);
    EXPECT_EQ(gravados[0][0].value<Tabela>(), Tabela::Bancario);
}

TEST_F(Movimentos, WithoutAccountsTheOriginIsAHyphen) {
    for (const QString& tipo : {kRetirada, kTransferencia}) {
        abrirNovoMovimento(ctx);
        escolher("cbomovimento", tipo);
        digitar("txtvalor", "1");
        clicar("cmdadicionar");
    }
    // A withdrawal stores the marker for no destination, while a transfer without accounts stores
    // an empty one.
    EXPECT_EQ(sql("SELECT origem, destino FROM bancario"), (QStringList{"-| - ", "-|"}));
}

TEST_F(Movimentos, NothingUnreadableIsStored) {
    const QString falha = QString::fromUtf8(kErroAoCadastrar.texto);
    const struct {
        // The first case leaves both fields unfilled and expects the complaint about the amount,
        // so that is checked before the date. The later ones fail on a day that does not exist, a
        // word, a negative amount and twenty nines, more than a 64-bit integer holds.
        QString valor, data, mensagem;
    } casos[] = {{" ", "", "O campo valor deve preenchido!"},
                 {"1", "", "O campo data deve preenchido!"},
                 {"1", "31/02/2026", falha},
                 {"um", "10/03/2026", falha},
                 {"-1", "10/03/2026", falha},
                 {"99999999999999999999", "10/03/2026", falha}};
    abrirNovoMovimento(ctx);
    for (const auto& caso : casos) {
        // setText puts the text in without key presses, so what the field does while someone types
        // cannot alter the case.
        achar<QLineEdit>("txtvalor")->setText(caso.valor);
        achar<QLineEdit>("txtdata")->setText(caso.data);
        clicar("cmdadicionar");
        const Mensagem mostrada = mensagem();
        EXPECT_THAT(mostrada.texto, Contem(caso.mensagem));
        EXPECT_EQ(mostrada.icone, Icone::Aviso);
        EXPECT_EQ(texto("txtvalor"), caso.valor);
    }
    EXPECT_THAT(movimentos(), testing::IsEmpty());
    EXPECT_TRUE(gravados.isEmpty());
}

TEST_F(Movimentos, TheEditorKeepsWhatWasNotChanged) {
    criarContas();
    // The origin names no existing account and the note ends in a space; saving without a change
    // must preserve both, though it is still announced.
    const qint64 codigo =
        movimentar({{2024, 3, 5}, kTransferencia, reais("1.234,50"), "Extinta", "Água", kConcluido, "x "});
    const QStringList antes = movimentos();
    ASSERT_TRUE(abrirEdicaoDeMovimento(ctx, codigo));
    EXPECT_EQ(achar<CaixaDeLista>("cbodestino")->itens(), (QStringList{"Água", "Caixa", "Poupança"}));
    EXPECT_EQ(texto("txtvalor"), "R$ 1.234,50");
    fotografar("frmeditarbancario");
    focar("cbodestino");
    teclar(Qt::Key_E, Qt::AltModifier);
    EXPECT_EQ(gravados.size(), 1);
    EXPECT_EQ(movimentos(), antes);

    abrirEdicaoDeMovimento(ctx, codigo);
    // Turning the transfer into a deposit clears the destination but keeps the unknown origin.
    escolher("cbomovimento", kDeposito);
    clicar("cmdeditar");
    EXPECT_EQ(movimentos(), QStringList{"Concluído|Extinta| - |2024/03/05|Depósito|x |1.234,50"});
}

TEST_F(Movimentos, TheEditorSavesOnlyTheRowThatItShows) {
    const qint64 transferencia = movimentar({.movimento = kTransferencia, .valor = reais("1")});
    const qint64 deposito = movimentar({.valor = reais("2")});
    abrirEdicaoDeMovimento(ctx, transferencia);
    abrirEdicaoDeMovimento(ctx, deposito);
    EXPECT_FALSE(achar("cbodestino")->isVisible());
    // Asking for a code that does not exist is refused and must leave the deposit loaded, as the
    // steps below rely on it.
    EXPECT_FALSE(abrirEdicaoDeMovimento(ctx, deposito + 1));

    digitar("txtdata", "");
    clicar("cmdeditar");
    EXPECT_EQ(mensagem().texto, "O campo data deve ser preenchido!");
    digitar("txtdata", "01012026");
    // The row disappears while the editor shows it, so the save has to fail, neither adding it
    // again nor touching the transfer of 1,00.
    remover(Tabela::Bancario, deposito);
    clicar("cmdeditar");
    esperarErro(kRegistroSumiu, kFalhaAoGravar);
    EXPECT_TRUE(aberta("frmeditarbancario"));
    EXPECT_EQ(sql("SELECT Valor FROM bancario"), QStringList{"1,00"});
}

} // namespace
} // namespace orvalis
