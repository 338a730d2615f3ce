/*
 * Builds and reads the fields common to the forms that enter payables and receivables. The names
 * are read first, outside the window; preparar then sets the side, the wording and the lists, and
 * the three carregar methods can later refresh one list each. Saving starts at cmdinserir, which
 * calls the derived window's gravar; faltamDados and lerCampos are there for it to check the
 * fields and collect their values.
 */
#include "entries/formulario.h"

#include "core/nomes.h"
#include "store/centros.h"
#include "store/contas.h"
#include "store/contatos.h"

namespace orvalis {
namespace {

constexpr AoFalhar kAvisoAoCadastrar{kErroAoCadastrar.texto, Icone::Aviso};

QStringList emOrdem(QStringList nomes) {
    ordenarNomes(nomes);
    return nomes;
}

// Without a neighbour the box itself is the layout item, so a form with no button beside it needs
// no extra row.
Item comVizinho(QWidget* caixa, QWidget* vizinho) {
    if (!vizinho)
        return caixa;
    QHBoxLayout* par = fileira({estica(caixa), vizinho});
    par->setSpacing(4);
    return par;
}

} // namespace

// All three lists are read before any is shown, so a read that throws leaves the boxes as they
// were.
NomesDoLancamento NomesDoLancamento::ler(Banco& banco, const Lado& lado) {
    return {emOrdem(nomesDasContas(banco)), emOrdem(nomesDosContatos(banco, lado)),
            emOrdem(nomesDosCentros(banco, lado))};
}

FormularioDeLancamento::FormularioDeLancamento(Contexto& ctx, QSize twips)
    : Janela(ctx, {}, {.twips = twips, .SempreVisivel = true}), cboorigem(new CaixaDeEscolha("cboorigem")),
      txtdocumento(caixaDeTexto("txtdocumento")), txtdata(new CaixaDeData("txtdata", ctx.relogio)),
      txtdescricao(new CaixaDeSugestao("txtdescricao")), cbotipo(new CaixaDeSugestao("cbotipo")),
      cbomoeda(new CaixaDeEscolha("cbomoeda", {"R$", "$", "€", "¥", "£"})), txtvalor(new CaixaDeValor("txtvalor")),
      cboestatus(new CaixaDeEscolha("cboestatus", {kPendente, kConcluido})),
      cmdinserir(botao("cmdinserir", {}, "dialog-ok-apply")),
      cmdcancelar(botao("cmdcancelar", "&Cancelar", "dialog-cancel")), PIC1(rotulo("FORNECEDOR (CREDOR)", "PIC1")),
      PIC2(rotulo("CLIENTE (DEVEDOR)", "PIC2")) {
    cboorigem->setToolTip(
        "Selecione a conta de origem desta operação(para castrar uma conta utilize a guia movimento de báncario)");
    txtdocumento->setToolTip(
        "Coloque o numero do documento, nota fiscal, ordem de serviço, numero da nota, etc (campo opcional)");
    txtdescricao->setToolTip("Selecione o plano de conta ou digite uma descrição para a despesa/receita");
    cbotipo->setToolTip("Selecione o fornecedor/cliente");
    cbomoeda->setToolTip("Selecione o tipo de moeda");
    txtvalor->setToolTip("Digite o valor");
    cboestatus->setToolTip("Estatus da operação");
    txtdata->definirData(ctx.hoje());
    foraDaTabulacao({cmdinserir, cmdcancelar});

    aoClicar(
        cmdinserir, [this] { gravar(); }, kAvisoAoCadastrar);
    aoClicar(cmdcancelar, [this] { close(); });
    ao(&ctx.avisos, &Avisos::contatoGravado, [this](const Lado& lado, const QString& nome, bool) {
        // A contact of the other side would become the wrong kind of party.
        if (lado != lado_)
            return;
        // The list is reloaded before the derived window is told, so the new name can already be
        // among the items when it is put in the box.
        carregarpartes();
        aoChegarContato(nome);
    });
}

// Both party labels are laid out and preparar shows one of them, so the same window can change
// side.
QLayout* FormularioDeLancamento::montarTopo(QWidget* aoLadoDaConta, QWidget* aoLadoDoCentro, QWidget* aoLadoDaParte) {
    QVBoxLayout* parte = pilha({PIC1, PIC2, comVizinho(cbotipo, aoLadoDaParte)});
    parte->setSpacing(3);
    return pilha({fileira({estica(rotulado("CONTA ORIGEM", comVizinho(cboorigem, aoLadoDaConta)), 3),
                           estica(rotulado("DOCUMENTO", txtdocumento), 2), rotulado("DATA", txtdata)}),
                  rotulado("DESCRIÇÃO / PLANO DE CONTAS", comVizinho(txtdescricao, aoLadoDoCentro)), parte});
}

void FormularioDeLancamento::preparar(const Lado& lado, const NomesDoLancamento& nomes, const QString& titulo,
                                      const QString& acao) {
    // Later reloads of parties and centres, and the filter on saved contacts, go by this side, so
    // preparar has to run before them.
    lado_ = lado;
    setWindowTitle(titulo);
    cmdinserir->setText(acao);
    // Hiding comes first, or the window would grow to hold both.
    lado.escolher(PIC2, PIC1)->hide();
    lado.escolher(PIC1, PIC2)->show();
    // For a payable PIC2 is hidden and PIC1 shown, and the box takes its accessible name from
    // PIC1.
    cbotipo->setAccessibleName(lado.escolher(PIC1, PIC2)->text());
    cboorigem->recomecarCom(nomes.contas);
    cbotipo->recomecarCom(nomes.partes);
    txtdescricao->recomecarCom(nomes.centros);
}

void FormularioDeLancamento::carregarbanco() {
    cboorigem->definirItens(emOrdem(nomesDasContas(ctx.banco())));
}

void FormularioDeLancamento::carregarpartes() {
    cbotipo->definirItens(emOrdem(nomesDosContatos(ctx.banco(), lado_)));
}

void FormularioDeLancamento::carregarcentros() {
    txtdescricao->definirItens(emOrdem(nomesDosCentros(ctx.banco(), lado_)));
}

// Gathers every blank field before it speaks, so a missing value and a missing date come as one
// message with two names. Spaces alone count as blank. Account, document, currency and status are
// not checked.
bool FormularioDeLancamento::faltamDados(const QLineEdit* txtvencimento) {
    QStringList emBranco;
    const auto exigir = [&](const QString& campo, const QString& texto) {
        if (aparar(texto).isEmpty())
            emBranco << campo;
    };
    exigir("Descrição", txtdescricao->texto());
    exigir("Forcenedor/cliente", cbotipo->texto());
    exigir("Valor", txtvalor->text());
    exigir("Data", txtdata->text());
    // Null stands for a form with no due date.
    if (txtvencimento)
        exigir("Vencimento", txtvencimento->text());
    if (!emBranco.isEmpty())
        avisar("Erro", "Os seguintes dados estão em branco: \r\n\r\n" + emBranco.join("\r\n"));
    return !emBranco.isEmpty();
}

// Leaves vencimento and informacoes unset for the caller to fill. Run faltamDados first, so that
// blanks are reported together by name before dataExigida demands a date.
Lancamento FormularioDeLancamento::lerCampos() const {
    return {.data = txtdata->dataExigida(),
            .valor = txtvalor->valor(),
            .descricao = txtdescricao->texto(),
            .parte = cbotipo->texto(),
            .origem = cboorigem->texto(),
            .estatus = cboestatus->texto(),
            .documento = textoComBranco(txtdocumento->text()),
            .moeda = cbomoeda->texto()};
}

} // namespace orvalis
