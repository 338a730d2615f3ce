#include "platform/arquivo.h"
#include "support/teste.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace orvalis {
namespace {

/// The real file dialogs, answered as a person would: the name typed into its field, then Enter.
class DialogoDeArquivo : public Teste {
protected:
    /// What the dialog gives for `nome` typed in `pasta` and its button clicked, or Enter pressed. A message that it
    /// raises is answered No, and then the dialog is cancelled; so is a dialog whose button is disabled.
    QString digitar(bool salvar, const QString& nome, bool confirmar = true, bool comEnter = false) {
        const std::unique_ptr<Dialogos> tela = dialogosDaTela(ctx.janelas());
        bool digitado = false;
        desabilitado = false;
        QTimer vigia;
        vigia.callOnTimeout([&] {
            QWidget* aberto = QApplication::activeModalWidget();
            if (auto* caixa = qobject_cast<QMessageBox*>(aberto)) {
                avisos << caixa->text();
                caixa->done(QMessageBox::No);
            } else if (auto* dialogo = qobject_cast<QFileDialog*>(aberto); dialogo && digitado) {
                dialogo->reject();
            } else if (dialogo) {
                digitado = true;
                auto* campo = dialogo->findChild<QLineEdit*>("fileNameEdit");
                campo->setFocus();
                QTest::keyClicks(campo, nome);
                auto* botoes = dialogo->findChild<QDialogButtonBox*>("buttonBox");
                QAbstractButton* ok = botoes->button(salvar ? QDialogButtonBox::Save : QDialogButtonBox::Open);
                // Apart, so that this watch can answer a message that it raises.
                QTimer::singleShot(0, ok, [this, ok, campo, comEnter] {
                    if (comEnter) {
                        QTest::keyClick(campo, Qt::Key_Return);
                    } else {
                        desabilitado = !ok->isEnabled();
                        QTest::mouseClick(ok, Qt::LeftButton);
                    }
                });
            }
        });
        vigia.start(10);
        const PedidoDeArquivo pedido{"Backup", "Arquivo de banco de dados(*.orvbd)|*.orvbd", confirmar, pasta.path()};
        return salvar ? tela->arquivoParaSalvar(nullptr, pedido) : tela->arquivoParaAbrir(nullptr, pedido);
    }

    QTemporaryDir pasta;
    QStringList avisos;
    /// The button was disabled when it was to be clicked.
    bool desabilitado = false;
};

TEST_F(DialogoDeArquivo, ANameWithQuotesIsTheNameOfOneFileAsTyped) {
    const QString aspas = "com 'aspas' e \"duplas\".orvbd";
    EXPECT_EQ(digitar(true, aspas), pasta.filePath(aspas));
    EXPECT_EQ(digitar(true, "simples.orvbd"), pasta.filePath("simples.orvbd"));
    EXPECT_THAT(avisos, testing::IsEmpty());

    // A file that is not there cannot be opened, as with any name. Enter tells it in Qt's own words; the button is
    // disabled or tells the same, as Qt's model of the folder has caught up or not.
    const QString naoEncontrado =
        aspas + "\nArquivo não encontrado.\nVerifique se foi indicado um nome correto para o arquivo.";
    EXPECT_EQ(digitar(false, aspas), "");
    EXPECT_EQ(avisos, desabilitado ? QStringList{} : QStringList{naoEncontrado});
    avisos.clear();
    EXPECT_EQ(digitar(false, aspas, true, true), "");
    EXPECT_EQ(avisos, QStringList{naoEncontrado});
    avisos.clear();

    gravarArquivo(pasta.filePath(aspas), QByteArray("a backup"));
    EXPECT_EQ(digitar(false, aspas), pasta.filePath(aspas));
    EXPECT_EQ(digitar(false, aspas, true, true), pasta.filePath(aspas));
    EXPECT_THAT(avisos, testing::IsEmpty());
    // Over a file of that name, the question comes first where the dialog asks it.
    EXPECT_EQ(digitar(true, aspas), "");
    EXPECT_THAT(avisos, testing::ElementsAre(Contem(aspas)));
    avisos.clear();
    EXPECT_EQ(digitar(true, aspas, false), pasta.filePath(aspas));
    EXPECT_THAT(avisos, testing::IsEmpty());
}

} // namespace
} // namespace orvalis
