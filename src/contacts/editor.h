#pragma once

#include "contacts/retrato.h"
#include "controls/campos.h"
#include "frame/janela.h"
#include "store/contatos.h"

class QPushButton;
class QRadioButton;
class QTabWidget;

namespace orvalis {

/// `frmcadcli` and `frmcadforn`: adds a contact or changes one.
class EditorDeContato : public Janela {
public:
    EditorDeContato(Contexto& ctx, const Lado& lado);

    /// Who asks for a new contact, which decides the caption.
    enum class Origem { Lista, Lancamento };
    /// A new contact that is being typed stays; one that is being edited goes.
    static void abrirNovo(Contexto& ctx, const Lado& lado, Origem origem);
    static void abrirExistente(Contexto& ctx, const Lado& lado, const Contato& contato);

private:
    QWidget* montarDadosPessoais();
    QWidget* montarDadosDeContato();
    QLineEdit* caixa(const QString& nome, CampoDoContato campo, int limite);
    CaixaDeSugestao* escolha(const QString& nome, CampoDoContato campo);

    void exibir(const QString& titulo, const QString& acao);
    void preencher(const Contato& contato);
    Contato digitado() const;
    void carregar();
    void escolherImagem();
    void gravar();
    /// A removed contact leaves the window as it was typed.
    void mostrarAtual();
    bool editando() const { return contato_.codigo != 0; }

    const Lado lado_;
    /// The row as it was opened, with the picture chosen since. A new contact has no code.
    Contato contato_;
    /// The row as it was read, which a change may replace only while the book still holds it so.
    Contato lido_;
    std::vector<std::pair<QLineEdit*, CampoDoContato>> caixas_;
    std::vector<std::pair<CaixaDeSugestao*, CampoDoContato>> escolhas_;
    Retrato* img1_;
    QTabWidget* abas_;
    QLineEdit* txtnome_;
    CaixaDeData* cbonascimento_;
    QRadioButton* optcpf_;
    QRadioButton* optcnpj_;
    QPlainTextEdit* txtadicionais_;
    QPushButton* cmdok_;
};

} // namespace orvalis
