/*
 * Builds the two interest calculators and opens each through the context's windows. Each window
 * passes the raw text of its boxes to the functions of agenda/juros and shows what comes back, so
 * the arithmetic stays out of the widgets. Refused input arrives as an exception, which calcular
 * turns into a message. The two treat a failure differently: the first clears its results before
 * calculating, while the second shows whatever had been filled in when the failure came.
 */
#include "agenda/agenda.h"
#include "agenda/juros.h"
#include "controls/campos.h"
#include "controls/controles.h"
#include "controls/lista.h"
#include "frame/janela.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QScopeGuard>

namespace orvalis {
namespace {

// Read-only, yet it takes the focus by mouse, so a result can be selected and copied while Tab
// passes it by. The grey base colour sets it apart from the entry boxes.
QLineEdit* caixaDeResultado(const QString& nome) {
    QLineEdit* caixa = caixaDeTexto(nome);
    caixa->setReadOnly(true);
    caixa->setFocusPolicy(Qt::ClickFocus);
    QPalette paleta;
    paleta.setColor(QPalette::Base, kCinzaDaFaixa);
    caixa->setPalette(paleta);
    return caixa;
}

QLayout* sob(QLabel* legenda, QWidget* campo) {
    QLayout* par = pilha({legenda, campo});
    par->setSpacing(3);
    return par;
}

/// The entry boxes of the instalments are bold, as are the labels of the other calculator.
template <class W>
W* emNegrito(W* widget) {
    // font() gives no write access to the widget's own font, so a copy is altered and set back.
    QFont fonte = widget->font();
    fonte.setBold(true);
    widget->setFont(fonte);
    return widget;
}

class JurosEDescontos : public Janela {
public:
    explicit JurosEDescontos(Contexto& ctx) : Janela(ctx, "Calculo de juros e descontos", {{5400, 0}}) {
        cboorigem_->setToolTip("Selecione a tipo de operação juros/desconto");
        QPushButton* cmdcalcular = botao("cmdcalcular", "Calcular", "accessories-calculator");
        // The three entries stand one under the other in a narrow column, the two results side by side.
        for (QWidget* entrada : std::initializer_list<QWidget*>{cboorigem_, txttotal_, txtporcentagem_})
            entrada->setMaximumWidth(pixels(2055));
        setLayout(comMargens(pilha({sob(rotuloEmNegrito("Tipo de operação:", "Label1"), cboorigem_),
                                    sob(rotuloEmNegrito("Valor total:", "Label3"), txttotal_),
                                    sob(lbltipo_, txtporcentagem_), fileira({kMola, cmdcalcular, kMola}), divisoria(),
                                    fileira({sob(lblporcentagem_, txtresultado_),
                                             sob(rotuloEmNegrito("Novo valor:", "lblnovovalor"), txtnovovalor_)})})));
        formulario({cboorigem_, txttotal_, txtporcentagem_, cmdcalcular});

        // activated reports the user's picks and not changes made by code, so the captions shown
        // at the start come from the field initialisers of the two labels.
        ao(cboorigem_, &QComboBox::activated, [this] {
            lbltipo_->setText(QString::fromUtf8(operacao() == Operacao::Juros ? "Juros:" : "Desconto:"));
            lblporcentagem_->setText(
                QString::fromUtf8(operacao() == Operacao::Juros ? "Total de juros:" : "Total de desconto:"));
        });
        aoClicar(cmdcalcular, [this] { calcular(); });
    }

private:
    // Any text but the exact word Juros counts as a discount, so this literal must stay equal to
    // the entry given to cboorigem_.
    Operacao operacao() const { return cboorigem_->texto() == "Juros" ? Operacao::Juros : Operacao::Desconto; }

    /// No earlier figure stands beside a refused calculation: a failure empties both boxes, and the new amount
    /// alone too large leaves its own box empty beside the result.
    void calcular() try {
        txtresultado_->clear();
        txtnovovalor_->clear();
        // A total of 200 at 10 percent gives 20 as the result and 220 as the new amount, or 180
        // for a discount.
        const auto [resultado, novoValor] = calcularPorcentagem(txttotal_->text(), txtporcentagem_->text(), operacao());
        txtresultado_->setText(resultado.emReais());
        txtnovovalor_->setText(novoValor ? novoValor->emReais() : QString());
        if (!novoValor)
            avisar("Erro", kMuitoAltos);
    } catch (const ValorInvalido& falha) {
        avisar("Erro", falha.motivo());
        // The focus goes to the total because the percentage cannot raise this: lerNumero reads it
        // and refuses nothing.
        txttotal_->setFocus();
    } catch (const Falha&) {
        avisar("Erro", kMuitoAltos);
    }

    CaixaDeEscolha* cboorigem_ = new CaixaDeEscolha("cboorigem", {"Juros", "Desconto"});
    QLineEdit* txttotal_ = caixaDeTexto("txttotal");
    QLabel* lbltipo_ = rotuloEmNegrito("Juros:", "lbltipo");
    QLineEdit* txtporcentagem_ = caixaDeTexto("txtporcentagem");
    QLabel* lblporcentagem_ = rotuloEmNegrito("Total de juros:", "lblporcentagem");
    QLineEdit* txtresultado_ = caixaDeResultado("txtresultado");
    QLineEdit* txtnovovalor_ = caixaDeResultado("txtnovovalor");
};

// One row for each due date, all with the same instalment amount; row 0 is numbered 1ª. Elements
// of a braced list are evaluated from left to right, so the row count is taken before the move
// empties the dates. The cell function owns the moved data and does not depend on the caller's
// object.
Grade gradeDe(Parcelamento parcelamento) {
    return {{{"Parcela", 1000}, {"Vencimento", 2100}, {"Valor", 1500, Qt::AlignRight}},
            static_cast<int>(parcelamento.vencimentos.size()),
            [parcelamento = std::move(parcelamento)](int linha, int coluna) {
                return coluna == 0   ? QString::number(linha + 1) + "ª"
                       : coluna == 1 ? parcelamento.vencimentos[linha]
                                     : "R$ " + parcelamento.parcela.textoSimples();
            }};
}

class JurosEmParcelas : public Janela {
public:
    explicit JurosEmParcelas(Contexto& ctx) : Janela(ctx, "Calculo de juro em parcelas", {{8400, 6000}}) {
        setWindowFlag(Qt::WindowMinimizeButtonHint);
        // Needs no field: radio buttons under one parent exclude each other, so optmes_ alone
        // tells which kind of interest is chosen.
        QRadioButton* optfixo = opcao("optfixo", "Juros fixo", true);
        QPushButton* cmdcalcular = botao("cmdcalcular", "Calcular", "accessories-calculator");
        for (QWidget* entrada :
             std::initializer_list<QWidget*>{txtvalor_, txtparcelas_, txtdias_, txtjurosmes_, txtdata_})
            emNegrito(entrada);
        QLayout* entrada =
            pilha({rotulado("Valor total", txtvalor_), rotulado("Numero de parcelas", txtparcelas_),
                   rotulado("Dias entre as parcelas", txtdias_), rotulado("Porcentagem de juros", txtjurosmes_),
                   optmes_, optfixo, rotulado("Data inicial", txtdata_), kMola, cmdcalcular});
        // The two totals lie under the list, each beside its label; the entries end level with the list.
        auto* totais = new QFormLayout;
        totais->addRow(rotulo("Valor total(juros):", "Label5"), txttotaljuros_);
        totais->addRow(rotulo("Total de juros:", "Label6"), txtvalorjuros_);
        auto* grade = new QGridLayout;
        grade->addWidget(lstmeses_, 0, 0);
        grade->addLayout(entrada, 0, 1);
        grade->addLayout(totais, 1, 0);
        grade->setColumnStretch(0, 2);
        grade->setColumnStretch(1, 1);
        // Row 0 takes the spare height, so the list grows with the window and the totals do not.
        grade->setRowStretch(0, 1);
        setLayout(comMargens(grade));
        formulario({txtvalor_, txtparcelas_, txtdias_, txtjurosmes_, optmes_, optfixo, txtdata_, cmdcalcular});
        avancarComEnter({optmes_, optfixo});
        aoClicar(cmdcalcular, [this] { calcular(); });
    }

private:
    /// What was worked out is shown, a failure or not, and nothing else: no earlier calculation's rows or totals
    /// stand beside the new entries, even when the start date is refused.
    void calcular() try {
        // Must be declared before the guard, since locals are destroyed in reverse order and the
        // guard reads this one as it runs. On an exception the guard runs before the handlers
        // below, so the list is already up to date when the message appears.
        Parcelamento parcelamento;
        const auto mostrar = qScopeGuard([&] {
            lstmeses_->mostrar(gradeDe(parcelamento));
            txttotaljuros_->setText(parcelamento.total ? parcelamento.total->textoSimples() : QString());
            txtvalorjuros_->setText(parcelamento.juros ? parcelamento.juros->textoSimples() : QString());
        });
        // The result is filled in place, not returned, so due dates reached before a failure
        // survive it: a third date out of range leaves two rows and empty totals.
        calcularParcelas({txtvalor_->text(), txtparcelas_->text(), txtdias_->text(), txtjurosmes_->text(),
                          txtdata_->text(), optmes_->isChecked()},
                         parcelamento);
    } catch (const DataInvalida& falha) {
        avisar("Erro", falha.motivo());
        // Both an unreadable start date and a due date beyond the calendar end here.
        txtdata_->setFocus();
    } catch (const ValorInvalido& falha) {
        avisar("Erro", falha.motivo());
        txtvalor_->setFocus();
    } catch (const Falha&) {
        avisar("Erro", kMuitoAltos);
    }

    QLineEdit* txtvalor_ = caixaDeTexto("txtvalor");
    QLineEdit* txtparcelas_ = caixaDeTexto("txtparcelas");
    QLineEdit* txtdias_ = caixaDeTexto("txtdias");
    QLineEdit* txtjurosmes_ = caixaDeTexto("txtjurosmes");
    QRadioButton* optmes_ = opcao("optmes", "Juros ao mês");
    // ctx is the base class's member here, already set when the field initialisers run.
    CaixaDeData* txtdata_ = new CaixaDeData("txtdata", ctx.relogio);
    // An empty Parcelamento gives the column headings with no rows.
    Lista* lstmeses_ = new Lista("lstmeses", gradeDe({}));
    QLineEdit* txttotaljuros_ = caixaDeResultado("txttotaljuros");
    QLineEdit* txtvalorjuros_ = caixaDeResultado("txtvalorjuros");
};

} // namespace

void abrirJurosEDescontos(Contexto& ctx) {
    ctx.janelas().abrir<JurosEDescontos>("frmjurosdesconto");
}

void abrirJurosEmParcelas(Contexto& ctx) {
    ctx.janelas().abrir<JurosEmParcelas>("frmjurosparcelado");
}

} // namespace orvalis
