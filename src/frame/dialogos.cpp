#include "frame/dialogos.h"

#include "frame/carregando.h"
#include "frame/janelas.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>

namespace orvalis {
namespace {

QMessageBox::Icon figura(Icone icone) {
    constexpr QMessageBox::Icon kFiguras[] = {QMessageBox::Information, QMessageBox::Warning, QMessageBox::Critical,
                                              QMessageBox::Question};
    return kFiguras[static_cast<int>(icone)];
}

QStringList filtrosDoQt(const QString& filtro) {
    const QStringList partes = filtro.split('|');
    QStringList filtros;
    for (qsizetype i = 0; i + 1 < partes.size(); i += 2)
        filtros << partes[i].section('(', 0, 0).trimmed() + " (" + QString(partes[i + 1]).replace(';', ' ') + ')';
    return filtros;
}

/// Qt shows the text all selected, to be typed over, and so from its end.
class PedidoDeTexto : public QInputDialog {
public:
    using QInputDialog::QInputDialog;

    void setVisible(bool visivel) override {
        QInputDialog::setVisible(visivel);
        if (auto* caixa = findChild<QLineEdit*>(); caixa && visivel)
            caixa->setSelection(int(caixa->text().size()), -int(caixa->text().size()));
    }
};

/// Qt reads a name typed with double quotes as a list of names, each in quotes, and would give a file of another
/// name than the one typed, or keep its button disabled. No dialog here picks more than one file, so such a name is
/// the name of one file, in the dialog's folder, and is checked as Qt checks any other.
class DialogoDeArquivo : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    QString escolhido() const { return escolhido_.isEmpty() ? selectedFiles().value(0) : escolhido_; }

    void setVisible(bool visivel) override {
        QFileDialog::setVisible(visivel);
        if (!visivel || botao_)
            return;
        campo_ = findChild<QLineEdit*>("fileNameEdit");
        if (auto* botoes = findChild<QDialogButtonBox*>("buttonBox"))
            botao_ = botoes->button(acceptMode() == AcceptOpen ? QDialogButtonBox::Open : QDialogButtonBox::Save);
        if (!campo_ || !botao_)
            return;
        // After Qt's own judgement of the name, which runs first.
        connect(campo_, &QLineEdit::textChanged, this, &DialogoDeArquivo::liberar);
        botao_->installEventFilter(this);
    }

    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (objeto == botao_ && evento->type() == QEvent::EnabledChange)
            liberar();
        return QFileDialog::eventFilter(objeto, evento);
    }

    void accept() override {
        const QString digitado = comoDigitado();
        if (digitado.isEmpty())
            return QFileDialog::accept();
        const QFileInfo arquivo(digitado);
        if (arquivo.isDir()) {
            setDirectory(digitado);
            return;
        }
        // In Qt's own words.
        if (acceptMode() == AcceptOpen && !arquivo.exists()) {
            QMessageBox::warning(this, windowTitle(),
                                 QFileDialog::tr("%1\nFile not found.\nPlease verify the correct file name was given.")
                                     .arg(arquivo.fileName()));
            return;
        }
        if (acceptMode() == AcceptSave && arquivo.exists() && !testOption(DontConfirmOverwrite) &&
            QMessageBox::warning(
                this, windowTitle(),
                QFileDialog::tr("%1 already exists.\nDo you want to replace it?").arg(arquivo.fileName()),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
            return;
        escolhido_ = digitado;
        QDialog::accept();
    }

private:
    /// The whole path of a name typed with double quotes; empty for any other, which Qt reads well.
    QString comoDigitado() const {
        if (!campo_ || !campo_->text().contains('"'))
            return {};
        return QFileInfo(directory().absoluteFilePath(campo_->text())).absoluteFilePath();
    }

    /// Such a name can be saved to, or opened where it names a file.
    void liberar() {
        const QString digitado = comoDigitado();
        if (!digitado.isEmpty() && !botao_->isEnabled() && (acceptMode() == AcceptSave || QFileInfo::exists(digitado)))
            botao_->setEnabled(true);
    }

    QLineEdit* campo_ = nullptr;
    QPushButton* botao_ = nullptr;
    QString escolhido_;
};

class DialogosDaTela : public Dialogos {
public:
    explicit DialogosDaTela(Janelas& janelas) : janelas_(janelas) {}

    bool mostrar(QWidget* dono, const Mensagem& mensagem) override {
        QMessageBox caixa(figura(mensagem.icone), mensagem.titulo, mensagem.texto,
                          mensagem.pergunta ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, sobre(dono));
        caixa.setTextFormat(Qt::PlainText);
        return executar(caixa) == QMessageBox::Yes;
    }

    int escolher(QWidget* dono, const Mensagem& mensagem, const QStringList& botoes) override {
        QMessageBox caixa(figura(mensagem.icone), mensagem.titulo, mensagem.texto, QMessageBox::NoButton, sobre(dono));
        caixa.setTextFormat(Qt::PlainText);
        QList<QAbstractButton*> criados;
        for (const QString& botao : botoes)
            criados << caixa.addButton(botao, QMessageBox::AcceptRole);
        caixa.setEscapeButton(criados.value(criados.size() - 1));
        executar(caixa);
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
        PedidoDeTexto dialogo(sobre(dono));
        dialogo.setWindowTitle(titulo);
        dialogo.setLabelText(pergunta);
        dialogo.setTextValue(inicial);
        for (QLabel* rotulo : dialogo.findChildren<QLabel*>())
            rotulo->setTextFormat(Qt::PlainText);

        return executar(dialogo) == QDialog::Accepted ? dialogo.textValue() : QString();
    }

    bool escolherImpressora(QWidget* dono, QPrinter& impressora) override {
        QPrintDialog dialogo(&impressora, sobre(dono));
        return executar(dialogo) == QDialog::Accepted;
    }

private:
    /// A dialog must have a visible owner, or a window that stays on top would cover it: not the progress window,
    /// which goes while the dialog is up.
    QWidget* sobre(QWidget* dono) const {
        if (dono && dono->isVisible())
            return dono->window();
        QWidget* ativa = QApplication::activeWindow();
        return ativa && ativa != janelas_.trabalhos().janela() ? ativa : janelas_.principal();
    }

    int executar(QDialog& dialogo) {
        const Janelas::Ocupado ocupado(janelas_);
        const Trabalhos::SobMensagem sobMensagem(janelas_.trabalhos());
        if (janelas_.algumaSempreVisivel())
            dialogo.setWindowFlag(Qt::WindowStaysOnTopHint);
        return dialogo.exec();
    }

    QString escolherArquivo(QWidget* dono, const PedidoDeArquivo& pedido, QFileDialog::AcceptMode modo,
                            QFileDialog::FileMode arquivos) {
        DialogoDeArquivo dialogo(sobre(dono), pedido.titulo, inicio(pedido.sugestao));
        // The desktop's own dialog would speak the system's language.
        dialogo.setOption(QFileDialog::DontUseNativeDialog);
        dialogo.setAcceptMode(modo);
        dialogo.setFileMode(arquivos);
        dialogo.setNameFilters(filtrosDoQt(pedido.filtro));
        dialogo.setOption(QFileDialog::DontConfirmOverwrite, !pedido.confirmarSubstituicao);
        if (executar(dialogo) != QDialog::Accepted)
            return {};
        const QString escolhido = dialogo.escolhido();
        ultimaPasta_ = QFileInfo(escolhido).absolutePath();
        return escolhido;
    }

    /// The folder that the program was started from means nothing to the user: a dialog starts in the last folder
    /// used, else in the home folder.
    QString inicio(const QString& sugestao) const {
        const QFileInfo sugerida(sugestao);
        if (sugerida.isAbsolute())
            return sugestao;
        const QDir pasta(ultimaPasta_.isEmpty() || !QDir(ultimaPasta_).exists() ? QDir::homePath() : ultimaPasta_);
        return sugestao.isEmpty() ? pasta.absolutePath() : pasta.filePath(sugestao);
    }

    Janelas& janelas_;
    QString ultimaPasta_;
};

} // namespace

std::unique_ptr<Dialogos> dialogosDaTela(Janelas& janelas) {
    return std::make_unique<DialogosDaTela>(janelas);
}

} // namespace orvalis
