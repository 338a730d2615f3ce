/*
 * Completes the entry form shared by adding and editing: it adds the due date and the notes,
 * arranges the fields and puts a "+" beside account, centre and party that opens the matching
 * register. Names come back in two ways, new accounts and contacts by signal, centres by direct
 * calls on the forms that abertas finds. The form stays above other windows, gives that up when a
 * register opens and takes it back when activated.
 */
#include "entries/ficha.h"

#include "bank/bank.h"
#include "contacts/contacts.h"
#include "core/nomes.h"
#include "entries/entries.h"

#include <QShortcut>
#include <QWindow>

namespace orvalis {

QList<FichaDeLancamento*> FichaDeLancamento::abertas(Contexto& ctx, const Lado& lado) {
    QList<FichaDeLancamento*> fichas;
    for (const char* nome : {kJanelaDeAdicao, kJanelaDeEdicao}) {
        // A window counts only if it exists and shows the same side, so a receivable being edited
        // is not touched by a change of cost centres.
        if (auto* ficha = ctx.janelas().achar<FichaDeLancamento>(QString::fromUtf8(nome));
            ficha && ficha->lado() == lado)
            fichas << ficha;
    }
    return fichas;
}

FichaDeLancamento::FichaDeLancamento(Contexto& ctx, QSize twips, QWidget* ultimo)
    : FormularioDeLancamento(ctx, twips), txtvencimento(new CaixaDeData("txtvencimento", ctx.relogio)),
      txtinfo(caixaDeNotas("txtinfo")) {
    txtinfo->setToolTip("informações adicionais");
    QVBoxLayout* corpo =
        pilha({montarTopo(botaoDeCadastro("cmdbancoinc", [&ctx] { abrirNovaConta(ctx); }),
                          botaoDeCadastro("cmddescinc", [this, &ctx] { abrirCentros(ctx, lado()); }),
                          botaoDeCadastro("cmdforncliinc", [this, &ctx] { abrirNovoContato(ctx, lado()); })),
               fileira({rotulado("MOEDA", cbomoeda), estica(rotulado("VALOR", txtvalor)),
                        estica(rotulado("VENCIMENTO / PAGAMENTO", txtvencimento))}),
               estica(rotulado("INFORMAÇÕES ADICIONAIS", txtinfo)),
               rotulado("ESTATUS", fileira({cboestatus, kMola, cmdinserir, cmdcancelar}))});
    QList<QWidget*> campos{cboorigem, txtdocumento, txtdata,       txtdescricao, cbotipo,
                           cbomoeda,  txtvalor,     txtvencimento, txtinfo,      cboestatus};
    if (ultimo) {
        corpo->addWidget(ultimo);
        campos << ultimo;
    }
    setLayout(comMargens(corpo));
    formulario(campos);

    // An entry may belong to no account, and the list has no item for that.
    ao(new QShortcut(Qt::Key_Delete, cboorigem, nullptr, nullptr, Qt::WidgetShortcut), &QShortcut::activated,
       [this] { cboorigem->definirTexto({}); });
    ao(&ctx.avisos, &Avisos::contaGravada, [this](const QString& nome, bool nova) {
        // Only a new account is selected; saving changes to an old one leaves the box and its list
        // as they are.
        if (!nova)
            return;
        carregarbanco();
        cboorigem->definirTexto(nome);
    });
}

QPushButton* FichaDeLancamento::botaoDeCadastro(const QString& nome, std::function<void()> abrir) {
    QPushButton* mais = botao(nome, "+");
    mais->setToolTip("Cadastrar novo");
    QFont fonte = mais->font();
    fonte.setBold(true);
    mais->setFont(fonte);
    const int altura = cbotipo->sizeHint().height();
    mais->setFixedSize(altura + 4, altura);
    // The typist comes back from the register to the field that was left.
    mais->setFocusPolicy(Qt::NoFocus);
    aoClicar(mais, [this, abrir] {
        // Otherwise the register would open behind this window.
        ficarPorCima(false);
        abrir();
    });
    return mais;
}

// The twin opens in the same place, so it follows; it goes first, to end up behind this one.
void FichaDeLancamento::ficarPorCima(bool porCima) {
    // The object name tells which of the two windows this is, and so which one to look for. The
    // other may not be open, hence the null test below.
    Janela* gemea =
        ctx.janelas().achar(QString::fromUtf8(objectName() == kJanelaDeAdicao ? kJanelaDeEdicao : kJanelaDeAdicao));
    for (const Janela* janela : {gemea, static_cast<Janela*>(this)}) {
        // Asked of the native window, since QWidget would hide itself to change a flag.
        if (QWindow* nativa = janela ? janela->windowHandle() : nullptr)
            nativa->setFlag(Qt::WindowStaysOnTopHint, porCima);
    }
}

void FichaDeLancamento::changeEvent(QEvent* evento) {
    // The event also comes when the window loses activation. Only gaining it restores the flag
    // that the "+" button took away.
    if (evento->type() == QEvent::ActivationChange && isActiveWindow())
        ficarPorCima(true);
    FormularioDeLancamento::changeEvent(evento);
}

void FichaDeLancamento::preparar(const Lado& lado, const NomesDoLancamento& nomes, const QString& acao) {
    FormularioDeLancamento::preparar(
        lado, nomes, lado.escolher("Adicionar Contas a pagar - Despesa", "Adicionar Contas a receber - Receita"), acao);
}

std::optional<Lancamento> FichaDeLancamento::lerFicha() {
    if (faltamDados(txtvencimento))
        return std::nullopt;
    // The account may be blank and is then stored as a dash, which also shows in the box.
    if (cboorigem->texto().isEmpty())
        cboorigem->definirTexto("-");
    Lancamento lancamento = lerCampos();
    // faltamDados only rules out a blank; a date that is filled in but mistyped is caught here, by
    // the throw.
    lancamento.vencimento = txtvencimento->dataExigida();
    lancamento.informacoes = textoComBranco(txtinfo->toPlainText());
    return lancamento;
}

void FichaDeLancamento::centroAdicionado(const QString& nome) {
    carregarcentros();
    txtdescricao->definirTexto(nome);
}

void FichaDeLancamento::centroRenomeado(const QString& antigo, const QString& novo) {
    // With "luz" in the box, renaming Luz to Energia changes it to Energia, as case is ignored;
    // any other description stays.
    if (nomesIguais(txtdescricao->texto(), antigo))
        txtdescricao->definirTexto(novo);
    carregarcentros();
}

} // namespace orvalis
