/*
 * Builds filter panels from a description and turns the user's choices into a Filtro.
 * formaDoPainel fills a FormaDoPainel with the rows and control names of a table, the
 * PainelDeFiltros constructor makes the widgets from it, and filtro reads them back when a result
 * is wanted. Rows that a form leaves out keep null pointers, which the reading methods must allow
 * for. JanelaDeFiltros stacks several such panels and shows one at a time.
 */
#include "reports/painel_de_filtros.h"

#include "core/nomes.h"
#include "store/centros.h"
#include "store/contas.h"
#include "store/contatos.h"

#include <QStackedLayout>

namespace orvalis {
namespace {

// A null tick box means that the filter cannot be switched off, so it counts as on. estatus does
// not use this test, because there a null box means that the row does not exist.
bool ligado(const QCheckBox* marcador) {
    return !marcador || marcador->isChecked();
}

QCheckBox* marcadorDeFiltro(const QString& nome, const QString& texto, const QString& dica,
                            const QList<QWidget*>& governados) {
    QCheckBox* caixa = marcador(nome, texto);
    QFont fonte = caixa->font();
    fonte.setBold(true);
    caixa->setFont(fonte);
    caixa->setToolTip(dica);
    habilitarCom(caixa, governados);
    return caixa;
}

QLayout* sob(QWidget* legenda, Item controles) {
    // A fixed height keeps the caption from taking spare space away from the controls below it.
    legenda->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    QVBoxLayout* linha = pilha({legenda, controles});
    linha->setSpacing(4);
    return linha;
}

// A listed name is compared whole even where patterns are allowed, so characters in it that would
// mean something in a pattern do not. With "Luz" in a Padrao list, typing "Luz" gives igual and
// typing "Lu" gives padrao; under Trecho both give contem.
Criterio criterioDe(const LinhaDeNome& linha, const QString& texto) {
    if (linha.digitacao == Digitacao::Trecho)
        return Criterio::contem(texto);
    return linha.digitacao == Digitacao::Recusada || contemNome(linha.nomes, texto) ? Criterio::igual(texto)
                                                                                    : Criterio::padrao(texto);
}

// digitacao is left at its default, Recusada, so the party can only be picked from the list.
LinhaDeNome linhaDaParte(Banco& banco, const Lado& lado) {
    return {.campo = Campo::Parte,
            .marcador = lado.escolher("chkfornecedorp", "chkclir"),
            .texto = lado.escolher("Filtrar dados por fornecedor", "Filtrar dados por Cliente"),
            .caixa = lado.escolher("cbofornecedorp", "cboclir"),
            .nomes = nomesDosContatos(banco, lado),
            .dicaDoMarcador =
                lado.escolher("Selecione está opção para mostrar apenas dados do fornecedor selecionado abaixo", "")};
}

// mostrarOUltimo is off so that the box opens on the prompt instead of on the last name.
LinhaDeNome linhaDaDescricao(Banco& banco, const Lado& lado, Digitacao digitacao) {
    return {.campo = Campo::Descricao,
            .marcador = lado.escolher("chkdescricaop", "chkdescricaor"),
            .texto = "Filtrar dados por descrição / Plano de contas",
            .caixa = lado.escolher("cbodescricaop", "cbodescricaor"),
            .digitacao = digitacao,
            .nomes = nomesDosCentros(banco, lado),
            .mostrarOUltimo = false,
            .inicial = "Digite a descricão ou selecione um plano de conta"};
}

} // namespace

LinhaDeNome linhaDaOrigem(const QString& marcador, const QString& caixa, const QStringList& contas,
                          Digitacao digitacao) {
    return {.campo = Campo::Origem,
            .marcador = marcador,
            .texto = "Filtrar dados por conta origem",
            .caixa = caixa,
            .digitacao = digitacao,
            .nomes = contas,
            .dicaDoMarcador =
                "Selecione está opção para mostrar apenas os dados da conta bancário selecionada abaixo."};
}

FormaDoPainel formaDoPainel(Banco& banco, Tabela tabela, Digitacao digitacao) {
    // Read once, as the bank movements need the same accounts for both of their rows.
    const QStringList contas = nomesDasContas(banco);
    FormaDoPainel forma;
    if (tabela == Tabela::Bancario) {
        forma.nome = "picmovimento";
        forma.sufixo = "b";
        forma.estatusEmPilha = true;
        forma.linhas = {
            {Campo::Destino, "chkdestinob", "Filtrar dados por conta destino", "cbodestinob", digitacao, contas},
            linhaDaOrigem("chkorigemb", "cboorigemb", contas, digitacao)};
    } else {
        // On this branch the account row is always pick only; digitacao reaches just the
        // description row. The suffix has to be set before the rows, which build names such as
        // "chkorigemp" from it.
        const Lado& lado = ladoDe(tabela);
        forma.nome = lado.escolher("picpagar", "picreceber");
        forma.sufixo = lado.escolher("p", "r");
        forma.linhas = {
            linhaDaParte(banco, lado),
            linhaDaOrigem("chkorigem" + forma.sufixo, "cboorigem" + forma.sufixo, contas, Digitacao::Recusada),
            linhaDaDescricao(banco, lado, digitacao)};
    }
    forma.botaoVisualizar = "cmdnatela" + forma.sufixo;
    forma.botaoCancelar = "cmdcancelar" + forma.sufixo;
    return forma;
}

// The parameter is moved into forma_, so the other initializers read forma_ and not forma. This
// relies on forma_ being declared before the controls in the class, since members are initialized
// in the order of declaration.
PainelDeFiltros::PainelDeFiltros(Contexto& ctx, FormaDoPainel forma, QWidget* aoLado)
    : Painel(ctx), forma_(std::move(forma)), cbodata1_(new CaixaDeData("cbodata1" + forma_.sufixo, ctx.relogio)),
      cbodata2_(new CaixaDeData("cbodata2" + forma_.sufixo, ctx.relogio)),
      cmdvisualizar_(botao(forma_.botaoVisualizar, forma_.textoDeVisualizar, forma_.iconeDeVisualizar)) {
    setObjectName(forma_.nome);
    std::vector<Item> linhas;
    if (!forma_.opcaoDeCadastro.isEmpty())
        linhas.push_back(montarBase());
    linhas.push_back(montarDatas());
    if (forma_.estatus != FormaDoPainel::Estatus::SemLinha)
        linhas.push_back(montarEstatus());
    // montarNome ends up changing the names inside these same elements through listar. That is
    // allowed during the loop because no element is added or removed.
    for (const LinhaDeNome& linha : forma_.linhas)
        linhas.push_back(montarNome(linha));

    QVBoxLayout* filtros = pilha(linhas);
    filtros->setSpacing(12);
    // The stretch takes the spare height, so the rows stay together at the top.
    filtros->addStretch(1);
    QHBoxLayout* corpo = fileira({estica(filtros)});
    corpo->setSpacing(16);
    if (aoLado)
        corpo->addWidget(aoLado);
    setLayout(
        comMargens(pilha({titulo(forma_.titulo), divisoria(), estica(corpo), divisoria(),
                          fileira({kMola, cmdvisualizar_, botaoSair("Cancelar", forma_.botaoCancelar), kMola})})));
}

Item PainelDeFiltros::montarBase() {
    optvencimento_ = opcao(forma_.opcaoDeVencimento, "Data de Vencimento");
    // When disabled, this option cannot be chosen, and the registration date, marked from the
    // start, remains the basis.
    optvencimento_->setEnabled(forma_.temVencimento);
    return sob(rotuloEmNegrito("Baseado em:"),
               painel(fileira({estica(opcao(forma_.opcaoDeCadastro, "Data de Cadastro", true)), //
                               estica(optvencimento_)})));
}

Item PainelDeFiltros::montarDatas() {
    QLayout* datas = fileira({estica(cbodata1_), rotulo("e"), estica(cbodata2_)});
    // This return leaves chkdata_ null, which ligado reads as a period that is always on.
    if (!forma_.rotuloDasDatas.isEmpty())
        return sob(rotuloEmNegrito(forma_.rotuloDasDatas), datas);
    chkdata_ = marcadorDeFiltro("chkdata" + forma_.sufixo, "Filtrar dados por data",
                                "Selecione está opção para mostrar apenas dados entre as datas definidas abaixo",
                                {cbodata1_, cbodata2_});
    QLabel* entre = rotulo("Mostrar apenas dados entre:");
    entre->setAlignment(Qt::AlignCenter);
    return sob(chkdata_, sob(entre, datas));
}

Item PainelDeFiltros::montarEstatus() {
    const QString& sufixo = forma_.sufixo;
    const bool marcado = forma_.estatus == FormaDoPainel::Estatus::ConcluidoMarcado;
    // Only this option is kept as a member: estatus needs no more than whether it is marked.
    optpendente_ = opcao("optpendente" + sufixo, "Apenas Pendente");
    QRadioButton* optconcluido = opcao("optconcluido" + sufixo, "Apenas Concluído", marcado);
    QLayout* opcoes = nullptr;
    if (forma_.estatusEmPilha)
        opcoes = pilha({optconcluido, optpendente_});
    else
        opcoes = fileira({estica(optconcluido), estica(optpendente_)});
    QWidget* quadro =
        painel(opcoes, forma_.quadroDoEstatus.isEmpty() ? "frameestatus" + sufixo : forma_.quadroDoEstatus);
    // The tick box governs the frame, and through it both options at once.
    chkestatus_ = marcadorDeFiltro(
        "chkestatus" + sufixo, "Filtrar dados por Estatus",
        "Selecione está opção para mostrar apenas os dados que tiverem o estatu definido abaixo", {quadro});
    return sob(chkestatus_, quadro);
}

Item PainelDeFiltros::montarNome(const LinhaDeNome& linha) {
    CaixaDeLista* caixa = nullptr;
    if (linha.digitacao == Digitacao::Recusada)
        caixa = new CaixaDeEscolha(linha.caixa);
    else
        caixa = new CaixaDeSugestao(linha.caixa, CaixaDeSugestao::Completar::Nao);
    caixa->setToolTip(linha.dicaDaCaixa);
    QCheckBox* marcador = linha.marcador.isEmpty()
                              ? nullptr
                              : marcadorDeFiltro(linha.marcador, linha.texto, linha.dicaDoMarcador, {caixa});
    // Must come before listar, which looks the box up in linhas_. Since the constructor adds the
    // rows in order, the same index serves linhas_ and forma_.linhas.
    linhas_.push_back({marcador, caixa});
    listar(linha.campo, linha.nomes);
    return marcador ? sob(marcador, caixa) : sob(rotuloEmNegrito(linha.texto), caixa);
}

// Finds the first row with that field, so a field may stand in one row only. For a field without a
// row the result is the number of rows, which the callers' at() rejects with an exception.
size_t PainelDeFiltros::indiceDe(Campo campo) const {
    return std::ranges::find(forma_.linhas, campo, &LinhaDeNome::campo) - forma_.linhas.begin();
}

void PainelDeFiltros::listar(Campo campo, const QStringList& nomes) {
    const size_t indice = indiceDe(campo);
    LinhaDeNome& linha = forma_.linhas.at(indice);
    // During construction nomes is this very list, so the assignment is to itself and changes
    // nothing.
    linha.nomes = nomes;
    linhas_[indice].caixa->definirItens(nomes);
    // A refill also resets the box: what was chosen or typed before is lost.
    linhas_[indice].caixa->definirTexto(linha.mostrarOUltimo && !nomes.isEmpty() ? nomes.last() : linha.inicial);
}

void PainelDeFiltros::aoVisualizar(std::function<void()> acao, std::function<void()> semDatas) {
    aoClicar(cmdvisualizar_, [this, acao = std::move(acao), semDatas = std::move(semDatas)] {
        // The period blocks the action only when it is on and incomplete. With the dates unticked,
        // acao runs although periodo() is empty.
        if (!ligado(chkdata_) || periodo())
            return acao();
        // Runs before the message, so its effect is already there when the user reads it.
        if (semDatas)
            semDatas();
        avisar("Erro", forma_.faltamDatas);
    });
}

// An empty result means either that the filter is off or that periodoDe found no complete pair of
// dates. aoVisualizar tests the tick box as well to tell the two apart.
std::optional<Periodo> PainelDeFiltros::periodo() const {
    return ligado(chkdata_) ? periodoDe(cbodata1_, cbodata2_) : std::nullopt;
}

std::optional<QString> PainelDeFiltros::estatus() const {
    if (!chkestatus_ || !chkestatus_->isChecked())
        return std::nullopt;
    // Whatever is not pending counts as concluded, also when neither option is marked.
    return optpendente_->isChecked() ? kPendente : kConcluido;
}

std::optional<QString> PainelDeFiltros::nome(Campo campo) const {
    const Linha& linha = linhas_.at(indiceDe(campo));
    return ligado(linha.marcador) ? std::optional(linha.caixa->texto()) : std::nullopt;
}

Filtro PainelDeFiltros::filtro(Tabela tabela) const {
    Filtro filtro(tabela);
    // The due date is used only if the form has that option and it is marked; otherwise the period
    // applies to Campo::Data.
    filtro.entre(periodo(), optvencimento_ && optvencimento_->isChecked() ? Campo::Vencimento : Campo::Data);
    // Picks one of the two Criterio functions first and then calls it with the chosen status.
    if (const auto escolhido = estatus())
        filtro.onde(Campo::Estatus, (forma_.estatusComoTrecho ? Criterio::contem : Criterio::igual)(*escolhido));
    for (const LinhaDeNome& linha : forma_.linhas) {
        if (const auto texto = nome(linha.campo))
            filtro.onde(linha.campo, criterioDe(linha, *texto));
    }
    return filtro;
}

JanelaDeFiltros::JanelaDeFiltros(Contexto& ctx, const QString& titulo, QSize twips)
    : Janela(ctx, titulo, {twips}), paineis_(new QStackedLayout(this)) {
    // Its choice boxes list the registers of the old file.
    fecharAoTrocarBanco();
}

// Adding the panel to the layout gives it to the window, which deletes it. The pointer is returned
// for wiring, such as aoVisualizar, and its place in the order of adding is the number that exibir
// takes.
PainelDeFiltros* JanelaDeFiltros::adicionar(FormaDoPainel forma, QWidget* aoLado) {
    auto* painel = new PainelDeFiltros(ctx, std::move(forma), aoLado);
    paineis_->addWidget(painel);
    return painel;
}

// The panel is switched before the window appears, so the previous one is not seen first. A number
// without a panel leaves the current one in front.
void JanelaDeFiltros::exibir(int painel) {
    paineis_->setCurrentIndex(painel);
    mostrar();
}

} // namespace orvalis
