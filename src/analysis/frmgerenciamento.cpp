/*
 * Queries expenses or income by one criterion at a time and lists the rows with a total. The
 * window builds a panel for each side in its constructor, and preparar only chooses which one is
 * on top. In a panel, consultar reads the checked mode, the name, the period and the direction,
 * passes them to gerenciar and shows the answer through exibir, which also draws the blank state
 * at the start. The two panels keep their sort direction in step through seguirOrdemDe.
 */
#include "analysis/analysis.h"
#include "analysis/gerenciamento.h"
#include "controls/campos.h"
#include "controls/controles.h"
#include "controls/lista.h"
#include "frame/janela.h"
#include "store/contas.h"
#include "store/contatos.h"

#include <QButtonGroup>
#include <QStackedLayout>

namespace orvalis {
namespace {

using Modo = PedidoDeGerenciamento::Modo;

QString tituloDe(const Lado& lado) {
    return lado.escolher("Gerenciamento de despesas", "Gerenciamento de receitas");
}

/// It starts on the name that was registered last.
CaixaDeEscolha* caixaDeNomes(const QString& nome, const QStringList& nomes) {
    auto* caixa = new CaixaDeEscolha(nome);
    caixa->definirItens(nomes);
    // On an empty list the index is -1, for which value() returns an empty string instead of
    // failing.
    caixa->definirTexto(nomes.value(nomes.size() - 1));
    return caixa;
}

class PainelDeGerenciamento : public Painel {
public:
    PainelDeGerenciamento(Contexto& ctx, const Lado& lado, const QStringList& partes, const QStringList& contas)
        : Painel(ctx), lado_(lado),
          cboparte_(caixaDeNomes(lado.escolher("cbofornecedordesp", "cboclienteslucros"), partes)),
          cboorigem_(caixaDeNomes(nome("cboorigem"), contas)),
          optconcluido_(opcao(nome("optconcluido"), "Apenas Concluído", true)),
          optcrescente_(opcao(lado.escolher("optascr", "optasclucros"), "Crescente", true)),
          optdecrescente_(opcao(lado.escolher("optdescr", "optdesclucros"), "Decrescente")),
          cbodata1_(new CaixaDeData(lado.escolher("cbodata1p", "cbodata1r"), ctx.relogio)),
          cbodata2_(new CaixaDeData(lado.escolher("cbodata2p", "cbodata2r"), ctx.relogio)),
          lista_(new Lista(lado.escolher("lstdespesas", "lstlucros"))),
          lbltotal_(linhaDeTotais({}, lado.escolher("lbltotaldesp", "lbltotallucro"))) {
        setObjectName(lado.escolher("picdespesas", "piclucros"));
        for (QWidget* data : {cbodata1_, cbodata2_}) {
            QFont negrito = data->font();
            negrito.setBold(true);
            data->setFont(negrito);
        }
        QLayout* corpo = fileira({montarCriterios(), estica(pilha({estica(lista_), lbltotal_}))});
        corpo->setSpacing(14);
        setLayout(comMargens(pilha({titulo(tituloDe(lado)), estica(corpo)})));
        exibir(gerenciamentoEmBranco(lado));
    }

    // Watching optcrescente_ is enough, as its pair is the opposite: true selects ascending here,
    // false descending. The link can run both ways without looping, because setChecked on a button
    // already in that state emits nothing. Choosing descending in one panel turns it on in the
    // other, whose signal then finds the first already set and stops.
    void seguirOrdemDe(const PainelDeGerenciamento& outro) {
        connect(outro.optcrescente_, &QRadioButton::toggled, this,
                [this](bool crescente) { (crescente ? optcrescente_ : optdecrescente_)->setChecked(true); });
    }

private:
    // Turns optdata into optdatadesp or optdatalucros; names that do not follow this pattern are
    // written out where they are used.
    QString nome(const QString& prefixo) const { return prefixo + lado_.escolher("desp", "lucros"); }

    QRadioButton* opcaoDe(Modo modo, const QString& nome, const QString& texto) {
        QRadioButton* botao = opcao(nome, texto, modo == Modo::Todos);
        QFont negrito = botao->font();
        negrito.setBold(true);
        botao->setFont(negrito);
        modos_.addButton(botao, int(modo));
        return botao;
    }

    QLayout* montarCriterios() {
        QPushButton* cmdconsultar =
            botao(nome("cmdconsultar"), lado_.escolher("Consultar despesas", "Consultar lucros"), "edit-find");
        aoClicar(cmdconsultar, [this] { consultar(); });
        // Not kept as a field: when optconcluido_ is unchecked, pending is the choice.
        QRadioButton* optpendente = opcao(lado_.escolher("optpendentedesp", "optpendenteslucros"), "Apenas Pendente");
        QLabel* entre = rotulo("Mostrar apenas dados entre:");
        entre->setAlignment(Qt::AlignCenter);
        return pilha(
            {opcaoDe(Modo::Parte, lado_.escolher("optfornecedordesp", "optclienteslucros"),
                     lado_.escolher("Filtrar dados por fornecedor", "Filtrar dados por clientes")),
             cboparte_, opcaoDe(Modo::Estatus, nome("optestatus"), "Filtrar dados por estatus"),
             grupo({}, fileira({optconcluido_, optpendente})),
             opcaoDe(Modo::Origem, nome("optorigem"), "Filtrar dados por Conta origem"), cboorigem_,
             opcaoDe(Modo::Todos, lado_.escolher("opttodasdesp", "opttodoslucros"),
                     lado_.escolher("Mostrar todas as despesas cadastradas", "Mostrar todas as receitas cadastradas")),
             ordem(), opcaoDe(Modo::Datas, nome("optdata"), "Filtrar dados por data"), entre,
             fileira({estica(cbodata1_), rotulo("e"), estica(cbodata2_)}), kMola, cmdconsultar});
    }

    /// Its caption is bold like the criteria above it, the two directions are not.
    QGroupBox* ordem() {
        for (QRadioButton* sentido : {optcrescente_, optdecrescente_}) {
            QFont normal = sentido->font();
            // Set explicitly on each button, because the bold given to the box below is inherited
            // by its children except where they set their own weight.
            normal.setBold(false);
            sentido->setFont(normal);
        }
        QGroupBox* quadro = grupo("Na ordem", fileira({optcrescente_, optdecrescente_}));
        QFont negrito = quadro->font();
        negrito.setBold(true);
        quadro->setFont(negrito);
        return quadro;
    }

    QString nomeEscolhido(Modo modo) const {
        if (modo == Modo::Estatus)
            return optconcluido_->isChecked() ? kConcluido : kPendente;
        return (modo == Modo::Parte ? cboparte_ : cboorigem_)->texto();
    }

    void consultar() {
        const Modo modo = Modo(modos_.checkedId());
        // Read in each mode but required only for Datas; the others pass a default Periodo when
        // the dates are missing.
        const std::optional<Periodo> periodo = periodoDe(cbodata1_, cbodata2_);
        // The old rows go before the message, and the total line stays as it was.
        if (modo == Modo::Datas && !periodo) {
            lista_->esvaziar();
            return avisar("info", "As datas devem ser preenchidas!");
        }
        const Sentido sentidoconsulta = optcrescente_->isChecked() ? Sentido::Crescente : Sentido::Decrescente;
        const Gerenciamento resultado =
            gerenciar(ctx.banco(), lado_, {modo, nomeEscolhido(modo), periodo.value_or(Periodo()), sentidoconsulta});
        // The grid and total are replaced before the message appears, so it does not stand over
        // the rows of the previous query.
        exibir(resultado);
        if (!resultado.aviso.isEmpty())
            avisar("Gerenciamento", resultado.aviso);
    }

    void exibir(const Gerenciamento& resultado) {
        lista_->mostrar(resultado.grade);
        lbltotal_->setText(resultado.total);
    }

    // Declared first because nome() reads it while the later members are being initialised.
    Lado lado_;
    QButtonGroup modos_;
    CaixaDeEscolha* cboparte_;
    CaixaDeEscolha* cboorigem_;
    QRadioButton* optconcluido_;
    QRadioButton* optcrescente_;
    QRadioButton* optdecrescente_;
    CaixaDeData* cbodata1_;
    CaixaDeData* cbodata2_;
    Lista* lista_;
    QLabel* lbltotal_;
};

class FrmGerenciamento : public Janela {
public:
    explicit FrmGerenciamento(Contexto& ctx)
        : Janela(ctx, "Gerenciamento", {{11100, 6660}}), paineis_(new QStackedLayout(this)) {
        // One reading of the accounts serves both panels; contacts differ by side and are read in
        // novoPainel.
        const QStringList contas = nomesDasContas(ctx.banco());
        // Both panels must exist before either can follow the other.
        picdespesas_ = novoPainel(kPagar, contas);
        piclucros_ = novoPainel(kReceber, contas);
        // The window has one direction, which both panels show.
        picdespesas_->seguirOrdemDe(*piclucros_);
        piclucros_->seguirOrdemDe(*picdespesas_);
    }

    // Switches panel and title without touching criteria or rows.
    void preparar(const Lado& lado) {
        paineis_->setCurrentWidget(lado.escolher(picdespesas_, piclucros_));
        setWindowTitle(tituloDe(lado));
    }

private:
    PainelDeGerenciamento* novoPainel(const Lado& lado, const QStringList& contas) {
        const QStringList partes = nomesDosContatos(ctx.banco(), lado);
        auto* painel = new PainelDeGerenciamento(ctx, lado, partes, contas);
        // The layout makes the panel a child of the window, which then deletes it.
        paineis_->addWidget(painel);
        return painel;
    }

    QStackedLayout* paineis_;
    PainelDeGerenciamento* picdespesas_ = nullptr;
    PainelDeGerenciamento* piclucros_ = nullptr;
};

} // namespace

void abrirGerenciamento(Contexto& ctx, const Lado& lado) {
    ctx.janelas().abrir<FrmGerenciamento>("frmgerenciamento").preparar(lado);
}

} // namespace orvalis
