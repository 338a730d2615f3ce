/*
 * Checks how accounts are added and edited through their two windows, what is refused and what is
 * left in the database afterwards. The tests type and click as a user would, then compare the
 * stored rows and the signals caught by a spy. A save that fails must leave its window open, the
 * rows unchanged and the spy empty.
 */
#include "livro.h"

#include <QLineEdit>
#include <QSignalSpy>

namespace orvalis {
namespace {

class Contas : public Teste {
protected:
    // Each row comes back as one text with its columns joined by "|".
    QStringList contas() { return sql("SELECT banco, informacoes, saldo FROM banco"); }

    // Listens from before the test's first step. The signal carries the account's name and whether
    // it is new: true when added, false when edited.
    QSignalSpy gravadas{&ctx.avisos, &Avisos::contaGravada};
};

TEST_F(Contas, AnAccountIsAddedByKeyboardAlone) {
    abrirNovaConta(ctx);
    // Enter moves from the name to the amount and on to the notes.
    teclar(" União\n1234,5\n agência 12  \n");
    EXPECT_EQ(foco(), "txtinfo");
    teclar("\t");
    EXPECT_EQ(foco(), "txtnome");
    fotografar("frmbanco");
    teclar(Qt::Key_I, Qt::AltModifier);

    // The name keeps its leading space, while the notes are trimmed and end in a single space.
    EXPECT_EQ(contas(), QStringList{" União|agência 12 |1.234,50"});
    EXPECT_FALSE(aberta("frmbanco"));
    EXPECT_THAT(gravadas, testing::ElementsAre(QVariantList{" União", true}));
}

TEST_F(Contas, ARefusedAccountStaysInItsWindow) {
    inserirConta(banco(), {"São João", " ", {}});
    abrirNovaConta(ctx);
    // With both boxes empty the amount is complained about first, so it is filled in before the
    // name is tried.
    clicar("cmdinserir");
    EXPECT_EQ(mensagem(), (Mensagem{"Erro", "O campo valor deve ser preenchido!", Icone::Aviso}));
    digitar("txtvalor", "5");
    digitar("txtnome", "  ");
    clicar("cmdinserir");
    EXPECT_EQ(mensagem().texto, "O campo nome deve ser preenchido!");

    // Names that differ only in case count as the same, accented letters included.
    digitar("txtnome", "SÃO JOÃO");
    clicar("cmdinserir");
    EXPECT_EQ(mensagem().texto, QString::fromUtf8(kErroAoCadastrar.texto) + "Já existe um banco/caixa com este nome.");

    digitar("txtnome", "Outro");
    // The text is set directly, without keystrokes, so that saving itself has to refuse it.
    achar<QLineEdit>("txtvalor")->setText("dez");
    clicar("cmdinserir");
    esperarErro("\"dez\" não é um valor válido.", kFalhaAoGravar);
    EXPECT_EQ(texto("txtvalor"), "dez");

    teclar(Qt::Key_C, Qt::AltModifier);
    EXPECT_FALSE(aberta("frmbanco"));
    EXPECT_EQ(contas().size(), 1);
    EXPECT_TRUE(gravadas.isEmpty());
}

TEST_F(Contas, OnlyAChangedBalanceBecomesTheOpeningOne) {
    inserirConta(banco(), {"A_B", "antes ", reais("100")});
    // In an SQL LIKE pattern "_" matches any character, so "A_B" would also find "AxB". This row
    // must stay untouched.
    inserirConta(banco(), {"AxB", " ", reais("7")});
    const struct {
        // "1234,5" is the same amount as the 1.234,50 shown, so the opening 100,00 stays. Only 80
        // differs and is stored. That case comes last because the rounds share the row and each
        // expects to find 100,00.
        const char *mostrado, *digitado, *gravado;
    } casos[] = {{"-1.234,50", "", "100,00"}, {"1.234,50", "1234,5", "100,00"}, {"1.234,50", "80", "80,00"}};
    for (const auto& caso : casos) {
        ASSERT_TRUE(abrirEdicaoDeConta(ctx, "A_B", reais(QString::fromUtf8(caso.mostrado))));
        EXPECT_EQ(foco(), "txtvalor");
        EXPECT_EQ(texto("txtvalor"), QString::fromUtf8(caso.mostrado));
        EXPECT_EQ(texto("txtvalorini"), "R$ 100,00");
        fotografar("frmeditarbanco");
        if (*caso.digitado)
            teclar(QString::fromUtf8(caso.digitado));
        teclar("\ndepois\n");
        EXPECT_EQ(foco(), "txtvalor");
        teclar(Qt::Key_E, Qt::AltModifier);
        EXPECT_EQ(contas(), (QStringList{QString("A_B|depois |") + QString::fromUtf8(caso.gravado), "AxB| |7,00"}));
        // Taking the signal out leaves the spy empty for the next round.
        EXPECT_EQ(gravadas.takeFirst(), (QVariantList{"A_B", false}));
    }
}

TEST_F(Contas, AnAccountThatIsGoneIsNeitherOpenedNorSaved) {
    inserirConta(banco(), {"Caixa", " ", {}});
    abrirEdicaoDeConta(ctx, "Caixa", {});
    // Part of a name finds nothing, and the window already open keeps its account.
    EXPECT_FALSE(abrirEdicaoDeConta(ctx, "Caix", {}));
    EXPECT_EQ(texto("txtnome"), "Caixa");

    // The account disappears while its window is open, so the save finds no row to change.
    removerConta(banco(), {"Caixa", " ", {}});
    clicar("cmdinserir");
    esperarErro(kRegistroSumiu, kFalhaAoGravar);
    EXPECT_TRUE(aberta("frmeditarbanco"));
    EXPECT_TRUE(gravadas.isEmpty());
}

} // namespace
} // namespace orvalis
