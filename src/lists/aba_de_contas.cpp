/*
 * Shows the accounts with their balances and works from one vector of them, saldos_. A load fills
 * that vector before it touches the list or the summary, and a row number of the list is an index
 * into it, so the two must change together. Editing, removal and printing take their account data
 * from the vector and not from a new read of the book.
 */
#include "lists/aba_de_contas.h"

#include "bank/bank.h"
#include "core/resumo_de_caixa.h"
#include "frame/impressao.h"
#include "frame/progresso.h"
#include "lists/resumos.h"
#include "store/contas.h"

namespace orvalis {
namespace {

/// The four columns and a scroll bar. Whatever more the window has goes to the summary.
constexpr int kLarguraDaLista = 760;

Grade gradeDe(std::vector<Saldo> saldos) {
    return Grade::de(
        std::move(saldos),
        std::vector<ColunaDe<Saldo>>{
            {"Banco/Caixa", 3000, [](const Saldo& s) { return s.conta.nome; }},
            {"Saldo(atual)", 1950, [](const Saldo& s) { return s.atual().emReais(); }, Qt::AlignRight},
            {"Informações", 4100, [](const Saldo& s) { return s.conta.informacoes; }},
            {"Saldo(Inicial)", 1950, [](const Saldo& s) { return s.conta.saldo.emReais(); }, Qt::AlignRight}});
}

std::vector<Saldo> lerSaldos(Contexto& ctx) {
    // Only the exact text "0" turns the calculation off; any other text leads to calcularSaldos
    // and its progress window.
    if (ctx.config.ler(chaves::AtualizarSaldo) != "0") {
        Progresso progresso(ctx, kProgressoDosSaldos);
        return calcularSaldos(ctx.banco(), std::nullopt, progresso.andamento());
    }
    std::vector<Saldo> iniciais;
    for (const Conta& conta : lerContas(ctx.banco()))
        iniciais.push_back({conta});
    return iniciais;
}

} // namespace

AbaDeContas::AbaDeContas(Contexto& ctx)
    : Aba(ctx, "lstcaixabanco", gradeDe({})), txtresucaixa_(quadroDeTexto("txtresucaixa")) {
    QWidget* contas = painel(pilha({rotuloEmNegrito(kTituloDasContas, "lblbanco"), estica(lista()),
                                    fileira({botaoAdicionar('b'), botaoAlterar('b'), botaoRemover('b'), kMola})}));
    contas->setMaximumWidth(kLarguraDaLista);
    QLayout* resumo = pilha({rotuloEmNegrito("Estatísticas de Caixa/Banco", "lblresumocaixa"), estica(txtresucaixa_)});
    setLayout(comMargens(fileira({estica(contas, 3), estica(resumo)})));
}

void AbaDeContas::preencher() {
    saldos_ = lerSaldos(ctx);
    // gradeDe takes its vector by value, so the grid gets a copy and saldos_ stays filled for the
    // summary and the row actions.
    lista()->mostrar(gradeDe(saldos_));
    resumircaixa();
}

void AbaDeContas::resumircaixa() {
    txtresucaixa_->setPlainText(resumoDeCaixa(saldos_));
    // The last row becomes the current one; with no rows the number passed is -1.
    lista()->selecionar(lista()->numeroDeLinhas() - 1);
}

void AbaDeContas::esvaziar() {
    saldos_.clear();
    txtresucaixa_->clear();
    lista()->esvaziar();
}

void AbaDeContas::adicionar() {
    abrirNovaConta(ctx);
}

bool AbaDeContas::abrirEdicaoDe(int linha) {
    // A copy: the opener may find the file replaced, which reloads the list.
    const Saldo escolhido = saldos_[linha];
    return abrirEdicaoDeConta(ctx, escolhido.conta.nome, escolhido.atual());
}

bool AbaDeContas::apagar(int linha) {
    // A copy, so the account removed is the one named in the question, even if saldos_ is refilled
    // while the question is open.
    const Conta conta = saldos_[linha].conta;
    if (!perguntar("Remover",
                   "Tem certeza que deseja remover " + conta.nome + " (" + conta.informacoes + ") do banco de dados?"))
        return false;
    removerConta(ctx.banco(), conta);
    return true;
}

void AbaDeContas::imprimirDados() {
    imprimir(ctx, this, [this] { return contasImpressas(saldos_, ctx.identidade()); });
}

} // namespace orvalis
