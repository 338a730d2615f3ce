/*
 * Shows expenses, income and balance for each bank account, in a window whose four tabs differ in
 * how they choose the period. A tab's button runs a callback that turns its controls into a
 * `Periodo`, or into none for the whole history, and hands it to `Aba::ver`. That method computes
 * the balances once and fills both the list and the totals from the same result. Until the button
 * is pressed a tab shows headings without rows.
 */
#include "bank/bank.h"
#include "controls/campos.h"
#include "controls/controles.h"
#include "controls/lista.h"
#include "core/resumo_de_caixa.h"
#include "frame/janela.h"
#include "frame/progresso.h"
#include "store/contas.h"

#include <QButtonGroup>
#include <QCalendarWidget>
#include <QTabWidget>

namespace orvalis {
namespace {

constexpr double kLarguraDaColuna = 2350;
constexpr int kLarguraDaEscolha = 290;

// Negative when expenses exceed income: 100 in and 130 out give -30. The list column and the
// totals line both use it, so they follow one rule.
Montante resultado(const Saldo& saldo) {
    return saldo.receitas - saldo.despesas;
}

// An empty vector gives the columns without rows, which is how `Aba` builds its list before the
// first calculation.
Grade listaDe(const std::vector<Saldo>& saldos) {
    // `std::function` can call a data member pointer as well as a plain function, so
    // `&Saldo::despesas` and `resultado` fit the same parameter. `parcela` is captured by value
    // because the column outlives this call.
    const auto valor = [](const QString& titulo, std::function<Montante(const Saldo&)> parcela) -> ColunaDe<Saldo> {
        return {titulo, kLarguraDaColuna, [parcela](const Saldo& s) { return parcela(s).emReais(); }, Qt::AlignRight};
    };
    return Grade::de(
        saldos, std::vector<ColunaDe<Saldo>>{{"Banco", kLarguraDaColuna, [](const Saldo& s) { return s.conta.nome; }},
                                             valor("Despesas", &Saldo::despesas),
                                             valor("Lucros", &Saldo::receitas),
                                             valor("Saldo", resultado)});
}

QString totaisDe(const std::vector<Saldo>& saldos) {
    const Saldo total = somarSaldos(saldos);
    return "Total de despesas R$ " + total.despesas.texto() + " - Total de lucros R$ " + total.receitas.texto() +
           " - Saldo total R$ " + resultado(total).texto();
}

// The items are plain numbers from 2000 to 2500, both included, because the tabs read the choice
// back with `toInt`.
CaixaDeEscolha* caixaDeAno(const QString& nome, QDate hoje) {
    QStringList anos;
    for (int ano = 2000; ano <= 2500; ++ano)
        anos << QString::number(ano);
    auto* caixa = new CaixaDeEscolha(nome);
    caixa->definirItens(anos);
    caixa->definirTexto(QString::number(hoje.year()));
    return caixa;
}

/// One tab: a choice of period beside its list.
class Aba : public Painel {
public:
    struct Nomes {
        const char* titulo;
        const char* botao;
        const char* lista;
        const char* totais;
    };

    // The texts in `nomes` are converted here and not kept, so a temporary will do. `aoVer` is
    // copied into the click handler and may run long after the tab is built, so whatever it
    // captures must live as long as the tab.
    Aba(Contexto& ctx, const Nomes& nomes, Item escolha, std::function<void(Aba&)> aoVer)
        : Painel(ctx), lista_(new Lista(QString::fromUtf8(nomes.lista), listaDe({}))),
          totais_(linhaDeTotais({}, QString::fromUtf8(nomes.totais))) {
        QPushButton* ver = botao(QString::fromUtf8(nomes.botao), "Ver", "edit-find");
        QWidget* esquerda = painel(pilha({linhaDeTotais(QString::fromUtf8(nomes.titulo), {}), escolha, ver, kMola}));
        esquerda->setMinimumWidth(kLarguraDaEscolha);
        // Reserves three lines of text, so the list above keeps its height while the totals need
        // no more than that.
        totais_->setMinimumHeight(totais_->fontMetrics().lineSpacing() * 3);
        setLayout(comMargens(fileira({esquerda, estica(pilha({estica(lista_), totais_}))})));
        aoClicar(ver, [this, aoVer] { aoVer(*this); });
    }

    /// No period counts every date.
    void ver(std::optional<Periodo> periodo) {
        // The temporary `Progresso` lives until this statement ends, so it covers the whole
        // calculation and is gone before a warning can appear.
        const std::vector<Saldo> saldos = calcularSaldos(ctx.banco(), periodo, Progresso(ctx).andamento());
        // Returns before touching the widgets, so an earlier result stays on screen behind the
        // warning.
        if (saldos.empty())
            return avisar("Erro", "Não há nenhum banco cadastrado!");
        totais_->setText(totaisDe(saldos));
        lista_->mostrar(listaDe(saldos));
    }

private:
    Lista* lista_;
    QLabel* totais_;
};

class LucrosEDespesas : public Janela {
public:
    explicit LucrosEDespesas(Contexto& ctx) : Janela(ctx, "Relação de lucros x despesas", {{15200, 6400}}) {
        QTabWidget* abas = nomeado(new QTabWidget, "XTab1");
        abas->addTab(abaGeral(), "Relação Geral");
        abas->addTab(abaDoDia(), "Por dia");
        abas->addTab(abaDoMes(), "Por mês");
        // `addTab` returns the index of the new tab, here 3, so the yearly tab is both the last
        // one and the one open at the start.
        abas->setCurrentIndex(abas->addTab(abaDoAno(), "Por ano"));
        setLayout(comMargens(pilha({abas})));
    }

private:
    Aba* abaGeral() {
        QRadioButton* optgeral = opcao("optgeral", "Relação geral", true);
        auto* cbodata1 = new CaixaDeData("cbodata1", ctx.relogio);
        auto* cbodata2 = new CaixaDeData("cbodata2", ctx.relogio);
        return new Aba(ctx, {"Relação Geral / Personalizada", "cmdvergeral", "lstgeral", "lblgeral"},
                       painel(pilha({optgeral, opcao("optentredatas", "Entre datas"), fileira({cbodata1, cbodata2})})),
                       [=, this](Aba& aba) {
                           // The general option wins over whatever the date boxes hold. Otherwise
                           // both dates must yield a period; if they don't, the warning replaces
                           // the calculation and the list stays as it was.
                           if (optgeral->isChecked())
                               aba.ver(std::nullopt);
                           else if (const auto periodo = periodoDe(cbodata1, cbodata2))
                               aba.ver(periodo);
                           else
                               avisar("Erro", "As data inicial e a data final devem ser preenchidas!");
                       });
    }

    Aba* abaDoDia() {
        QCalendarWidget* caldia = nomeado(new QCalendarWidget, "caldia");
        caldia->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        // Selected in advance, so the button has a day to work with before the user clicks on the
        // calendar.
        caldia->setSelectedDate(ctx.hoje());
        return new Aba(ctx, {"Relação diária", "cmdverdiario", "lstdia", "lbldia"}, rotulado("Selecione o dia", caldia),
                       [caldia](Aba& aba) { aba.ver(Periodo::dia(caldia->selectedDate())); });
    }

    Aba* abaDoMes() {
        // The group supplies the number of the chosen month through `checkedId`. January starts
        // checked and the group is exclusive, so there is a chosen month from the beginning.
        auto* optmes = new QButtonGroup(this);
        QVBoxLayout* meses = pilha({});
        meses->setSpacing(0);
        for (int mes = 1; mes <= 12; ++mes) {
            QString nome = nomeDoMes(mes);
            nome[0] = nome[0].toUpper();
            // Object names count from 0 while group ids count from 1: March is "optmes2" with id
            // 3. Only the id reaches the calculation.
            QRadioButton* opcaoDoMes = opcao("optmes" + QString::number(mes - 1), nome, mes == 1);
            optmes->addButton(opcaoDoMes, mes);
            meses->addWidget(opcaoDoMes);
        }
        CaixaDeEscolha* cboano3 = caixaDeAno("cboano3", ctx.hoje());
        return new Aba(ctx, {"Relação mensal", "cmdvermensal", "lstmes", "lblmes"},
                       pilha({grupo("Selecione o mês", meses), fileira({rotulo("Selecione o ano"), estica(cboano3)})}),
                       [=](Aba& aba) {
                           // Year and month come from the controls, and day 1 completes the date
                           // because every month has it: 2024 and March give 1 March 2024.
                           aba.ver(Periodo::mes({cboano3->texto().toInt(), optmes->checkedId(), 1}));
                       });
    }

    Aba* abaDoAno() {
        CaixaDeEscolha* cboano4 = caixaDeAno("cboano4", ctx.hoje());
        return new Aba(ctx, {"Relação anual", "cmdveranual", "lstano", "lblano"},
                       fileira({rotulo("Selecione o ano"), estica(cboano4)}), [cboano4](Aba& aba) {
                           // Only the year is chosen here; 1 January completes the date.
                           aba.ver(Periodo::ano({cboano4->texto().toInt(), 1, 1}));
                       });
    }
};

} // namespace

void abrirLucrosEDespesas(Contexto& ctx) {
    ctx.janelas().abrir<LucrosEDespesas>("frmrelacaodesluc");
}

} // namespace orvalis
