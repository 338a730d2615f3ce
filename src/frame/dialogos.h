#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <optional>

class QPrinter;

namespace orvalis {

class Janelas;
struct Documento;

enum class Icone { Informacao, Aviso, Erro, Pergunta };

struct Mensagem {
    QString titulo;
    QString texto;
    Icone icone;
    /// Yes and No instead of OK.
    bool pergunta = false;

    friend bool operator==(const Mensagem&, const Mensagem&) = default;
};

struct PedidoDeArquivo {
    QString titulo;
    /// Descriptions and patterns in turn: "Arquivos de Texto(*.txt)|*.txt|Figuras|*.gif;*.jpg".
    QString filtro;
    bool confirmarSubstituicao = true;
    /// The name that the dialog starts with, or a whole path. A bare name is put in the last folder used, else in
    /// the home folder.
    QString sugestao;
};

/// Every modal dialog of the program, so that tests can answer them, and the news of each print-out sent, so that
/// they can read it. `dono` is the window that asks, or null.
class Dialogos {
public:
    virtual ~Dialogos() = default;

    void informar(QWidget* dono, const QString& titulo, const QString& texto) {
        mostrar(dono, {titulo, texto, Icone::Informacao});
    }
    void avisar(QWidget* dono, const QString& titulo, const QString& texto) {
        mostrar(dono, {titulo, texto, Icone::Aviso});
    }
    void erro(QWidget* dono, const QString& titulo, const QString& texto) {
        mostrar(dono, {titulo, texto, Icone::Erro});
    }
    bool perguntar(QWidget* dono, const QString& titulo, const QString& texto, Icone icone = Icone::Pergunta) {
        return mostrar(dono, {titulo, texto, icone, true});
    }

    /// True when the answer is Yes.
    virtual bool mostrar(QWidget* dono, const Mensagem& mensagem) = 0;
    /// A message with buttons of these captions. The index of the one pressed; the last one when the box is closed.
    virtual int escolher(QWidget* dono, const Mensagem& mensagem, const QStringList& botoes) = 0;
    /// Empty when cancelled, like the next two. The name is used as typed.
    virtual QString arquivoParaSalvar(QWidget* dono, const PedidoDeArquivo& pedido) = 0;
    virtual QString arquivoParaAbrir(QWidget* dono, const PedidoDeArquivo& pedido) = 0;
    virtual QString pedirTexto(QWidget* dono, const QString& titulo, const QString& pergunta,
                               const QString& inicial) = 0;
    /// False when cancelled.
    virtual bool escolherImpressora(QWidget* dono, QPrinter& impressora) = 0;
    /// A print-out went to the printer, or to its file. The user needs no word of it.
    virtual void impresso(const Documento& documento) { Q_UNUSED(documento); }
};

/// The real dialogs.
std::unique_ptr<Dialogos> dialogosDaTela(Janelas& janelas);

} // namespace orvalis
