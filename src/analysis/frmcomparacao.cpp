/*
 * Builds the window that compares two years or two months of expenses or receipts, with one tab
 * for each kind of period. A table tells the tabs apart by captions and control names, and a
 * single class lays out both from it. The compare button reads the two choices, has the comparison
 * worked out and shows its sections in the panel and its captions in the labels above them. Each
 * opening sets the choices back to today but leaves figures already worked out.
 */
#include "analysis/analysis.h"
#include "analysis/comparacao.h"
#include "analysis/painel_de_resumo.h"

#include <QTabWidget>
#include <array>

namespace orvalis {
namespace {

/// What tells the tab of years from the tab of months.
struct Aba {
    const char* titulo;
    /// Part of most control names.
    const char* unidade;
    // In this pair and the next two, index 0 belongs to the first period and index 1 to the
    // second.
    const char* convites[2];
    const char* cboano[2];
    const char* cbomes[2];
    const char* cmdcomparar;
    const char* lblresultado;
    const char* txtresultado;
    // In both titles "%1" becomes the side's noun when the save buttons are made.
    const char* tituloDoTxt;
    const char* tituloDoHtml;
};

constexpr Aba kAnos{.titulo = "Comparativo entre anos",
                    .unidade = "ano",
                    .convites = {"Comparar ano de: ", "Com o ano de:"},
                    .cboano = {"cboano1", "cboano2"},
                    .cbomes = {"", ""},
                    .cmdcomparar = "cmdok",
                    .lblresultado = "lblresultado",
                    .txtresultado = "txtresultado",
                    .tituloDoTxt = "Salvar comparação de %1 entre anos em txt",
                    .tituloDoHtml = "Salvar comparação de %1 por ano em html"};

constexpr Aba kMeses{.titulo = "Comparativo entre meses",
                     .unidade = "mes",
                     .convites = {"Comparar mês de: ", "Com o mês de:"},
                     .cboano = {"cboanomes1", "cboanomes2"},
                     .cbomes = {"cbomes1", "cbomes2"},
                     .cmdcomparar = "cmdmes",
                     .lblresultado = "lblresultado2",
                     .txtresultado = "txtresultado2",
                     .tituloDoTxt = "Salvar comparação de %1 entre meses em txt",
                     .tituloDoHtml = "Salvar comparação de %1 por mês em html"};

class AbaDeComparacao : public PainelDeResumo {
public:
    AbaDeComparacao(Contexto& ctx, const Lado& lado, const Aba& aba)
        : PainelDeResumo(ctx),
          lado_(lado), escolhas_{EscolhaDePeriodo(QString::fromUtf8(aba.cboano[0]), QString::fromUtf8(aba.cbomes[0])),
                                 EscolhaDePeriodo(QString::fromUtf8(aba.cboano[1]), QString::fromUtf8(aba.cbomes[1]))} {
        const QString unidade = QString::fromUtf8(aba.unidade);
        QLayout* escolhas = montarEscolhas(aba);
        // The names are put together from the unit: "ano" and '1' give "lblano1" and "txtano1".
        // The three calls must stay in this order, first period, second and differences, because
        // each adds its label to legendas_ and mostrar matches labels to sections by position.
        QLayout* primeiro = montarSecao("lbl" + unidade + '1', {192, 192, 255}, "txt" + unidade + '1');
        QLayout* segundo = montarSecao("lbl" + unidade + '2', {192, 255, 192}, "txt" + unidade + '2');
        QLayout* diferencas =
            montarSecao(QString::fromUtf8(aba.lblresultado), kAmarelo, QString::fromUtf8(aba.txtresultado));
        setLayout(comMargens(pilha({escolhas, estica(fileira({estica(primeiro), estica(segundo)}), 14),
                                    estica(diferencas, 20), montarBotoes(aba)})));
    }

    // Until something is compared, the captions follow the choices. Afterwards only the choices go
    // back to today, and the first one gives both captions of the blank state.
    void voltarParaHoje() {
        for (EscolhaDePeriodo& escolha : escolhas_)
            escolha.voltarPara(ctx.hoje());
        // Figures keep the captions that say which periods they are of.
        if (!comparou_)
            mostrar(comparacaoEmBranco(lado_, escolhas_[0].escolhido()));
    }

private:
    QLayout* montarEscolhas(const Aba& aba) {
        std::vector<Item> itens;
        for (size_t i = 0; i < escolhas_.size(); ++i) {
            itens.push_back(rotulo(QString::fromUtf8(aba.convites[i])));
            // A choice may have no month box, so it is tested before it is laid out.
            if (escolhas_[i].cbomes)
                itens.push_back(estica(escolhas_[i].cbomes, 3));
            itens.push_back(estica(escolhas_[i].cboano, 2));
        }
        QPushButton* cmdcomparar = botao(QString::fromUtf8(aba.cmdcomparar), "COMPARAR", "view-statistics");
        // The flag is set last: if the comparison throws, it stays as it was and a tab with no
        // figures keeps following the choices.
        aoClicar(cmdcomparar, [this] {
            mostrar(comparar(ctx, lado_, escolhas_[0].escolhido(), escolhas_[1].escolhido()));
            comparou_ = true;
        });
        itens.push_back(cmdcomparar);
        return fileira(itens);
    }

    QLayout* montarSecao(const QString& legenda, const QColor& cor, const QString& quadro) {
        legendas_ << linhaDeTotais({}, legenda);
        // The label just added is the last one, so it heads the section made here.
        return novaSecao(legendas_.last(), cor, quadroDeTexto(quadro));
    }

    QLayout* montarBotoes(const Aba& aba) {
        const QString unidade = QString::fromUtf8(aba.unidade);
        const QString assunto = lado_.escolher("despesas", "receitas");
        return fileira(
            {imprimirCom(botaoImprimir("Imprimir Comparação", "cmdimprimir" + unidade)),
             salvarCom(botaoTxt("cmdtxt" + unidade), Formato::Texto, QString::fromUtf8(aba.tituloDoTxt).arg(assunto)),
             salvarCom(botaoHtml("cmdhtml" + unidade), Formato::Html, QString::fromUtf8(aba.tituloDoHtml).arg(assunto)),
             kMola, botaoSair("Sair", "cmdsair" + unidade)});
    }

    // Every Resumo shown here needs a section for each label. Both comparar and comparacaoEmBranco
    // give three, as many as the constructor makes labels.
    void mostrar(const Resumo& comparacao) {
        exibir(comparacao);
        for (qsizetype i = 0; i < legendas_.size(); ++i)
            legendas_[i]->setText(comparacao.secoes[i].legenda);
    }

    Lado lado_;
    std::array<EscolhaDePeriodo, 2> escolhas_;
    QList<QLabel*> legendas_;
    // Never set back, so the figures survive for as long as the tab does.
    bool comparou_ = false;
};

class FrmComparacao : public Janela {
public:
    // Tall enough to read all the differences without scrolling.
    FrmComparacao(Contexto& ctx, const Lado& lado)
        : Janela(ctx,
                 lado.escolher("Comparação entre meses e anos - Despesas", "Comparação entre meses e anos - Receitas"),
                 {{11784, 9750}}) {
        QTabWidget* XTab1 = nomeado(new QTabWidget, "XTab1");
        XTab1->setDocumentMode(true);
        // The years must come first, as the tab chosen below goes by position.
        for (const Aba* aba : {&kAnos, &kMeses}) {
            abas_ << new AbaDeComparacao(ctx, lado, *aba);
            // The tab widget becomes the owner of the panel, so abas_ holds plain pointers and
            // deletes nothing.
            XTab1->addTab(abas_.last(), QString::fromUtf8(aba->titulo));
        }
        // Expenses open on tab 0, the years, and receipts on tab 1, the months.
        XTab1->setCurrentIndex(lado.escolher(0, 1));
        setLayout(pilha({XTab1}));
    }

    // Both tabs are reset, the hidden one too, so that neither keeps an old choice when the user
    // turns to it.
    void voltarParaHoje() {
        for (AbaDeComparacao* aba : abas_)
            aba->voltarParaHoje();
    }

private:
    QList<AbaDeComparacao*> abas_;
};

// Each side has a window name of its own, so expenses and receipts are not asked for under the
// same one.
void abrirComparacao(Contexto& ctx, const Lado& lado) {
    ctx.janelas().abrir<FrmComparacao>(lado.escolher("frmcomparadesp", "frmcompararec"), lado).voltarParaHoje();
}

} // namespace

void comparardesp(Contexto& ctx) {
    abrirComparacao(ctx, kPagar);
}

void compararrec(Contexto& ctx) {
    abrirComparacao(ctx, kReceber);
}

} // namespace orvalis
