/*
 * Runs one window for both adding and changing an appointment. emEdicao_ decides which: empty
 * means adding, otherwise it holds the appointment as it was loaded, and the lock on the title
 * box, the kind of write and the closing on a database change all follow it. confirmar sends the
 * typed values through adicionar or editar; success closes the window and then calls aoGravar_,
 * while a failure leaves it open.
 */
#include "agenda/editor_de_compromisso.h"

#include "controls/controles.h"
#include "core/nomes.h"
#include "store/compromissos.h"

#include <QPainter>
#include <QShortcut>

namespace orvalis {
namespace {

constexpr AoFalhar kErroAoEditar{"Ocorreu o seguinte erro ao tentar editar os dados: "};

} // namespace

EditorDeCompromisso::EditorDeCompromisso(Contexto& ctx, std::function<void()> aoGravar)
    : Janela(ctx, {}, {.twips = {6984, 5028}, .SempreVisivel = true}), aoGravar_(std::move(aoGravar)),
      cbodata_(new CaixaDeData("cbodata", ctx.relogio)), cmdok_(botao("cmdok", {}, "dialog-ok-apply")) {
    QPushButton* cmdsair = botaoSair("&Cancelar");
    emNegrito(cmdok_);
    emNegrito(cmdsair);
    txtdescricao_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setLayout(comMargens(pilha({fileira({estica(rotulado("DATA", cbodata_)), estica(rotulado("HORA", txthora_))}),
                                rotulado("TÍTULO", txttitulo_), rotulado("LOCAL", txtlocal_),
                                estica(rotulado("DESCRIÇÃO", txtdescricao_)), fileira({cmdok_, kMola, cmdsair})})));
    ordemDeTabulacao({cbodata_, txthora_, txttitulo_, txtlocal_, txtdescricao_, cmdok_, cmdsair});

    aoClicar(cmdok_, [this] { confirmar(); });
    // A fixed second shortcut, since the button's own mnemonic changes with its caption. With
    // auto-repeat off, holding the keys down confirms once.
    auto* altI = new QShortcut(QKeySequence("Alt+I"), this, cmdok_, &QAbstractButton::click);
    altI->setAutoRepeat(false);
    ao(&ctx.avisos, &Avisos::bancoTrocado, [this] {
        // An edit refers to a record of the previous database, so it is dropped; a new appointment
        // being typed stays.
        if (emEdicao_)
            close();
    });
}

void EditorDeCompromisso::paintEvent(QPaintEvent*) {
    QLinearGradient degrade(0, 0, 0, height());
    degrade.setColorAt(0, Qt::white);
    degrade.setColorAt(1, QColor(0xB9D3EE));
    QPainter(this).fillRect(rect(), degrade);
}

void EditorDeCompromisso::prepararAdicao() {
    // exchange empties emEdicao_ before exibir reads it, which unlocks the title box again.
    if (std::exchange(emEdicao_, std::nullopt))
        exibir({});
    setWindowTitle("Cadastrar novo compromisso");
    cmdok_->setText("&Adicionar compromisso");
}

void EditorDeCompromisso::prepararEdicao(const Compromisso& compromisso) {
    // Set before exibir, which locks the title box when emEdicao_ holds a value.
    emEdicao_ = compromisso;
    exibir(compromisso);
    setWindowTitle("Editar compromisso");
    cmdok_->setText("&Editar compromisso");
}

void EditorDeCompromisso::exibir(const Compromisso& compromisso) {
    cbodata_->setText(exibirDataGravada(compromisso.data));
    txthora_->setText(compromisso.hora);
    txttitulo_->setText(compromisso.Titulo);
    txttitulo_->setEnabled(!emEdicao_);
    txtlocal_->setText(compromisso.local);
    txtdescricao_->setPlainText(compromisso.descricao);
}

Compromisso EditorDeCompromisso::digitado() const {
    // An empty date is passed on as empty, and dataExigida is asked only when there is text. The
    // description's line breaks go from the text box's LF to CR LF.
    return {.data = cbodata_->text().isEmpty() ? QString() : dataGravada(cbodata_->dataExigida()),
            .hora = aparar(txthora_->text()),
            .Titulo = aparar(txttitulo_->text()),
            .local = aparar(txtlocal_->text()),
            .descricao = txtdescricao_->toPlainText().replace('\n', "\r\n")};
}

void EditorDeCompromisso::adicionar() {
    inserirCompromisso(ctx.banco(), digitado());
}

void EditorDeCompromisso::editar() {
    // Hands over the appointment as loaded along with the typed values. The second function renews
    // both the boxes and the loaded copy, so another attempt starts from what is stored.
    gravarLido([this] { alterarCompromisso(ctx.banco(), *emEdicao_, digitado()); },
               [this] {
                   // A removed appointment leaves the window as it was typed.
                   if (const auto atual = relerCompromisso(ctx.banco(), *emEdicao_))
                       prepararEdicao(*atual);
               });
}

void EditorDeCompromisso::confirmar() {
    if (emEdicao_ ? tentar([this] { editar(); }, kErroAoEditar) : tentar([this] { adicionar(); }, kErroAoCadastrar)) {
        close();
        aoGravar_();
    }
}

} // namespace orvalis
