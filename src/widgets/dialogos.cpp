/*
 * Shows the program's messages, questions and file, text and printer choices as modal Qt dialogs.
 * Each one takes its owner from sobre and is run by executar, which marks the windows as busy and
 * hides the progress display first. Giving up comes back as an ordinary value: false, an empty
 * string or the index of the last button.
 */
#include "widgets/dialogos.h"

#include "widgets/janelas.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>

namespace orvalis {
namespace {

QMessageBox::Icon figura(Icone icone) {
    // Indexed by the value of `icone`, so the order here must follow that of the enum.
    constexpr QMessageBox::Icon kFiguras[] = {QMessageBox::Information, QMessageBox::Warning, QMessageBox::Critical,
                                              QMessageBox::Question};
    return kFiguras[static_cast<int>(icone)];
}

// Turns label and pattern pairs split by '|' into Qt's form: "Texto (*.txt;*.csv)|*.txt;*.csv"
// gives "Texto (*.txt *.csv)". The label's own parenthesis is cut so the patterns do not show
// twice. A last part without a pair is ignored, and an empty filter gives an empty list.
QStringList filtrosDoQt(const QString& filtro) {
    const QStringList partes = filtro.split('|');
    QStringList filtros;
    for (qsizetype i = 0; i + 1 < partes.size(); i += 2)
        filtros << partes[i].section('(', 0, 0).trimmed() + " (" + QString(partes[i + 1]).replace(';', ' ') + ')';
    return filtros;
}

class DialogosDaTela : public Dialogos {
public:
    explicit DialogosDaTela(Janelas& janelas) : janelas_(janelas) {}

    bool mostrar(QWidget* dono, const Mensagem& mensagem) override {
        QMessageBox caixa(figura(mensagem.icone), mensagem.titulo, mensagem.texto,
                          mensagem.pergunta ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, sobre(dono));
        // Otherwise Qt guesses the format, and a name or error text that looks like markup would
        // be rendered instead of shown as it is.
        caixa.setTextFormat(Qt::PlainText);
        // With the OK button alone this is false, so the result has meaning just for a question.
        return executar(caixa) == QMessageBox::Yes;
    }

    int escolher(QWidget* dono, const Mensagem& mensagem, const QStringList& botoes) override {
        QMessageBox caixa(figura(mensagem.icone), mensagem.titulo, mensagem.texto, QMessageBox::NoButton, sobre(dono));
        caixa.setTextFormat(Qt::PlainText);
        QList<QAbstractButton*> criados;
        for (const QString& botao : botoes)
            criados << caixa.addButton(botao, QMessageBox::AcceptRole);
        // All the buttons share one role, so Qt could not tell which one Escape stands for.
        // Callers must put the harmless choice last: with three buttons, Escape returns 2.
        caixa.setEscapeButton(criados.value(criados.size() - 1));
        executar(caixa);
        // The button is looked up by pointer, since the result of exec does not give the position
        // of an added button.
        const qsizetype escolhido = criados.indexOf(caixa.clickedButton());
        return int(escolhido < 0 ? criados.size() - 1 : escolhido);
    }

    QString arquivoParaSalvar(QWidget* dono, const PedidoDeArquivo& pedido) override {
        return escolherArquivo(dono, pedido, QFileDialog::AcceptSave, QFileDialog::AnyFile);
    }

    QString arquivoParaAbrir(QWidget* dono, const PedidoDeArquivo& pedido) override {
        return escolherArquivo(dono, pedido, QFileDialog::AcceptOpen, QFileDialog::ExistingFile);
    }

    QString pedirTexto(QWidget* dono, const QString& titulo, const QString& pergunta, const QString& inicial) override {
        QInputDialog dialogo(sobre(dono));
        dialogo.setWindowTitle(titulo);
        dialogo.setLabelText(pergunta);
        dialogo.setTextValue(inicial);
        // QInputDialog offers no text format of its own, so its labels are set directly, after
        // setLabelText so that the label is there to be found.
        for (QLabel* rotulo : dialogo.findChildren<QLabel*>())
            rotulo->setTextFormat(Qt::PlainText);
        // Cancelling and accepting an empty text give the same empty result.
        return executar(dialogo) == QDialog::Accepted ? dialogo.textValue() : QString();
    }

    bool escolherImpressora(QWidget* dono, QPrinter& impressora) override {
        QPrintDialog dialogo(&impressora, sobre(dono));
        return executar(dialogo) == QDialog::Accepted;
    }

private:
    /// A dialog must have a visible owner, or a window that stays on top would cover it.
    QWidget* sobre(QWidget* dono) const {
        if (dono && dono->isVisible())
            return dono->window();
        return QApplication::activeWindow() ? QApplication::activeWindow() : janelas_.principal();
    }

    int executar(QDialog& dialogo) {
        // Lasts until exec returns, so the windows count as busy for as long as the dialog is
        // open.
        const Janelas::Ocupado ocupado(janelas_);
        janelas_.esconderProgresso();
        // Set before exec, because changing a window flag hides a widget that is already shown.
        if (janelas_.algumaSempreVisivel())
            dialogo.setWindowFlag(Qt::WindowStaysOnTopHint);
        return dialogo.exec();
    }

    QString escolherArquivo(QWidget* dono, const PedidoDeArquivo& pedido, QFileDialog::AcceptMode modo,
                            QFileDialog::FileMode arquivos) {
        QFileDialog dialogo(sobre(dono), pedido.titulo, pedido.sugestao);
        dialogo.setAcceptMode(modo);
        dialogo.setFileMode(arquivos);
        dialogo.setNameFilters(filtrosDoQt(pedido.filtro));
        // Qt's option is the negative of the request's field, hence the inversion.
        dialogo.setOption(QFileDialog::DontConfirmOverwrite, !pedido.confirmarSubstituicao);
        return executar(dialogo) == QDialog::Accepted ? dialogo.selectedFiles().value(0) : QString();
    }

    Janelas& janelas_;
};

} // namespace

std::unique_ptr<Dialogos> dialogosDaTela(Janelas& janelas) {
    return std::make_unique<DialogosDaTela>(janelas);
}

} // namespace orvalis
