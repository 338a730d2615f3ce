/*
 * Lets the user enter one payable or receivable split into many instalments. The boxes shared with
 * the other entry windows become a model entry, the boxes added here become a series, and
 * gravarParcelas stores one entry for each due date of that series. The window hides behind a
 * progress window meanwhile and comes back with its text if storing fails. The other windows are
 * told only after the whole series is stored, because an exception leaves gravar before its
 * signals.
 */
#include "core/nomes.h"
#include "entries/entries.h"
#include "entries/formulario.h"
#include "entries/serie.h"
#include "frame/progresso.h"

#include <QScopeGuard>

namespace orvalis {
namespace {

/// The series is one transaction, so a Cancelar stores none of it.
constexpr TextosDoProgresso kProgressoDasParcelas{
    .titulo = "Adicionando parcelas ...",
    .texto = "Aguarde enquanto o software adicionar os dados ao banco de dados, este processo pode demorar "
             "dependendo da quantidade de parcelas que forem adicionadas.",
    .cancelavel = true};

class JanelaDeParcelas : public FormularioDeLancamento {
public:
    explicit JanelaDeParcelas(Contexto& ctx) : FormularioDeLancamento(ctx, {7800, 6000}) {
        setWindowFlag(Qt::WindowMinimizeButtonHint);
        txtnparcelas->setText("1");
        txtnparcelas->setToolTip("Digite o número de parcelas");
        txtdiasparcelas->setText("30");
        txtdiasparcelas->setToolTip("Digite o número de dias entre as parcelas");
        cboestatus->setToolTip("Estatus da operação que será aplicado a todas as parcelas");
        txtinfo->setToolTip("informações adicionais");
        // montar must come before ligarTeclado: its setLayout makes the boxes children of this
        // window, and Qt sets a tab order only between widgets of one window.
        montar();
        ligarTeclado();
        habilitarCom(optperiodo, {txtdiasparcelas});
    }

    // Changes only what the base class knows. The number of instalments, the days, the notes and
    // the options stay as they were.
    void abrir(const Lado& lado, const NomesDoLancamento& nomes) {
        preparar(lado, nomes,
                 lado.escolher("Adicionar Contas a pagar / multiplas contas",
                               "Adicionar Contas a receber / multiplas contas"),
                 lado.escolher("&Inserir despesa", "&Inserir receita"));
        mostrar();
    }

private:
    void montar() {
        // Indented under "Dia fixo por mês", the one option that the check box applies to.
        QHBoxLayout* recuado = fileira({chkDataInicial});
        recuado->insertSpacing(0, 18);
        QLayout* esquerda = pilha({fileira({rotulado("MOEDA", cbomoeda), estica(rotulado("VALOR", txtvalor))}),
                                   rotulado("TIPO DE PARCELAMENTO", pilha({optdia, recuado, optperiodo})), kMola});
        QLayout* direita = pilha({rotulado("Nº DE PARCELAS", txtnparcelas), rotulado("DIAS ENTRE", txtdiasparcelas),
                                  rotulado("ESTATUS", cboestatus), kMola});
        setLayout(comMargens(
            pilha({montarTopo(), fileira({estica(esquerda), direita}), rotulado("INFORMAÇÕES ADICIONAIS", txtinfo),
                   kMola, fileira({kMola, cmdinserir, cmdcancelar})})));
    }

    void ligarTeclado() {
        const QList<QWidget*> comEnter{txtdocumento, txtdata,      txtdescricao,    cbotipo,    cbomoeda,
                                       txtvalor,     txtnparcelas, txtdiasparcelas, cboestatus, txtinfo};
        // The account box is a tab stop but is left out of the Enter list.
        const QList<QWidget*> campos = QList<QWidget*>{cboorigem} + comEnter;
        realcarNoFoco(campos);
        avancarComEnter(comEnter);
        ordemDeTabulacao(campos + QList<QWidget*>{optdia, optperiodo, chkDataInicial});
        // Tab stops at the chosen option only. Qt keeps that up once either of them has had the focus.
        foraDaTabulacao({optperiodo});
    }

    SerieDeParcelas lerSerie() const {
        using enum SerieDeParcelas::Passo;
        const auto mensal = chkDataInicial->isChecked() ? MensalDesdeOInicio : Mensal;
        // The check box counts only while optdia is chosen. From 10 January, three instalments
        // fall on the 10th of February, March and April, or of January, February and March with
        // the box checked.
        return {NumeroInicial(txtnparcelas->text()), optdia->isChecked() ? mensal : EmDias,
                NumeroInicial(txtdiasparcelas->text())};
    }

    void gravar() override {
        if (faltamDados())
            return;
        Lancamento modelo = lerCampos();
        modelo.informacoes = textoComBranco(txtinfo->text());
        const SerieDeParcelas serie = lerSerie();
        // Only the whole part is tested: "0.9" is refused like "0", and "1.9" passes and gives one
        // instalment.
        if (serie.parcelas.inteiro() < 1)
            return avisar("Erro", "O número de parcelas não pode ser menor que 1!");
        if (serie.dias.inteiro() < 1)
            return avisar("Erro", "Os dias entre as parcelas não pode ser menor que 1!");

        gravarSerie(modelo, serie);
        close();
        // registroGravado depends on the ExibirPrincipal setting, while abaPedida brings up the
        // payables tab whatever the setting.
        emit ctx.avisos.registroGravado(lado().tabela);
        if (lado().pagar())
            emit ctx.avisos.abaPedida(Tabela::Pagar);
    }

    void gravarSerie(const Lancamento& modelo, const SerieDeParcelas& serie) {
        Banco& banco = ctx.banco();
        hide();
        // Declared before the progress window, so on an exception that one is destroyed first and
        // this window then reappears for the user to correct or retry.
        auto voltarSeFalhar = qScopeGuard([this] { mostrar(); });
        Progresso progresso(ctx, kProgressoDasParcelas);
        gravarParcelas(banco, lado(), modelo, serie, progresso.andamento());
        voltarSeFalhar.dismiss();
    }

    QLineEdit* const txtnparcelas = caixaDeTexto("txtnparcelas");
    QLineEdit* const txtdiasparcelas = caixaDeTexto("txtdiasparcelas");
    QLineEdit* const txtinfo = caixaDeTexto("txtinfo");
    QRadioButton* const optdia = opcao("optdia", "Dia fixo por mês", true);
    QRadioButton* const optperiodo = opcao("optperiodo", "Por periodo de dias");
    QCheckBox* const chkDataInicial = marcador("chkDataInicial", "Iniciar cobrança no mesmo mês da data inicial");
};

} // namespace

void abrirParcelas(Contexto& ctx, const Lado& lado) {
    // The names are read before the window is asked for, so a failed read opens nothing.
    const auto nomes = NomesDoLancamento::ler(ctx.banco(), lado);
    ctx.janelas().obter<JanelaDeParcelas>("frmmultiplos").abrir(lado, nomes);
}

} // namespace orvalis
