/*
 * Works the four tabs the way a user does, through buttons, popups, clicks and forms, and compares
 * the lists, the database and the message boxes afterwards. A test fills the tables with povoar,
 * which ends in iniciar, or calls iniciar alone for empty lists. Answers to questions are queued
 * in dialogos.respostas before the click that raises them, and mensagem() then takes each message
 * in the order shown. Expected codes and balances follow from the amounts in povoar, so changing
 * those changes the figures throughout.
 */
#include "abas.h"
#include "store/contas.h"
#include "store/esquema.h"

#include <QComboBox>
#include <QMenu>
#include <QTabWidget>
#include <filesystem>

namespace orvalis {
namespace {

class Acoes : public TesteDasAbas {
protected:
    /// Two rows in each table; the lists show the second one first.
    void povoar() {
        // The trailing space of the account's text is part of the data and must come back
        // unchanged in the lists.
        inserirConta(banco(), {"Caixa", "Dinheiro ", reais("100")});
        // Day 5 is inserted first and gets code 1, day 1 gets code 2, and ordering by date gives
        // "2 1". The amounts follow the day: expenses of 50 and 10, income of 100 and 20, deposits
        // of 150 and 30. Just the deposits are concluded, so Caixa starts at 100 + 150 + 30 = 280.
        for (const int dia : {5, 1}) {
            const QDate data(2026, 3, dia);
            lancar(kPagar, {data, data, reais("10") * dia, "Luz", "Cemig", "Caixa"});
            lancar(kReceber, {data, data, reais("20") * dia, "Vendas", "Ana", "Caixa"});
            movimentar({data, kDeposito, reais("30") * dia, "Caixa", " - ", kConcluido});
        }
        iniciar();
    }

    void baixarDespesa() { acionar("poppagar", {"Recursos adicionais", "Efetuar Baixa"}); }
    int abaAtual() { return achar<QTabWidget>("xtab")->currentIndex(); }

    /// As another instance does when it restores a backup.
    void trocarArquivo() {
        // The new file has the same password, so the running program can open it once it takes the
        // place of the old one.
        criarBanco(caminho("outro"), ctx.conexao.senha());
        {
            // The inner block ends the life of this second connection before the file is renamed.
            // The file gets three expenses with codes 1 to 3 and nothing in the other tables, so a
            // reload from it is easy to recognise.
            Banco outro(caminho("outro"), ctx.conexao.senha());
            for (int i = 0; i < 3; ++i)
                inserirLancamento(outro, kPagar, {ctx.hoje(), ctx.hoje()});
        }
        std::filesystem::rename(caminho("outro").toStdString(), ctx.pastas.bancoLocal().toStdString());
    }
};

TEST_F(Acoes, WhatIsAddedShowsInItsList) {
    iniciar();
    irPara("Caixa e banco");
    clicar("cmdadicionarb");
    digitar("txtnome", "Cofre");
    digitar("txtvalor", "100");
    clicar("cmdinserir");
    EXPECT_EQ(coluna("lstcaixabanco", 0), QStringList{"Cofre"});

    // Called straight on the tabs while the accounts tab is showing, so the check of the current
    // tab proves that saving moved to the income tab.
    abas->adicionarreceber();
    digitar("txtdescricao", "Vendas");
    digitar("cbotipo", "Ana");
    digitar("txtvalor", "12,5");
    digitar("txtvencimento", "01042026");
    clicar("cmdinserir");
    EXPECT_EQ(abaAtual(), 1);
    // Cells 4 to 8 are compared. The account was never typed: the form took Cofre, the one account
    // there is.
    EXPECT_EQ(linha("lstreceber", 0).mid(4, 5), (QStringList{"Ana", "01/04/2026", "R$ 12,50", "Pendente", "Cofre"}));
}

TEST_F(Acoes, ADoubleClickEditsThatRow) {
    povoar();
    const QStringList casos[] = {{"Despesas", "lstpagar", "cmdinserir", "R$ 10,00 R$ 7,00"},
                                 {"Receitas", "lstreceber", "cmdinserir", "R$ 20,00 R$ 7,00"},
                                 {"Movimento Bancário", "lstmovimento", "cmdeditar", "R$ 30,00 R$ 7,00"}};
    for (const QStringList& caso : casos) {
        irPara(caso[0]);
        clicarNaLinha(caso[1], 1);
        // Row 1 holds code 1, the larger amount. Changing it to 7 leaves the untouched row first,
        // hence "R$ 10,00 R$ 7,00" for the expenses.
        QTest::mouseDClick(lista(caso[1])->viewport(), Qt::LeftButton, {}, centroDaLinha(caso[1], 1));
        digitar("txtvalor", "7");
        clicar(caso[2]);
        EXPECT_EQ(coluna(caso[1], caso[1] == "lstmovimento" ? 5 : 6).join(' '), caso[3]);
    }
    irPara("Caixa e banco");
    clicar("cmdalterarb");
    // The form opens with the current balance, 100 + 30 + 7 after the deposit of 150 was edited to
    // 7. Saving it untouched must leave the opening balance at 100.
    EXPECT_EQ(reais(texto("txtvalor")), reais("137"));
    clicar("cmdinserir");
    EXPECT_EQ(linha("lstcaixabanco", 0), (QStringList{"Caixa", "R$ 137,00", "Dinheiro ", "R$ 100,00"}));
}

TEST_F(Acoes, ARowThatIsGoneOpensNothingAndLeavesTheList) {
    povoar();
    const QStringList casos[] = {{"Despesas", "cmdalterard", "pagar", "lstpagar"},
                                 {"Receitas", "cmdrecibor", "receber", "lstreceber"},
                                 {"Movimento Bancário", "cmdalterarm", "bancario", "lstmovimento"},
                                 {"Caixa e banco", "cmdalterarb", "banco", "lstcaixabanco"}};
    for (const QStringList& caso : casos) {
        irPara(caso[0]);
        // Deletes behind the list's back, so the row is still on display and selected when the
        // button is pressed.
        banco().executar("DELETE FROM " + caso[2]);
        clicar(caso[1]);
        EXPECT_EQ(codigos(caso[3]), "");
        EXPECT_EQ(ctx.janelas().todas().size(), 1);
    }
}

TEST_F(Acoes, TheReceiptIsOfThePickedRowOrBlank) {
    iniciar();
    clicar("cmdrecibod");
    EXPECT_EQ(janela("frmrecibo")->windowTitle(), "Recibo de contas a pagar");
    // Restarting through povoar closes the blank receipt, so the fields read below belong to the
    // new one.
    povoar();
    irPara("Receitas");
    clicarNaLinha("lstreceber", 1);
    clicar("cmdrecibor");
    EXPECT_EQ(texto("txtrecibo") + ' ' + texto("txtvalor"), "Ana R$ 100,00");
}

TEST_F(Acoes, RemovingAsksAndDeletesOnlyThePickedRow) {
    povoar();
    const QStringList casos[] = {{"Despesas", "lstpagar", "cmdremoverd", "pagar", "selecionado"},
                                 {"Receitas", "lstreceber", "cmdremoverr", "receber", "selecionado"},
                                 {"Movimento Bancário", "lstmovimento", "cmdremoverm", "bancario", "selecionados"}};
    for (const QStringList& caso : casos) {
        irPara(caso[0]);
        clicarNaLinha(caso[1], 1);
        // The same row is tried twice: refusing must leave "2 1", and accepting must remove code
        // 1, which is the second row and not the one selected at the start.
        for (const bool sim : {false, true}) {
            dialogos.respostas = {sim};
            clicar(caso[2]);
            EXPECT_EQ(mensagem(),
                      (Mensagem{"Remover", "Tem certeza que deseja remover o item " + caso[4] + " do banco de dados?",
                                Icone::Pergunta, true}));
            EXPECT_EQ(codigos(caso[1]), sim ? u"2" : u"2 1");
        }
        EXPECT_EQ(sql("SELECT código FROM " + caso[3]), QStringList{"2"});
    }
    irPara("Caixa e banco");
    // Removing the deposit of 150 leaves 100 + 30.
    EXPECT_EQ(coluna("lstcaixabanco", 1), QStringList{"R$ 130,00"});
}

TEST_F(Acoes, AReloadDuringTheQuestionDoesNotChangeTheTarget) {
    povoar();
    // Runs while the question is open. The new entry of 2020 gets code 3 and moves to the top, so
    // the list becomes "3 2 1". The question was about code 2, and a delete by row position would
    // hit code 3 instead.
    dialogos.duranteAMensagem = [&](const Mensagem&) {
        lancar(kPagar, {.data = {2020, 1, 1}});
        emit ctx.avisos.registrosAlterados(Tabela::Pagar);
    };
    dialogos.respostas = {true};
    clicar("cmdremoverd");
    mensagem();
    EXPECT_EQ(codigos("lstpagar"), "3 1");
}

TEST_F(Acoes, AKeyOfAReplacedFileNeverHitsTheNewOne) {
    povoar();
    dialogos.duranteAMensagem = [&](const Mensagem& mostrada) {
        // The hook also runs for the error that follows, and the file must be swapped just once,
        // during the question.
        if (mostrada.pergunta)
            trocarArquivo();
    };
    dialogos.respostas = {true};
    clicar("cmdremoverd");
    mensagem();
    esperarErro("O arquivo do banco de dados foi substituído, repita a operação.");
    // The new file has a code 2 as well, so finding all three rows shows that the old key was not
    // used on it. The other two lists are empty because they were reloaded too.
    EXPECT_EQ(codigos("lstpagar"), "1 2 3");
    EXPECT_EQ(codigos("lstreceber"), "");
    EXPECT_EQ(codigos("lstmovimento"), "");
}

TEST_F(Acoes, ARefusedDeleteIsReportedAndTheRowStays) {
    povoar();
    // The trigger makes SQLite abort the DELETE, and the expected error names it.
    banco().executar("CREATE TRIGGER recusa BEFORE DELETE ON pagar BEGIN SELECT RAISE(ABORT, 'no'); END");
    dialogos.respostas = {true};
    acionar("poppagar", {"Remover despesa"});
    mensagem();
    esperarErro(recusadoAoGravar("o gatilho \"recusa\", que o programa não cria"));
    EXPECT_EQ(codigos("lstpagar"), "2 1");
}

TEST_F(Acoes, SettlingConcludesTheEntryAsOfToday) {
    povoar();
    clicarNaLinha("lstpagar", 1);
    // One refusal and one acceptance for the expense, then one acceptance for the income entry
    // further down.
    dialogos.respostas = {false, true, true};
    baixarDespesa();
    EXPECT_EQ(mensagem(),
              (Mensagem{"Efetuar baixa", "Deseja efetuar uma baixa para está despesa?", Icone::Pergunta, true}));
    EXPECT_EQ(sql("SELECT DISTINCT estatus FROM pagar"), QStringList{"Pendente"});
    baixarDespesa();
    mensagem();
    // Settling sets the status and moves the due date to today, 10 March, while the entry date
    // stays on the 5th.
    EXPECT_EQ(sql("SELECT estatus, data, vencimento FROM pagar ORDER BY código"),
              (QStringList{"Concluído|2026/03/05|2026/03/10", "Pendente|2026/03/01|2026/03/01"}));
    EXPECT_THAT(texto("lblpagarest"), Contem("Total pago: R$ 50,00"));

    irPara("Receitas");
    acionar("popreceber", {"Recursos Adicionais", "Efetuar Baixa"});
    EXPECT_EQ(mensagem().texto, "Deseja efetuar uma baixa para está receita?");
    irPara("Caixa e banco");
    // From 280, the settled expense takes 50 and the first income row, code 2, adds 20.
    EXPECT_EQ(coluna("lstcaixabanco", 1), QStringList{"R$ 250,00"});
}

TEST_F(Acoes, SettlingARowThatIsGoneIsReportedAndTheListReloads) {
    povoar();
    // Code 2 is the first row, which is the one selected after loading.
    remover(Tabela::Pagar, 2);
    dialogos.respostas = {true};
    baixarDespesa();
    mensagem();
    esperarErro(kRegistroSumiu);
    EXPECT_EQ(codigos("lstpagar"), "1");
}

TEST_F(Acoes, OnEmptyListsNothingIsAskedOrOpened) {
    iniciar();
    baixarDespesa();
    for (int aba = 0; aba < 4; ++aba) {
        abas->ativarAba(aba);
        // Indexing the literal picks the last letter of the button's name, so tab 0 gives
        // cmdalterard and tab 3 cmdalterarb.
        clicar(QString("cmdalterar") + "drmb"[aba]);
        clicar(QString("cmdremover") + "drmb"[aba]);
    }
    EXPECT_EQ(ctx.janelas().todas().size(), 1);
}

TEST_F(Acoes, ASaveShowsItsTabOnlyWhileTheRecordsAreOnDisplay) {
    povoar();
    lancar(kReceber, {.parte = "Bia"});
    ctx.config.ligar(chaves::ExibirPrincipal, false);
    // With the setting off, the saved signal neither changes the tab nor reloads the list, so
    // Bia's entry stays out of it.
    emit ctx.avisos.registroGravado(Tabela::Receber);
    EXPECT_EQ(abaAtual(), 0);
    EXPECT_EQ(codigos("lstreceber"), "2 1");

    ctx.config.ligar(chaves::ExibirPrincipal, true);
    emit ctx.avisos.registroGravado(Tabela::Receber);
    EXPECT_EQ(abaAtual(), 1);
    EXPECT_EQ(codigos("lstreceber"), "2 1 3");
    // Index 0 is the item for all clients and findText gives -1 when nothing matches, so a result
    // above 0 means that the name was added.
    EXPECT_GT(achar<QComboBox>("cbocliente")->findText("Bia"), 0);
}

TEST_F(Acoes, ARightClickPicksTheRowAndOpensThePopupOfItsList) {
    povoar();
    irPara("Receitas");
    // Through the window, which is what makes a context menu event of the press.
    QWidget* linhas = lista("lstreceber")->viewport();
    QWindow* janela = linhas->window()->windowHandle();
    const QPoint onde = linhas->mapTo(linhas->window(), centroDaLinha("lstreceber", 1));
    QTest::mousePress(janela, Qt::RightButton, {}, onde);
    EXPECT_EQ(lista("lstreceber")->linhaSelecionada(), 1);
    // The press selects the row and the popup waits for the release.
    EXPECT_FALSE(achar("popreceber")->isVisible());
    QTest::mouseRelease(janela, Qt::RightButton, {}, onde);
    EXPECT_TRUE(achar("popreceber")->isVisible());
    achar("popreceber")->close();
    // This lands below the last row. The selection must stay where it was and the popup must still
    // open.
    QTest::mouseClick(janela, Qt::RightButton, {}, onde + QPoint(0, 100));
    EXPECT_EQ(lista("lstreceber")->linhaSelecionada(), 1);
    EXPECT_TRUE(achar("popreceber")->isVisible());
    achar("popreceber")->close();

    acionar("popreceber", {"Personalizar", "Visualizar dados", "Somente deste mês"});
    EXPECT_EQ(texto("cbofiltror"), "Apenas deste mês");
    EXPECT_EQ(ctx.config.ler(chaves::FiltroR), "Apenas deste mês");
    // Seven days back from 10 March is the 3rd, which keeps code 1 of the 5th and drops code 2 of
    // the 1st.
    acionar("poppagar", {"Visualizar dados", "Ultimos 7 dias"});
    EXPECT_EQ(codigos("lstpagar"), "1");
}

} // namespace
} // namespace orvalis
