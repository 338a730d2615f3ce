#pragma once

#include "controls/campos.h"
#include "controls/controles.h"
#include "core/lancamento.h"
#include "frame/janela.h"

namespace orvalis {

/// The names that an entry of one side can choose from, each list in alphabetical order.
struct NomesDoLancamento {
    QStringList contas;
    QStringList partes;
    QStringList centros;

    static NomesDoLancamento ler(Banco& banco, const Lado& lado);
};

/// What the add, edit and instalments windows share: the fields of an entry, on either side.
class FormularioDeLancamento : public Janela {
public:
    const Lado& lado() const { return lado_; }

protected:
    FormularioDeLancamento(Contexto& ctx, QSize twips);

    /// Turns the window to a side and offers its names, the first of each chosen.
    void preparar(const Lado& lado, const NomesDoLancamento& nomes, const QString& titulo, const QString& acao);
    /// The rows from the account to the party. The arguments stand beside those three boxes.
    QLayout* montarTopo(QWidget* aoLadoDaConta = nullptr, QWidget* aoLadoDoCentro = nullptr,
                        QWidget* aoLadoDaParte = nullptr);

    /// These refill a box and keep its text.
    void carregarbanco();
    void carregarpartes();
    void carregarcentros();

    /// Tells the user of the required fields that are blank. `txtvencimento` is given where there is one.
    bool faltamDados(const QLineEdit* txtvencimento = nullptr);
    /// Without due date and notes. Throws Falha for an amount or a date that cannot be read.
    Lancamento lerCampos() const;

    /// The save button's action.
    virtual void gravar() = 0;
    /// A contact of this side was saved, and the party box refilled.
    virtual void aoChegarContato(const QString& /*nome*/) {}

    CaixaDeEscolha* const cboorigem;
    QLineEdit* const txtdocumento;
    CaixaDeData* const txtdata;
    CaixaDeSugestao* const txtdescricao;
    CaixaDeSugestao* const cbotipo;
    CaixaDeEscolha* const cbomoeda;
    CaixaDeValor* const txtvalor;
    CaixaDeEscolha* const cboestatus;
    QPushButton* const cmdinserir;
    QPushButton* const cmdcancelar;

private:
    Lado lado_ = kPagar;
    QLabel* const PIC1;
    QLabel* const PIC2;
};

} // namespace orvalis
