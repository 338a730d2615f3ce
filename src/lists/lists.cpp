/*
 * Builds the four tabs with their popups and passes on to them what the main window asks for and
 * what Avisos reports. A notice names a Tabela, which abaDe turns into the tab to refresh or show;
 * the accounts tab has no Tabela there and is reached directly. Its balances are listed again when
 * it is entered or when a notice arrives while it is in sight. Loading the filters, the look and
 * the columns is left to separate calls, none of which the constructor makes.
 */
#include "lists/lists.h"

#include "lists/aba_de_contas.h"
#include "lists/aba_de_lancamentos.h"
#include "lists/aba_de_movimentos.h"
#include "lists/popups.h"

#include <QScopedValueRollback>
#include <QTabWidget>

namespace orvalis {

Abas::Abas(Contexto& ctx, std::function<void()> abrirConfiguracoes)
    : Painel(ctx), xtab_(nomeado(new QTabWidget, "xtab")), pagar_(new AbaDeLancamentos(ctx, kPagar)),
      receber_(new AbaDeLancamentos(ctx, kReceber)), movimentos_(new AbaDeMovimentos(ctx, abrirConfiguracoes)),
      contas_(new AbaDeContas(ctx)) {
    // The order of these calls fixes the indexes that ativarAba takes.
    xtab_->addTab(pagar_, icone("view-financial-category-expense"), "Despesas");
    xtab_->addTab(receber_, icone("view-financial-category-income"), "Receitas");
    xtab_->addTab(movimentos_, icone("exchange-positions"), "Movimento Bancário");
    xtab_->addTab(contas_, icone("view-bank"), "Caixa e banco");
    xtab_->setIconSize({22, 22});
    setLayout(pilha({xtab_}));

    // The popups keep references to the tabs, to ctx and, where a view column can be chosen, to a
    // field of ordemDasVisoes_, so all of these must outlive the menus.
    pagar_->definirPopup(poplancamentos(ctx, *pagar_, ordemDasVisoes_, abrirConfiguracoes));
    receber_->definirPopup(poplancamentos(ctx, *receber_, ordemDasVisoes_, abrirConfiguracoes));
    movimentos_->definirPopup(popmovimento(ctx, *movimentos_, ordemDasVisoes_, abrirConfiguracoes));
    contas_->definirPopup(popcaixa(ctx, *contas_));

    // Connected after the tabs are in, because QTabWidget emits currentChanged for the first tab
    // added, and nothing is to be loaded yet.
    ao(xtab_, &QTabWidget::currentChanged, [this] { xtab_TabChange(); });
    ouvirAvisos();
}

void Abas::ouvirAvisos() {
    ao(&ctx.avisos, &Avisos::registroGravado, [this](Tabela tabela) {
        if (ctx.config.ligada(chaves::ExibirPrincipal))
            mostrarGravado(tabela);
    });
    ao(&ctx.avisos, &Avisos::registrosAlterados, [this](Tabela tabela) { abaDe(tabela)->atualizar(); });
    ao(&ctx.avisos, &Avisos::abaPedida, [this](Tabela tabela) { xtab_->setCurrentWidget(abaDe(tabela)); });
    // Out of sight the balances can wait: entering their tab always works them out anew.
    ao(&ctx.avisos, &Avisos::contaGravada, [this] {
        if (ctx.config.ligada(chaves::ExibirPrincipal) && xtab_->currentWidget() == contas_)
            listarcaixabanco();
    });
    // Unlike a saved record, an outdated one is refreshed whatever ExibirPrincipal says, and the
    // tab in front stays in front.
    ao(&ctx.avisos, &Avisos::registroDesatualizado, [this](Tabela tabela) {
        abaDe(tabela)->atualizar();
        if (xtab_->currentWidget() == contas_)
            listarcaixabanco();
    });
    ao(&ctx.avisos, &Avisos::contaDesatualizada, [this] {
        if (xtab_->currentWidget() == contas_)
            listarcaixabanco();
    });
    ao(&ctx.avisos, &Avisos::bancoTrocado, [this] { recarregarTudo(); });
}

// Gives one of the three tabs of records, never contas_.
AbaDeRegistros* Abas::abaDe(Tabela tabela) const {
    if (tabela == Tabela::Bancario)
        return movimentos_;
    return ladoDe(tabela).escolher(pagar_, receber_);
}

// Entering the movements tab does nothing here; entering payables or receivables refills just
// their filter boxes.
void Abas::xtab_TabChange() {
    if (trocandoPorAviso_)
        return;
    if (xtab_->currentWidget() == contas_) {
        SalvarColuna();
        listarcaixabanco();
    } else if (xtab_->currentWidget() == pagar_) {
        dadospagar();
    } else if (xtab_->currentWidget() == receber_) {
        dadosreceber();
    }
}

void Abas::mostrarGravado(Tabela tabela) {
    // The update below refills the boxes, which the change of tab would do a second time.
    const QScopedValueRollback trocando(trocandoPorAviso_, true);
    // currentChanged is emitted within this call, so the flag has to be set already. The rollback
    // clears it even if the update throws.
    xtab_->setCurrentWidget(abaDe(tabela));
    abaDe(tabela)->atualizar();
}

void Abas::recarregarTudo() {
    // Should one load fail, no list may go on showing keys of the old file.
    const std::initializer_list<Aba*> abas{pagar_, receber_, movimentos_, contas_};
    for (Aba* aba : abas)
        aba->esvaziar();
    for (Aba* aba : abas)
        aba->atualizar();
}

void Abas::CarregarDados() {
    pagar_->CarregarDados();
    receber_->CarregarDados();
    movimentos_->CarregarDados();
    movimentos_->salvartudo();
}

void Abas::CarregarConfigSoft() {
    const Aparencia aparencia = Aparencia::ler(ctx.config);
    for (ListaPrincipal* lista : {pagar_->lista(), receber_->lista(), movimentos_->lista(), contas_->lista()})
        lista->aplicar(aparencia);
}

void Abas::CarregarColuna() {
    for (const Tabela tabela : {Tabela::Pagar, Tabela::Receber, Tabela::Bancario})
        abaDe(tabela)->CarregarColuna();
}

// A failure in one tab does not keep the others from being saved: the reasons are gathered and
// thrown together at the end. colunasRelatadas_ is set only when there is something to report, and
// from then on later failures pass in silence.
void Abas::SalvarColuna() {
    QStringList falhas;
    for (const Tabela tabela : {Tabela::Pagar, Tabela::Receber, Tabela::Bancario}) {
        try {
            abaDe(tabela)->SalvarColuna();
        } catch (const Falha& falha) {
            falhas << falha.motivo();
        }
    }
    // The layout is saved each time the main window is active again, which closing a message box makes it: a file
    // that cannot be written is told once a run, or the box would come back without end.
    if (!falhas.isEmpty() && !std::exchange(colunasRelatadas_, true))
        throw Falha(falhas.join("\r\n"));
}

void Abas::listarpagar() {
    pagar_->listar();
}

void Abas::listarreceber() {
    receber_->listar();
}

void Abas::listarmovimento() {
    movimentos_->listar();
}

void Abas::listarcaixabanco() {
    contas_->listar();
}

void Abas::dadospagar() {
    pagar_->listarNomes();
}

void Abas::dadosreceber() {
    receber_->listarNomes();
}

void Abas::adicionarpagar() {
    pagar_->adicionar();
}

void Abas::adicionarreceber() {
    receber_->adicionar();
}

void Abas::adicionarmovimento() {
    movimentos_->adicionar();
}

void Abas::adicionarbanco() {
    contas_->adicionar();
}

// Asking for the tab already in front emits no currentChanged, so nothing is refilled or listed.
void Abas::ativarAba(int aba) {
    xtab_->setCurrentIndex(aba);
}

} // namespace orvalis
