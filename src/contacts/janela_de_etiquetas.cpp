/*
 * Lets the user describe a sheet of labels and print the contacts of one side on it. Choosing a
 * model copies its measures into the boxes, where they can still be changed; printing reads the
 * boxes and not the model. The same two readers rewrite a box when it is left and read it at print
 * time, so the number shown is the number used. Contacts are read only when printing starts.
 */
#include "contacts/janela_de_etiquetas.h"

#include "contacts/etiquetas.h"
#include "controls/campos.h"
#include "controls/controles.h"
#include "frame/impressao.h"
#include "frame/janela.h"
#include "store/contatos.h"

#include <QGridLayout>
#include <QLocale>
#include <cmath>
#include <limits>

namespace orvalis {
namespace {

/// Zero for a text that is no number.
double lerMedida(const QString& texto) {
    // rlt_Etiquetas() refuses the resulting zero as a height or width but accepts it as a margin.
    return Dinheiro::lerTexto(texto, 4).value_or(Dinheiro()).aproximado();
}

/// Halves go to the even number. One for a text that is no number of 16 bits.
int lerInteiro(const QString& texto) {
    using Limites = std::numeric_limits<qint16>;
    const auto lido = Dinheiro::lerTexto(texto, 4);
    // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    const double inteiro = lido ? std::nearbyint(lido->aproximado()) : 1;
    // The range is tested on the double, since converting one that int cannot hold is undefined;
    // 40000 is over 32767 and gives 1. Zero and negative numbers pass, and rlt_Etiquetas() raises
    // them to 1.
    return inteiro >= Limites::min() && inteiro <= Limites::max() ? static_cast<int>(inteiro) : 1;
}

QString textoDoNumero(double numero) {
    // The shortest digits that read back as the same double: 25.4 becomes "25,4" and 3 becomes
    // "3". QString::number() writes a point whatever the locale, hence the replacement.
    return QString::number(numero, 'f', QLocale::FloatingPointShortest).replace('.', ',');
}

/// A box that, once left, shows the number which `ler` makes of its text.
template <class Leitor>
QLineEdit* caixaDeNumero(const QString& nome, Leitor ler) {
    QLineEdit* caixa = caixaDeTexto(nome);
    caixa->setAlignment(Qt::AlignRight);
    caixa->setFixedWidth(caixa->fontMetrics().horizontalAdvance("0000,0000"));
    // setText() does not emit `editingFinished`, so rewriting the box does not start this again.
    const auto validarnumero = [caixa, ler] { caixa->setText(textoDoNumero(ler(caixa->text()))); };
    QObject::connect(caixa, &QLineEdit::editingFinished, caixa, validarnumero);
    // Run once by hand, so that a new box already holds a number.
    validarnumero();
    return caixa;
}

/// `frmConfEtiqueta`: the sheet, the first free label and the print.
class ConfiguracaoDeEtiquetas : public Janela {
public:
    explicit ConfiguracaoDeEtiquetas(Contexto& ctx);

    /// Whose labels are printed.
    void definirLado(const Lado& lado) { lado_ = lado; }

private:
    QLayout* montarMedidas();
    void carregarEtiquetas(const ModeloDeEtiqueta& modelo);
    void imprimir();

    // A placeholder until abrirEtiquetas() sets the side of the contacts to print.
    Lado lado_ = kReceber;
    // These widgets start without a parent; the window takes them over when the constructor
    // installs the layout that holds them.
    CaixaDeEscolha* cmbModelo_ = new CaixaDeEscolha("cmbModelo");
    QLineEdit* txtAltura_ = caixaDeNumero("txtAltura", lerMedida);
    QLineEdit* txtLargura_ = caixaDeNumero("txtLargura", lerMedida);
    QLineEdit* txtMSup_ = caixaDeNumero("txtMSup", lerMedida);
    QLineEdit* txtMInf_ = caixaDeNumero("txtMInf", lerMedida);
    QLineEdit* txtMEsq_ = caixaDeNumero("txtMEsq", lerMedida);
    QLineEdit* txtColunas_ = caixaDeNumero("txtColunas", lerInteiro);
    QLineEdit* txtLinIni_ = caixaDeNumero("txtLinIni", lerInteiro);
    QLineEdit* txtColIni_ = caixaDeNumero("txtColIni", lerInteiro);
    QCheckBox* chkVisualizar_ = marcador("chkVisualizar", "Visualizar Impressão", true);
};

ConfiguracaoDeEtiquetas::ConfiguracaoDeEtiquetas(Contexto& ctx) : Janela(ctx, "Configura Etiqueta", {{6000, 3600}}) {
    QStringList modelos;
    for (const ModeloDeEtiqueta& modelo : kModelosDeEtiqueta)
        modelos << QString::fromUtf8(modelo.nome);
    cmbModelo_->definirItens(modelos);
    cmbModelo_->definirTexto(QString::fromUtf8(etiqueta6082.nome));
    // Setting the text from code does not emit `activated`, so the measures of the first model are
    // loaded here.
    carregarEtiquetas(etiqueta6082);

    QPushButton* cmdImprimir = botaoImprimir("IMPRIMIR", "cmdImprimir");
    setLayout(comMargens(pilha({rotulado("Modelo", cmbModelo_), montarMedidas(),
                                grupo("Iniciar impressão na Etiqueta da",
                                      fileira({rotulo("Linha"), txtLinIni_, rotulo("Coluna"), txtColIni_, kMola})),
                                fileira({chkVisualizar_, kMola, cmdImprimir})})));
    // Goes down the left column of measures and then down the right one, which is not the order in
    // which the boxes were created.
    ordemDeTabulacao({cmbModelo_, txtAltura_, txtLargura_, txtColunas_, txtMSup_, txtMInf_, txtMEsq_, txtLinIni_,
                      txtColIni_, chkVisualizar_, cmdImprimir});

    // The item's index is also the index into the table, because the names were added in the
    // table's order.
    ao(cmbModelo_, &QComboBox::activated, [this](int modelo) { carregarEtiquetas(kModelosDeEtiqueta[modelo]); });
    aoClicar(cmdImprimir, [this] { imprimir(); });
}

QLayout* ConfiguracaoDeEtiquetas::montarMedidas() {
    auto* grade = new QGridLayout;
    // Fills three grid columns from `coluna` on: legend, box and unit. The left group takes 0 to 2
    // and the right one 4 to 6, with column 3 stretching between them.
    const auto colocar = [grade](int linha, int coluna, const QString& legenda, QLineEdit* caixa,
                                 const QString& unidade) {
        caixa->setAccessibleName(legenda);
        grade->addWidget(rotulo(legenda), linha, coluna);
        grade->addWidget(caixa, linha, coluna + 1);
        grade->addWidget(rotulo(unidade), linha, coluna + 2);
    };
    colocar(0, 0, "Altura:", txtAltura_, "mm");
    colocar(1, 0, "Largura:", txtLargura_, "mm");
    colocar(2, 0, "Colunas:", txtColunas_, "");
    grade->setColumnStretch(3, 1);
    colocar(0, 4, "Margem Sup:", txtMSup_, "mm");
    colocar(1, 4, "Margem Inf:", txtMInf_, "mm");
    colocar(2, 4, "Margem Esq:", txtMEsq_, "mm");
    return grade;
}

// Leaves the start row and column alone, so another model can be chosen without losing the first
// free label.
void ConfiguracaoDeEtiquetas::carregarEtiquetas(const ModeloDeEtiqueta& modelo) {
    txtAltura_->setText(textoDoNumero(modelo.folha.Altura));
    txtLargura_->setText(textoDoNumero(modelo.folha.Largura));
    txtMSup_->setText(textoDoNumero(modelo.folha.MargemSuperior));
    txtMInf_->setText(textoDoNumero(modelo.folha.MargemInferior));
    txtMEsq_->setText(textoDoNumero(modelo.folha.MargemEsquerda));
    txtColunas_->setText(textoDoNumero(modelo.folha.Colunas));
}

void ConfiguracaoDeEtiquetas::imprimir() {
    // Goes through the readers again, so a text that was not yet rewritten gives the number it
    // would have shown.
    const FolhaDeEtiquetas folha{.Altura = lerMedida(txtAltura_->text()),
                                 .Largura = lerMedida(txtLargura_->text()),
                                 .MargemEsquerda = lerMedida(txtMEsq_->text()),
                                 .MargemSuperior = lerMedida(txtMSup_->text()),
                                 .MargemInferior = lerMedida(txtMInf_->text()),
                                 .Colunas = lerInteiro(txtColunas_->text())};
    // The contacts are read and the sheet is laid out inside the callback, so a FalhaDeImpressao
    // starts within emitir(). The callback holds `folha` by reference and must not be kept after
    // this method returns.
    emitir(ctx, this, chkVisualizar_->isChecked(), [&] {
        return rlt_Etiquetas(lerContatos(ctx.banco(), lado_), folha, lerInteiro(txtLinIni_->text()),
                             lerInteiro(txtColIni_->text()));
    });
    close();
}

} // namespace

void abrirEtiquetas(Contexto& ctx, const Lado& lado) {
    // The side can be set after opening because nothing reads it before imprimir().
    ctx.janelas().abrir<ConfiguracaoDeEtiquetas>("frmConfEtiqueta").definirLado(lado);
}

} // namespace orvalis
