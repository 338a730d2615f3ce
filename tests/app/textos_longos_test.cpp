/*
 * Fills the book with texts far wider than their boxes and checks that editors, set-up windows and
 * a rename dialog show them from the first letter. The fixture stores one account, cost centre,
 * contact, entry, movement and appointment with such texts before the program starts. The tests
 * then open window after window and pass the names of their boxes to one shared check, which
 * answers with an empty text when a box is right and with a description when it is not.
 */
#include "agenda/agenda.h"
#include "bank/bank.h"
#include "contacts/contacts.h"
#include "controls/campos.h"
#include "entries/entries.h"
#include "frame/dialogos.h"
#include "reports/reports.h"
#include "shell/programa.h"
#include "statistics/statistics.h"
#include "store/centros.h"
#include "store/compromissos.h"
#include "store/contas.h"
#include "store/contatos.h"

#include <QInputDialog>
#include <QScrollBar>
#include <QTimer>

namespace orvalis {
namespace {

// Adds whole pieces of 32 characters until there are at least 240. The 25 letters of the account's
// name, for example, take seven pieces and end at 249. The same beginning gives the same text, so
// a constant can serve both as stored value and as expected one.
QString longo(const QString& comeco) {
    QString texto = comeco;
    while (texto.size() < 240)
        texto += " e mais um pedaço do mesmo texto";
    return texto;
}

const QString kConta = longo("Conta corrente da empresa");
const QString kCentro = longo("Manutenção preventiva");
const QString kFornecedor = longo("Companhia Energética");
// Three long lines, so that the notes can be scrolled away from their top.
const QString kNotas = longo("Pagar na agência") + '\n' + longo("Segunda linha") + '\n' + longo("Terceira linha");

/// A box shows its text from the first letter when its caret, which its view follows, is there; a box of several
/// lines, when its view is at the top.
QString mostradoDoComeco(QWidget* caixa) {
    // An editable choice box keeps its text and caret in an inner line edit, which is judged in
    // its place. One that isn't editable falls through to the last line and counts as a failure.
    if (auto* escolha = qobject_cast<QComboBox*>(caixa); escolha && escolha->isEditable())
        caixa = escolha->lineEdit();
    if (auto* linha = qobject_cast<QLineEdit*>(caixa))
        return linha->cursorPosition() == 0 ? QString() : caixa->objectName() + " at " + linha->text().left(20);
    // Only the scroll position counts here, since the caret of the notes may rightly be at their
    // end.
    if (auto* notas = qobject_cast<QPlainTextEdit*>(caixa))
        return notas->verticalScrollBar()->value() == 0 ? QString() : notas->objectName() + " scrolled";
    return caixa->objectName() + " of no known kind";
}

class TextosLongos : public Programa {
public:
    // The entry names the account, centre and contact, which are therefore stored before it. The
    // program starts last, when the whole book is in place.
    void SetUp() override {
        inserirConta(banco(), {kConta, longo("Agência central"), reais("100")});
        inserirCentro(banco(), kPagar, kCentro);
        inserirContato(banco(), kPagar, {.nome = kFornecedor, .cidade = longo("Belo Horizonte"), .tipo = "j"});
        lancar(kPagar, {.valor = reais("9"),
                        .descricao = kCentro,
                        .parte = kFornecedor,
                        .origem = kConta,
                        .documento = longo("Nota fiscal"),
                        .informacoes = kNotas});
        movimentar({.valor = reais("5"), .origem = kConta, .informacoes = longo("Depósito do caixa")});
        inserirCompromisso(banco(), {.data = "2026/03/11",
                                     .hora = "09:30",
                                     .Titulo = longo("Reunião"),
                                     .local = longo("Sala"),
                                     .descricao = kNotas});
        comecar();
    }

    void esperarDoComeco(const QString& janela, const QStringList& caixas) {
        // Pending events are handled first, so that the boxes are judged as the user would find
        // them.
        processar();
        for (const QString& caixa : caixas)
            EXPECT_EQ(mostradoDoComeco(achar(janela + '/' + caixa)), "") << janela.toStdString();
        fotografar(janela, janela + "-longos");
    }
};

TEST_F(TextosLongos, OpenAtTheirFirstLetterInTheEditors) {
    clicar("cmdalterard");
    esperarDoComeco("frmeditar", {"txtdocumento", "txtdescricao", "cbotipo", "txtinfo"});
    // The caret stays after the notes, where Enter leaves its line break on its way through.
    EXPECT_TRUE(achar<QPlainTextEdit>("frmeditar/txtinfo")->textCursor().atEnd());

    ASSERT_TRUE(abrirEdicaoDeMovimento(ctx, 1));
    esperarDoComeco("frmeditarbancario", {"txtinfo"});

    ASSERT_TRUE(abrirEdicaoDeConta(ctx, kConta, reais("100")));
    esperarDoComeco("frmeditarbanco", {"txtnome", "txtinfo"});

    abrirContatos(ctx, kPagar);
    // The toolbar's command edits the selected row, so the selection has to come first.
    achar<Lista>("lstcontato")->selecionar(0);
    acionar("tbrbarra", {"Editar"});
    esperarDoComeco("frmcadforn", {"txtnome", "txtcidade"});

    abrirCompromissos(ctx);
    achar<Lista>("lstcompromisso")->selecionar(0);
    acionar("frmcompromisso/tbrbarra", {"&Editar compromisso"});
    esperarDoComeco("frmcadcompromisso", {"txttitulo", "txtlocal", "txtdescricao"});
}

TEST_F(TextosLongos, OpenAtTheirFirstLetterInTheSetUps) {
    abrirConfRelatorio(ctx, Tabela::Bancario);
    // The filter is ticked before its box is used. Choosing the long name puts it in the box,
    // which must then show its beginning again.
    marcar("frmconfrelatorio/chkorigemb");
    escolher("frmconfrelatorio/cboorigemb", kConta);
    esperarDoComeco("frmconfrelatorio", {"cboorigemb"});
    abrirConfGrafico(ctx, Tabela::Bancario);
    marcar("frmconfgrafico/chkorigemb");
    escolher("frmconfgrafico/cboorigemb", kConta);
    esperarDoComeco("frmconfgrafico", {"cboorigemb"});
    abrirGraficoDespesasReceitas(ctx);
    marcar("chkcontadr");
    escolher("cbocontadr", kConta);
    esperarDoComeco("frmconfgrafico", {"cbocontadr"});
}

TEST_F(TextosLongos, OpenAtTheirFirstLetterInTheCentreToRename) {
    // These are the dialogs that really appear on the screen, so the test has to answer them
    // itself.
    const std::unique_ptr<Dialogos> daTela = dialogosDaTela(ctx.janelas());
    // This value stays, and fails the last check, if the dialog never comes up.
    QString mostrado = "no dialog";
    // pedirTexto doesn't return while its dialog is open, so the inspection is queued beforehand
    // and runs in the dialog's own event loop.
    QTimer::singleShot(0, [&] {
        auto* dialogo = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialogo);
        auto* caixa = dialogo->findChild<QLineEdit*>();
        // A box holding another text is reported with that text, so a wrong initial value fails as
        // well.
        mostrado = caixa->text() == kCentro ? mostradoDoComeco(caixa) : caixa->text();
        fotografar(*dialogo, "editar-centro-longo");
        // Closing the dialog lets pedirTexto return.
        dialogo->reject();
    });
    daTela->pedirTexto(janela("frmprincipal"), "Editar centro de custo", "Digite o novo nome:", kCentro);
    EXPECT_EQ(mostrado, "");
}

} // namespace
} // namespace orvalis
