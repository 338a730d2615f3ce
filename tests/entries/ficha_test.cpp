/*
 * Exercises the windows that add and edit a single entry, through keys, clicks, pastes, drags and
 * notices from other windows. The Adicao tests open an empty form and follow it to a stored row or
 * a refusal; the Edicao tests start from one stored entry with unusual texts and check that saving
 * alters nothing by accident. Results are compared as whole rows from gravados, as box texts, and
 * as the news the main window would receive.
 */
#include "controls/campos.h"
#include "livro.h"
#include "support/arrasto.h"

#include <QClipboard>
#include <QWindow>

namespace orvalis {
namespace {

class Adicao : public TesteDeLancamentos {
protected:
    // Supplies the amount and the due date, the two required boxes that start out empty. The other
    // required ones are prefilled when the window opens, so a save can follow at once.
    void preencher() {
        digitar("txtvalor", "10");
        digitar("txtvencimento", "01042026");
    }
};

TEST_F(Adicao, AWholeEntryIsTypedWithoutTheMouse) {
    abrirAdicao(ctx, kPagar);
    EXPECT_EQ(texto("frmadicionar"), "Adicionar Contas a pagar - Despesa");
    teclar(Qt::Key_Down);
    // The x matches no account and leaves Caixa chosen. After that Enter moves from box to box,
    // "l" picks Luz and "pap" picks Papelaria Sul, and the date needs no slashes.
    teclar("x\n  NF 12 \n05032027\nl\npap\n");
    teclar(Qt::Key_Down);
    teclar("\n1234,5\n1/4/2027\nurgente\n");
    teclar(Qt::Key_Down);
    fotografar("frmadicionar");
    teclar(Qt::Key_I, Qt::AltModifier);

    // The blanks before NF 12 are gone, and both the document and the note end in one space. Enter
    // in the notes moved on but also left its line break there.
    EXPECT_EQ(gravados(kPagar),
              QStringList{"Concluído|Caixa|Papelaria Sul|2027/03/05|Luz|NF 12 |urgente\n |1.234,50|2027/04/01|$"});
    EXPECT_FALSE(aberta("frmadicionar"));
    EXPECT_EQ(noticias, QStringList{"gravado pagar"});
}

TEST_F(Adicao, EnterEndsAtTheTickBoxAndTabSkipsTheButtons) {
    abrirAdicao(ctx, kPagar);
    // Eleven presses give twelve names. The tick box comes twice because Enter goes no further
    // from there.
    EXPECT_EQ(percorrer("\n", 11),
              (QStringList{"cboorigem", "txtdocumento", "txtdata", "txtdescricao", "cbotipo", "cbomoeda", "txtvalor",
                           "txtvencimento", "txtinfo", "cboestatus", "chkcontinuar", "chkcontinuar"}));
    teclar("\t");
    EXPECT_EQ(foco(), "cboorigem");
    // The form is made ready to save, so a shortcut that fired by mistake below would leave a row
    // behind.
    preencher();
    focar("txtdocumento");
    // Alt has to be held alone: Shift or Ctrl added to it, or Ctrl in its place, must not trigger
    // the insert.
    for (const auto modificadores : {Qt::AltModifier | Qt::ShiftModifier, Qt::ControlModifier | Qt::AltModifier,
                                     Qt::KeyboardModifiers(Qt::ControlModifier)})
        teclar(Qt::Key_I, modificadores);
    EXPECT_THAT(gravados(kPagar), testing::IsEmpty());
    teclar(Qt::Key_C, Qt::AltModifier);
    EXPECT_FALSE(aberta("frmadicionar"));
    EXPECT_THAT(noticias, testing::IsEmpty());
}

TEST_F(Adicao, ReceivableKeepsFreeTextAndReloadsTheListWhateverTheSetting) {
    ctx.config.ligar(chaves::ExibirPrincipal, false);
    // Without accounts the origin box has nothing to offer, and the row is stored with "-" as its
    // origin.
    banco().executar("DELETE FROM banco");
    abrirAdicao(ctx, kReceber);
    EXPECT_EQ((QStringList{texto("cbotipo"), texto("txtdescricao"), texto("cmdinserir")}),
              (QStringList{"Ana", "Serviços", "&Inserir receita"}));
    // A name outside the register is stored exactly as typed, outer blanks included. The
    // apostrophe would break a statement that pasted the text into its SQL.
    digitar("cbotipo", " d'Ávila ");
    preencher();
    clicar("cmdinserir");
    EXPECT_EQ(gravados(kReceber), QStringList{"Pendente|-| d'Ávila |2026/03/10|Serviços| | |10,00|2026/04/01|R$"});
    EXPECT_EQ(noticias.count("alterados receber"), 1);
}

TEST_F(Adicao, BlankFieldsAreListedAndUnreadableOnesRefused) {
    abrirAdicao(ctx, kPagar);
    // These boxes open with a value, so they are blanked by hand. A single space counts as blank,
    // and the amount and due date are empty already, which makes five names in the message.
    for (const char* campo : {"txtdescricao", "cbotipo", "txtdata"})
        digitar(QString::fromUtf8(campo), " ");
    clicar("cmdinserir");
    EXPECT_EQ(mensagem(), aviso("Os seguintes dados estão em branco: \r\n\r\nDescrição\r\nForcenedor/cliente\r\n"
                                "Valor\r\nData\r\nVencimento"));

    abrirAdicao(ctx, kPagar);
    const char* const casos[][3] = {{"txtvalor", "quinze", "um valor válido"},
                                    {"txtvalor", "99999999999999999999", "um valor válido"},
                                    {"txtdata", "31/02/2026", "uma data válida"},
                                    {"txtvencimento", "01/04/26", "uma data válida"}};
    for (const auto& [campo, colado, invalido] : casos) {
        digitar("txtdata", "10032026");
        preencher();
        // Set directly, because typing goes through the box's own filter. The check at save time
        // has to catch what gets in another way, such as an amount too large to hold or a year of
        // two digits.
        achar<QLineEdit>(QString::fromUtf8(campo))->setText(QString::fromUtf8(colado));
        clicar("cmdinserir");
        esperarErroAoCadastrar('"' + QString::fromUtf8(colado) + "\" não é " + QString::fromUtf8(invalido) + '.');
        EXPECT_EQ(texto(QString::fromUtf8(campo)), QString::fromUtf8(colado));
    }
    EXPECT_THAT(gravados(kPagar), testing::IsEmpty());
}

TEST_F(Adicao, AnAmountWithAPointTypedTheEnglishWayIsRefusedNotReadAHundredfold) {
    // A point is accepted only as a thousands separator, with three digits after it: "1.050" is
    // 1.050,00, but "10.50" has two digits after the point and is refused rather than read as
    // 1050. A null gravado marks a refusal.
    const struct {
        const char* digitado;
        const char* gravado;
    } casos[] = {{"10.50", nullptr},    {"0.99", nullptr},     {"3.14159", nullptr},
                 {"1.234.56", nullptr}, {"1.050", "1.050,00"}, {"1.234.567,89", "1.234.567,89"}};
    QStringList esperados;
    for (const auto& caso : casos) {
        // A successful save closes the window, so it is opened again for each case. Refused cases
        // are cancelled at the end of the pass.
        abrirAdicao(ctx, kPagar);
        preencher();
        digitar("txtvalor", QString::fromUtf8(caso.digitado));
        clicar("cmdinserir");
        if (caso.gravado) {
            esperados << QString::fromUtf8(caso.gravado);
            continue;
        }
        EXPECT_EQ(mensagem(),
                  (Mensagem{"Erro",
                            QString::fromUtf8(kErroAoCadastrar.texto) +
                                QString("\"%1\" não é um valor válido.").arg(QString::fromUtf8(caso.digitado)),
                            Icone::Aviso}));
        EXPECT_EQ(texto("txtvalor"), QString::fromUtf8(caso.digitado));
        clicar("cmdcancelar");
    }
    EXPECT_EQ(sql("SELECT Valor FROM pagar ORDER BY código"), esperados);
}

TEST_F(Adicao, APasteIntoAnEntryOrASeriesBringsInOnlyWhatTheKeysWould) {
    // Selects the whole text before pasting, so an accepted paste replaces the old value instead
    // of joining it.
    const auto colar = [this](const QString& campo, const QString& texto) {
        QGuiApplication::clipboard()->setText(texto);
        focar(campo);
        teclar(Qt::Key_A, Qt::ControlModifier);
        teclar(Qt::Key_V, Qt::ControlModifier);
    };
    abrirAdicao(ctx, kPagar);
    preencher();
    // The sign makes the box refuse the paste as a whole: the amount stays 10 and does not become
    // 5. The date with points is accepted and stored as 2026/04/02.
    colar("txtvalor", "-5");
    colar("txtvencimento", "02.04.2026");
    clicar("cmdinserir");
    abrirParcelas(ctx, kPagar);
    digitar("txtdata", "31012026");
    digitar("txtnparcelas", "2");
    digitar("txtvalor", "7");
    colar("txtvalor", "-5");
    colar("txtdata", "-31/01/2026");
    teclar(Qt::Key_I, Qt::AltModifier);
    // The first row comes from the single entry and the other two from the series, whose 7 also
    // survived the pasted -5.
    EXPECT_EQ(sql("SELECT Valor, data, vencimento FROM pagar ORDER BY código"),
              (QStringList{"10,00|2026/03/10|2026/04/02", "7,00|2026/01/31|2026/02/28", "7,00|2026/01/31|2026/03/28"}));
}

TEST_F(Adicao, ContinuingClearsHalfTheFormAndReloadsEachSideOnceOnClosing) {
    abrirAdicao(ctx, kPagar);
    // Ticked once; the tick must last through the loop, where the window is asked for again and
    // changes side.
    marcar("chkcontinuar");
    for (const Lado& lado : {kPagar, kPagar, kReceber}) {
        abrirAdicao(ctx, lado);
        digitar("txtdocumento", "7");
        digitar("txtinfo", "nota");
        preencher();
        teclar(Qt::Key_I, Qt::AltModifier);
        EXPECT_EQ(mensagem(),
                  (Mensagem{"Cadastrada", lado.escolher("Despesa", "Receita") + QString(" cadastrada com sucesso!"),
                            Icone::Informacao}));
        // The party is cleared along with the typed boxes, while the centre stays. Asking for the
        // window again fills the party in, or the next save would be refused as blank.
        for (const char* campo : {"txtvencimento", "txtinfo", "txtvalor", "txtdocumento", "cbotipo"})
            EXPECT_EQ(texto(QString::fromUtf8(campo)), "") << campo;
        EXPECT_EQ(texto("txtdescricao"), lado.escolher("Aluguel", "Serviços"));
    }
    EXPECT_TRUE(achar("PIC1")->isHidden() && achar("PIC2")->isVisible());
    // News is held back while the window stays open. Closing it then reports each side once,
    // although the payable side had two saves.
    EXPECT_THAT(noticias, testing::IsEmpty());
    clicar("cmdcancelar");
    EXPECT_EQ(noticias, (QStringList{"alterados pagar", "alterados receber"}));
    EXPECT_EQ(gravados(kPagar).size(), 2);
}

TEST_F(Adicao, NewNamesReachOnlyTheWindowsOfTheirSide) {
    abrirAdicao(ctx, kPagar);
    abrirEdicao(ctx, kReceber, lancar(kReceber, {.parte = "Zeca"}));
    abrirParcelas(ctx, kPagar);
    escolher("frmmultiplos/cbotipo", "Padaria Norte");
    // Gives the same box in three windows, in the order add (payable), edit (receivable),
    // instalments (payable).
    const auto mostrados = [this](const QString& caixa) {
        return QStringList{texto("frmadicionar/" + caixa), texto("frmeditar/" + caixa), texto("frmmultiplos/" + caixa)};
    };

    inserirContato(banco(), kPagar, {.nome = "Gráfica"});
    // The flag is true for a name just inserted and false for one already there. Either way the
    // payable add window takes the name, while the instalments window keeps its own choice and
    // only gains the new name in its list.
    emit ctx.avisos.contatoGravado(kPagar, "Gráfica", true);
    EXPECT_EQ(mostrados("cbotipo"), (QStringList{"Gráfica", "Zeca", "Padaria Norte"}));
    emit ctx.avisos.contatoGravado(kPagar, "Papelaria Sul", false);
    EXPECT_EQ(mostrados("cbotipo"), (QStringList{"Papelaria Sul", "Zeca", "Padaria Norte"}));
    EXPECT_EQ(achar<CaixaDeLista>("frmmultiplos/cbotipo")->itens().value(1), "Gráfica");
    emit ctx.avisos.contatoGravado(kReceber, "Ana", false);
    EXPECT_EQ(mostrados("cbotipo"), (QStringList{"Papelaria Sul", "Ana", "Padaria Norte"}));

    inserirConta(banco(), {"Cofre"});
    // Accounts belong to neither side, so the receivable window follows as well. Here a notice
    // with false changes no selection: Cofre stays after Caixa is announced.
    emit ctx.avisos.contaGravada("Cofre", true);
    emit ctx.avisos.contaGravada("Caixa", false);
    EXPECT_EQ(mostrados("cboorigem"), (QStringList{"Cofre", "Cofre", "Banco Azul"}));
    EXPECT_EQ(achar<CaixaDeLista>("frmeditar/cboorigem")->itens().size(), 3);
}

TEST_F(Adicao, NamesMadeThroughThePlusButtonsComeBackIntoTheirBoxes) {
    abrirAdicao(ctx, kPagar);
    clicar("cmdbancoinc");
    // The line break acts as Enter and moves to the next box, which takes the 100.
    digitar("frmbanco/txtnome", "Cofre\n100");
    teclar(Qt::Key_I, Qt::AltModifier);
    EXPECT_EQ(texto("frmadicionar/cboorigem"), "Cofre");
    clicar("cmdforncliinc");
    digitar("frmcadforn/txtnome", " Gráfica ");
    clicar("frmcadforn/cmdok");
    EXPECT_EQ(texto("frmadicionar/cbotipo"), "Gráfica");
}

TEST_F(Adicao, LeavesTheTopWhileItsRegisterIsInUse) {
    abrirAdicao(ctx, kReceber);
    // Fetched once and read again after both focus changes, so the window's flags must change
    // without the native window being replaced.
    const QWindow* nativa = janela("frmadicionar")->windowHandle();
    clicar("cmddescinc");
    EXPECT_TRUE(aberta("frmcentrolucro") && aberta("frmadicionar"));
    EXPECT_FALSE(nativa->flags().testFlag(Qt::WindowStaysOnTopHint));
    focar("txtvalor");
    EXPECT_TRUE(nativa->flags().testFlag(Qt::WindowStaysOnTopHint));
}

class Edicao : public TesteDeLancamentos {
protected:
    // Made after the base constructor has filled the registers, and deliberately at odds with
    // them: the centre and the account are not registered and the party differs in case. A form
    // that swapped such texts for list items would change the row on saving.
    const qint64 codigo = lancar(kPagar, {{2025, 12, 21},
                                          {2026, 1, 5},
                                          reais("1.234,50"),
                                          "Centro extinto",
                                          "padaria norte",
                                          "Conta fechada",
                                          kConcluido,
                                          "NF 9 ",
                                          "duas\nlinhas ",
                                          "€"});
};

TEST_F(Edicao, SavingUnchangedWritesTheSameTexts) {
    const QStringList antes = gravados(kPagar);
    ASSERT_TRUE(abrirEdicao(ctx, kPagar, codigo));
    fotografar("frmeditar");
    EXPECT_EQ(texto("txtdata"), "21/12/2025");
    // Ten Tabs lead round the form and back to the first box.
    EXPECT_EQ(percorrer("\t", 10).last(), "cboorigem");
    // The insert shortcut of the add window does nothing here; saving an edit takes Alt+E.
    teclar(Qt::Key_I, Qt::AltModifier);
    EXPECT_THAT(noticias, testing::IsEmpty());
    teclar(Qt::Key_E, Qt::AltModifier);
    EXPECT_EQ(gravados(kPagar), antes);
    EXPECT_EQ(noticias, QStringList{"gravado pagar"});
    EXPECT_FALSE(aberta("frmeditar"));
}

TEST_F(Edicao, ANoteDraggedOntoAnAmountOrADateStaysInTheNotes) {
    const QStringList antes = gravados(kPagar);
    const QString nota = "duas\nlinhas ";
    abrirAdicao(ctx, kPagar);
    achar<QPlainTextEdit>("frmadicionar/txtinfo")->setPlainText(nota);
    abrirEdicao(ctx, kPagar, codigo);
    for (const char* janela : {"frmadicionar", "frmeditar"}) {
        const QString de = QString::fromUtf8(janela) + '/';
        auto* notas = achar<QPlainTextEdit>(de + "txtinfo");
        for (const char* nome : {"txtvalor", "txtvencimento", "txtdata"}) {
            QWidget* caixa = achar(de + QString::fromUtf8(nome));
            const QString seu = texto(de + QString::fromUtf8(nome));
            // find returns a cursor with the word selected, and that selection is what gets
            // dragged.
            notas->setTextCursor(notas->document()->find("linhas"));
            // The boxes must refuse the drop. Had one reported a move, the notes would delete the
            // dragged word as their part of the move.
            EXPECT_EQ(arrastar(notas, caixa), Qt::IgnoreAction) << janela << ' ' << nome;
            EXPECT_EQ(texto(de + QString::fromUtf8(nome)), seu);
            EXPECT_EQ(notas->toPlainText(), nota) << janela << ' ' << nome;
        }
    }
    teclar(Qt::Key_E, Qt::AltModifier);
    EXPECT_EQ(gravados(kPagar), antes);
}

TEST_F(Edicao, SavesTheRowItWasLastFilledWith) {
    const QStringList antes = gravados(kPagar);
    const qint64 receita = lancar(kReceber, {.descricao = "Vendas", .parte = "Ana", .origem = "Caixa"});
    abrirEdicao(ctx, kPagar, codigo);
    // The same window is filled again, now with the receivable row, and that row is the one a save
    // must reach. Neither the failed request for code 99 nor the receipt for the payable entry may
    // redirect it.
    abrirEdicao(ctx, kReceber, receita);
    EXPECT_FALSE(abrirEdicao(ctx, kPagar, 99));
    abrirRecibo(ctx, kPagar, codigo);
    focar("cboorigem");
    // Clears the account, which is then stored as "-".
    teclar(Qt::Key_Delete);
    digitar("frmeditar/txtvalor", "7");
    teclar(Qt::Key_E, Qt::AltModifier);
    EXPECT_EQ(gravados(kReceber), QStringList{"Pendente|-|Ana|2026/03/10|Vendas| | |7,00|2026/03/10|R$"});
    EXPECT_EQ(gravados(kPagar), antes);
}

TEST_F(Edicao, ARowRemovedMeanwhileIsReportedAndTheWindowStays) {
    abrirEdicao(ctx, kPagar, codigo);
    // Deletes the row behind the open window, so the save finds nothing to update. It must report
    // that and not pass for a success.
    remover(Tabela::Pagar, codigo);
    clicar("cmdinserir");
    esperarErroAoCadastrar(kRegistroSumiu);
    EXPECT_TRUE(aberta("frmeditar"));
    EXPECT_THAT(noticias, testing::IsEmpty());
    // Once the database is exchanged, the code held by the window no longer refers to anything, so
    // the window closes.
    emit ctx.avisos.bancoTrocado();
    EXPECT_FALSE(aberta("frmeditar"));
}

} // namespace
} // namespace orvalis
