// One year of entries, a month on each tab.
#include "controls/caixa_de_escolha.h"
#include "controls/controles.h"
#include "controls/larguras.h"
#include "controls/lista.h"
#include "frame/janela.h"
#include "reports/grades.h"
#include "reports/relatorio.h"
#include "reports/reports.h"
#include "store/registros.h"

#include <QTabWidget>

namespace orvalis {
namespace {

// The column handed to alargarSePreciso after each load. It has to follow the column order that
// gradeDoMes lays down.
constexpr int kColunaDoValor = 6;
// The negative margin makes neighbouring borders overlap into one line; the last tab has no
// neighbour and drops it.
constexpr char kEstiloDasAbas[] =
    "QTabBar::tab { background: #E5E5E5; color: #909090; border: 1px solid #909090; border-bottom: none;"
    " margin-right: -1px; padding: 5px 8px; }"
    "QTabBar::tab:last { margin-right: 0; }"
    "QTabBar::tab:selected { background: #F8F8F8; color: #506DA7; font-weight: bold; }";

/// What tells the two windows apart.
struct Base {
    // The name under which the window is obtained. The two bases use different names and so get a
    // window each.
    const char* janela;
    Campo campo;
    const char* legendaInicial;
    const char* legendaDePagar;
    const char* legendaDeReceber;
};

constexpr Base kPorCadastro{"frmpormes", Campo::Data, "Contas separadas por mês",
                            "Visualizando contas a pagar separadas por mês - ano de ",
                            "Visualizando contas a receber separadas por mês - ano de "};
constexpr Base kPorVencimento{"frmvenpormes", Campo::Vencimento, "Vencimentos por mês",
                              "Visualizando vencimentos de contas a pagar separadas por mês - ano de ",
                              "Visualizando vencimentos de contas a receber separadas por mês - ano de "};

// Everything the window shows for one month, gathered before a widget changes. If the reading
// fails, the window keeps its previous month whole.
struct VisaoDoMes {
    Lado lado;
    /// Its first day.
    QDate mes;
    QString legenda;
    QString totais;
    Grade grade;
};

// The order of the initializers matters: they are evaluated from left to right, so the records are
// counted and totalled before the last one moves them into the grid.
VisaoDoMes lerMes(Banco& banco, const Base& base, const Lado& lado, QDate mes) {
    Registros registros = consultar(banco, Filtro(lado.tabela).entre(Periodo::mes(mes), base.campo));
    return {lado, mes,
            QString::fromUtf8(lado.escolher(base.legendaDePagar, base.legendaDeReceber)) + QString::number(mes.year()),
            QString::number(registros.size()) + " cadastros  -  " + palavrasDasVisoes(lado).com(totalizar(registros)),
            gradeDoMes(lado, std::move(registros))};
}

// Both ends are included, which makes 151 years.
QStringList anos() {
    QStringList anos;
    for (int ano = 2000; ano <= 2150; ++ano)
        anos << QString::number(ano);
    return anos;
}

// Raises the first letter only, so "março" becomes "Março". The name must not be empty, as
// first(1) needs one character.
QString nomeDaAba(int mes) {
    const QString nome = nomeDoMes(mes);
    return nome.first(1).toUpper() + nome.sliced(1);
}

// The month on show is held in lado_ and mes_. The button and the tabs both go through
// carregarMes, which reads the month and passes it to exibir; abrirEm brings in a month that has
// already been read.
class JanelaMesAMes : public Janela {
public:
    JanelaMesAMes(Contexto& ctx, const Base& base)
        : Janela(ctx, QString::fromUtf8(base.legendaInicial), {{19800, 7800}}), base_(base) {
        // The tabs have no pages of their own: one list under them shows the month.
        for (int mes = 1; mes <= 12; ++mes)
            meses_->addTab(new QWidget, nomeDaAba(mes));
        meses_->setDocumentMode(true);
        meses_->tabBar()->setExpanding(true);
        meses_->tabBar()->setDrawBase(false);
        meses_->tabBar()->setStyleSheet(kEstiloDasAbas);
        // Leaves just the tab bar visible and cuts off the empty pages. The tabs and the style
        // sheet must be in place by now, since both affect the size hint.
        meses_->setFixedHeight(meses_->tabBar()->sizeHint().height());
        QVBoxLayout* abas = pilha({meses_, estica(lstlista_)});
        abas->setSpacing(0);
        QPushButton* cmdverificar = botao("cmdverificar", "Verificar contas no ano selecionado", "edit-find");
        cboano_->setMinimumWidth(pixels(1500));
        setLayout(comMargens(
            pilha({fileira({rotulo("Selecione o ano:"), cboano_, cmdverificar, kMola}), estica(abas), lblest_})));

        aoClicar(cmdverificar, [this] { carregarinicio(); });
        // Connected after the tabs are added, because adding the first one already changes the
        // current index. The year comes from mes_ and not from cboano_, so a newly picked year
        // waits for the button: with 2024 listed, tab index 2 loads 1 March 2024. When the load
        // fails, mes_ still holds the old month and marcarAba goes back to its tab.
        connect(meses_, &QTabWidget::currentChanged, this, [this](int aba) {
            // The tab in front must never name a month other than the one listed.
            if (!tentar([&] { carregarMes({mes_.year(), aba + 1, 1}); }))
                marcarAba();
        });
    }

    void abrirEm(const VisaoDoMes& visao) {
        cboano_->definirTexto(QString::number(visao.mes.year()));
        exibir(visao);
        mostrar();
    }

private:
    // A newly chosen year starts at January, on the side that is already shown.
    void carregarinicio() { carregarMes({cboano_->texto().toInt(), 1, 1}); }
    void carregarMes(QDate mes) { exibir(lerMes(ctx.banco(), base_, lado_, mes)); }

    // The one place that changes lado_ and mes_, so they agree with the rows in the list.
    void exibir(const VisaoDoMes& visao) {
        lado_ = visao.lado;
        mes_ = visao.mes;
        setWindowTitle(visao.legenda);
        lblest_->setText(visao.totais);
        lstlista_->mostrar(visao.grade);
        lstlista_->scrollToTop();
        alargarSePreciso(*lstlista_, kColunaDoValor);
        marcarAba();
    }

    void marcarAba() {
        // Without the blocker, moving the tab from code would fire currentChanged and read the
        // same month a second time.
        const QSignalBlocker silencio(meses_);
        meses_->setCurrentIndex(mes_.month() - 1);
    }

    // Held by reference, so the Base must outlive the window, as the two constants above do.
    const Base& base_;
    Lado lado_ = kPagar;
    // Null until the first exibir, which abrirEm calls before the window is shown.
    QDate mes_;
    CaixaDeEscolha* cboano_ = new CaixaDeEscolha("cboano", anos());
    QTabWidget* meses_ = nomeado(new QTabWidget, "meses");
    Lista* lstlista_ = new Lista("lstlista");
    QLabel* lblest_ = linhaDeTotais({}, "lblest");
};

// January is read before the window is asked for, so a failed query does not open one. The year on
// opening is that of ctx.hoje(), also when the window was left on another.
void abrirMesAMes(Contexto& ctx, const Base& base, const Lado& lado) {
    const VisaoDoMes janeiro = lerMes(ctx.banco(), base, lado, {ctx.hoje().year(), 1, 1});
    ctx.janelas().obter<JanelaMesAMes>(QString::fromUtf8(base.janela), base).abrirEm(janeiro);
}

} // namespace

void abrirPorMes(Contexto& ctx, const Lado& lado) {
    abrirMesAMes(ctx, kPorCadastro, lado);
}

void abrirVencimentosPorMes(Contexto& ctx, const Lado& lado) {
    abrirMesAMes(ctx, kPorVencimento, lado);
}

} // namespace orvalis
