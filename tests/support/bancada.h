#pragma once

#include "controls/lista.h"
#include "frame/janela.h"
#include "output/pagina.h"

#include <QTemporaryDir>
#include <QUrl>

namespace orvalis {

/// Stands in for the modal dialogs: records what was shown and gives preset answers.
class DialogosPrevistos : public Dialogos {
public:
    QList<Mensagem> mensagens;
    QList<PedidoDeArquivo> pedidosDeArquivo;
    /// For the questions, in order; No once they run out.
    QList<bool> respostas;
    /// The captions to press in the boxes with buttons of their own, in order; the last button once they run out.
    QStringList escolhas;
    /// The buttons of each such box, in order.
    QList<QStringList> botoes;
    /// For the file dialogs and the input box, in order; Cancel once they run out.
    QStringList arquivos;
    QStringList textos;
    /// Runs while a message is up.
    std::function<void(const Mensagem&)> duranteAMensagem;
    /// Makes the choices of the printer dialog; Cancel without it.
    std::function<void(QPrinter&)> naImpressora;

    bool mostrar(QWidget* dono, const Mensagem& mensagem) override;
    int escolher(QWidget* dono, const Mensagem& mensagem, const QStringList& botoes) override;
    QString arquivoParaSalvar(QWidget* dono, const PedidoDeArquivo& pedido) override;
    QString arquivoParaAbrir(QWidget* dono, const PedidoDeArquivo& pedido) override;
    QString pedirTexto(QWidget* dono, const QString& titulo, const QString& pergunta, const QString& inicial) override;
    bool escolherImpressora(QWidget* dono, QPrinter& impressora) override;
    void impresso(const Documento& documento) override { impressos << documento; }

    QList<Documento> impressos;
};

/// A fresh installation in a temporary folder, with a real database file and the clock stopped on Tuesday,
/// 10 March 2026, 14:05:09, and the means to use its windows as a person would. A helper that cannot do what it is
/// asked throws std::logic_error.
class Bancada {
    QTemporaryDir raiz_;
    std::unique_ptr<QObject> navegador_;

public:
    Bancada();
    ~Bancada();

    /// The pause between two attempts at a shared file: none, unless a test wants one. `esperar` is the program's.
    Conexao::Pausa pausar = [](Espera*, const Aguardo&, std::chrono::milliseconds) { return true; };
    /// For a connection made in a test, as the context's.
    Conexao::Pausa pausaDaBancada() {
        return [this](Espera* espera, const Aguardo& aguardo, std::chrono::milliseconds duracao) {
            return pausar(espera, aguardo, duracao);
        };
    }

    Contexto ctx;
    DialogosPrevistos& dialogos;
    /// Each print-out that was sent. They are also PDF files in ctx.pastas.impressao.
    QList<Documento>& impressos = dialogos.impressos;
    /// Each file or address handed to the desktop.
    QList<QUrl> abertos;

    Banco& banco() { return ctx.banco(); }
    /// A path in the temporary folder.
    QString caminho(const QString& nome) const { return raiz_.filePath(nome); }

    /// Throws unless a window of that name is visible.
    Janela* janela(const QString& nome);
    bool aberta(const QString& nome);
    /// A control by its name, or by a path of names such as "frmadicionar/txtvalor" or "picpagar/cmdok". Among
    /// several of that name, a visible one of the newest window wins.
    template <class W = QWidget>
    W* achar(const QString& nome) {
        W* controle = dynamic_cast<W*>(acharObjeto(nome));
        if (!controle)
            throw std::logic_error("of another type: " + nome.toStdString());
        return controle;
    }

    /// With the mouse. The button must be visible and enabled.
    void clicar(const QString& nome);
    void marcar(const QString& nome, bool marcado = true);
    /// Focuses the field, empties it and types.
    void digitar(const QString& nome, const QString& texto);
    /// Types into whatever has the focus; "\n" is Enter and "\t" is Tab.
    void teclar(const QString& texto);
    void teclar(Qt::Key tecla, Qt::KeyboardModifiers modificadores = {});
    /// Picks an item of a choice box, or a tab of a tab widget, by its text.
    void escolher(const QString& nome, const QString& item);
    /// Triggers the item at the end of a path of captions, from a menu, a menu bar or a tool bar of that name.
    void acionar(const QString& nome, const QStringList& caminho);
    void focar(const QString& nome);
    /// The name of the control that has the focus.
    QString foco() const;

    /// The text of a label, a button or any field.
    QString texto(const QString& nome);
    QStringList linha(const QString& lista, int linha);
    QStringList coluna(const QString& lista, int coluna);

    /// Clicks a button that saves a file and returns what it wrote. The question "Visualizar" is taken off the record.
    QString salvar(const QString& botao);
    /// The document in the preview window.
    Documento visualizado();

    /// Lets pending events run, which also paints.
    static void processar();
    /// With ORVALIS_FOTOS set to a folder, leaves a picture of a window or of a page there, to be looked at.
    void fotografar(const QString& janela, const QString& arquivo = {});
    static void fotografar(const Documento& documento, const QString& arquivo, int pagina = 0);
    /// A window outside the registry, such as the progress window.
    static void fotografar(QWidget& janela, const QString& arquivo);

private:
    QObject* acharObjeto(const QString& nome);
    QWidget* utilizavel(const QString& nome);
};

/// The texts of a page from top to bottom, those at one height joined by " | ".
QStringList linhasDaPagina(const Documento& documento, int pagina = 0);
/// A saved file, decoded.
QString lerArquivoSalvo(const QString& caminho);
/// "1.234,50" as an amount.
Dinheiro reais(const QString& texto);
/// Call before making the QApplication: no display, whatever the environment has.
void semTela();

} // namespace orvalis
