/*
 * Adds and edits bank movements through one form with two variants. The shared base lays out the
 * fields, checks them and turns them into a `Movimento`, while each variant decides what the
 * fields start with and how the result is stored. A save goes from `gravar` through `digitado` to
 * the variant's `guardar`, then closes the window and announces the change. The editing variant
 * must be given a record by `preencher` before it can save, because it updates the row read there.
 */
#include "bank/bank.h"
#include "bank/ficha.h"
#include "controls/campos.h"
#include "controls/controles.h"
#include "core/nomes.h"
#include "store/contas.h"
#include "store/registros.h"

#include <QKeyEvent>

namespace orvalis {
namespace {

// The wording in which the two variants differ. Both instances are constants at namespace scope,
// so the form can keep a reference to one.
struct Textos {
    const char* titulo;
    const char* nomeDoBotao;
    const char* botao;
    const char* dicaDasNotas;
    const char* semValor;
    const char* semData;
};

constexpr Textos kTextosDoNovo{"Adicionar Movimento Bancário",
                               "cmdadicionar",
                               "&Adicionar",
                               "Informações adicionais sobre a transação",
                               "O campo valor deve preenchido!",
                               "O campo data deve preenchido!"};
constexpr Textos kTextosDaEdicao{"Editar Movimento bancário",
                                 "cmdeditar",
                                 "&Editar dados",
                                 "Informações adicionais",
                                 "O campo valor deve ser preenchido!",
                                 "O campo data deve ser preenchido!"};

// The field members are created by their own initializers before the constructor body runs, so the
// body can lay them out at once.
class FichaDeMovimento : public Ficha {
protected:
    FichaDeMovimento(Contexto& ctx, const Textos& textos)
        : Ficha(ctx, QString::fromUtf8(textos.titulo), {.twips = {6600, 4200}, .SempreVisivel = true}),
          textos_(textos) {
        // The destination keeps its space while hidden, so the origin box beside it doesn't change
        // width when the kind of movement changes.
        QSizePolicy guardaOLugar = destino_->sizePolicy();
        guardaOLugar.setRetainSizeWhenHidden(true);
        destino_->setSizePolicy(guardaOLugar);
        QLayout* acoes = botoes(QString::fromUtf8(textos.nomeDoBotao), QString::fromUtf8(textos.botao));
        QLayout* rodape = fileira({rotulado("Estatus:", cboestatus_), estica(acoes)});
        rodape->setAlignment(acoes, Qt::AlignBottom);
        setLayout(
            comMargens(pilha({rotulado("Tipo de movimento:", cbomovimento_),
                              fileira({estica(rotulado("Conta de origem:", cboorigem_)), estica(destino_)}),
                              fileira({estica(rotulado("Data:", txtdata_)), estica(rotulado("Valor:", txtvalor_))}),
                              rotulado("Informações adicionais:", txtinfo_), kMola, rodape})));
        formulario({cbomovimento_, cboorigem_, cbodestino_, txtdata_, txtvalor_, txtinfo_, cboestatus_});
        definirDicas();
        ajustarDestino();
        // `activated` fires only when the user picks an item. Code that sets the kind itself must
        // call `ajustarDestino` afterwards, as `preencher` does.
        ao(cbomovimento_, &QComboBox::activated, [this] { ajustarDestino(); });
    }

    // Only hides the box. Its text survives, so going from transfer to deposit and back brings the
    // same destination account up again.
    void ajustarDestino() { destino_->setVisible(transferencia()); }

    CaixaDeEscolha* cbomovimento_ = new CaixaDeEscolha("cbomovimento", {kDeposito, kRetirada, kTransferencia});
    CaixaDeEscolha* cboorigem_ = new CaixaDeEscolha("cboorigem");
    CaixaDeEscolha* cbodestino_ = new CaixaDeEscolha("cbodestino");
    CaixaDeData* txtdata_ = new CaixaDeData("txtdata", ctx.relogio);
    CaixaDeValor* txtvalor_ = new CaixaDeValor("txtvalor", "R$ ");
    QLineEdit* txtinfo_ = caixaDeTexto("txtinfo");
    CaixaDeEscolha* cboestatus_ = new CaixaDeEscolha("cboestatus", {kPendente, kConcluido});

private:
    // Receives a movement that has passed the checks. An exception thrown from here keeps the
    // window open.
    virtual void guardar(const Movimento& movimento) = 0;

    void definirDicas() {
        cbomovimento_->setToolTip("Selecione o tipo de movimento bancário desta transação");
        cboorigem_->setToolTip(
            "Selecione a conta de origem desta operação(para castrar uma conta utilize a guia movimento de báncario)");
        cbodestino_->setToolTip("Seleciona a conta de destino da transação");
        txtvalor_->setToolTip("Digite o valor");
        txtinfo_->setToolTip(QString::fromUtf8(textos_.dicaDasNotas));
        cboestatus_->setToolTip("Estatus da operação");
    }

    bool transferencia() const { return nomesIguais(cbomovimento_->texto(), kTransferencia); }

    Movimento digitado() const {
        Movimento movimento{.data = txtdata_->dataExigida(),
                            .movimento = cbomovimento_->texto(),
                            .valor = txtvalor_->valor(),
                            .origem = cboorigem_->texto(),
                            .estatus = cboestatus_->texto(),
                            .informacoes = textoComBranco(txtinfo_->text())};
        // Only the kind says which way the money goes; a pasted minus sign would turn it round.
        if (movimento.valor < Dinheiro())
            throw Falha("O valor de um movimento não pode ser negativo.");
        // For the other kinds the destination stays empty, even if the hidden box still holds an
        // account.
        if (transferencia())
            movimento.destino = cbodestino_->texto();
        return movimento;
    }

    // Stops at the first blank field, value before date, so at most one of these two warnings
    // appears per click.
    void gravar() final {
        if (emBranco(txtvalor_, QString::fromUtf8(textos_.semValor)) ||
            emBranco(txtdata_, QString::fromUtf8(textos_.semData)))
            return;
        // An empty origin is replaced in the box itself, because `digitado` reads it from there
        // just below.
        if (cboorigem_->texto().isEmpty())
            cboorigem_->definirTexto("-");
        // An exception from either call skips the closing and the notice, so the typed text stays
        // on screen and no listener hears of a save that failed.
        guardar(digitado());
        close();
        emit ctx.avisos.registroGravado(Tabela::Bancario);
    }

    const Textos& textos_;
    // Must stay declared after `cbodestino_`, which it wraps: members are initialized in order of
    // declaration.
    QWidget* destino_ = painel(rotulado("Conta de destino:", cbodestino_));
};

class NovoMovimento : public FichaDeMovimento {
public:
    explicit NovoMovimento(Contexto& ctx) : FichaDeMovimento(ctx, kTextosDoNovo) {
        txtdata_->definirData(ctx.hoje());
        const QStringList contas = nomesDasContas(ctx.banco());
        for (CaixaDeEscolha* caixa : {cboorigem_, cbodestino_}) {
            caixa->definirItens(contas);
            // Preselects the last account, index 2 of three. With no accounts the index is -1, for
            // which `value` returns an empty string instead of failing as `at` would.
            caixa->definirTexto(contas.value(contas.size() - 1));
        }
        cbodestino_->installEventFilter(this);
        txtdata_->installEventFilter(this);
    }

private:
    void guardar(const Movimento& movimento) override { inserirMovimento(ctx.banco(), movimento); }

    /// The two fields that it watches keep their Alt keys from the buttons.
    bool eventFilter(QObject*, QEvent* evento) override {
        // The type is tested first, since only then is the cast to a key event valid. Accepting
        // the event makes Qt deliver the key to the field rather than fire a shortcut, so Alt+A in
        // the date box doesn't press "&Adicionar". The comparison is exact: Alt+Shift passes
        // through as usual.
        if (evento->type() != QEvent::ShortcutOverride ||
            static_cast<QKeyEvent*>(evento)->modifiers() != Qt::AltModifier)
            return false;
        evento->accept();
        return true;
    }
};

class EdicaoDeMovimento : public FichaDeMovimento {
public:
    explicit EdicaoDeMovimento(Contexto& ctx) : FichaDeMovimento(ctx, kTextosDaEdicao) {
        QStringList contas = nomesDasContas(ctx.banco());
        // Sorted here, unlike in the form for new movements, which takes the last name in the
        // order it was read as its default.
        ordenarNomes(contas);
        cboorigem_->definirItens(contas);
        cbodestino_->definirItens(contas);
        fecharAoTrocarBanco();
    }

    // `achados` must hold at least one row, because row 0 is read without a check; both callers
    // test for that. The row becomes the base of the next save.
    void preencher(const Registros& achados) {
        lido_ = achados;
        const Registro& movimento = lido_[0];
        txtdata_->setText(movimento.texto(Campo::Data));
        cbomovimento_->definirTexto(movimento.movimento());
        cboorigem_->definirTexto(movimento.origem());
        cbodestino_->definirTexto(movimento.destino());
        txtvalor_->setText(movimento.valorComMoeda());
        cboestatus_->definirTexto(movimento.estatus());
        txtinfo_->setText(movimento.informacoes());
        // Setting the kind from code doesn't emit `activated`, so the destination is shown or
        // hidden explicitly.
        ajustarDestino();
    }

private:
    // Hands over the movement as it was read along with the new values, and `mostrarAtual` as the
    // way to load the stored record again.
    void guardar(const Movimento& movimento) override {
        gravarLido([&] { alterarMovimento(ctx.banco(), lido_[0], movimento); }, [this] { mostrarAtual(); });
    }

    /// Here and in the main window. A removed movement leaves the window as it was typed.
    void mostrarAtual() {
        // When the row is still there, `preencher` replaces both the typed values and `lido_`, so
        // a further save starts from the current record.
        if (const Registros atual = consultarPorCodigo(ctx.banco(), Tabela::Bancario, lido_[0].codigo());
            !atual.empty())
            preencher(atual);
        emit ctx.avisos.registroDesatualizado(Tabela::Bancario);
    }

    /// One row, the movement as it was read.
    Registros lido_;
};

} // namespace

void abrirNovoMovimento(Contexto& ctx) {
    ctx.janelas().abrir<NovoMovimento>("frmmovimentobanc");
}

bool abrirEdicaoDeMovimento(Contexto& ctx, qint64 codigoselecionado) {
    // Looked up before any window is obtained, so a code without a record returns false and
    // changes nothing on screen.
    const Registros achados = consultarPorCodigo(ctx.banco(), Tabela::Bancario, codigoselecionado);
    if (achados.empty())
        return false;
    auto& janela = ctx.janelas().obter<EdicaoDeMovimento>("frmeditarbancario");
    // Filled before it is shown, so the window appears with the record already in it.
    janela.preencher(achados);
    janela.mostrar();
    return true;
}

} // namespace orvalis
