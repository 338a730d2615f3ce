/*
 * Fills in, shows and prints a receipt, either from a stored entry or from blank boxes. Both
 * openers use the same window: abrirRecibo looks the entry up by its code and turns it into texts,
 * while abrirReciboEmBranco passes none. From then on only the boxes count, since printing reads
 * them again and builds the page from what they hold at that moment.
 */
#include "controls/campos.h"
#include "controls/controles.h"
#include "entries/entries.h"
#include "frame/impressao.h"
#include "frame/janela.h"
#include "store/registros.h"

namespace orvalis {
namespace {

/// As shown and as typed: nothing of a receipt is stored, and only its amount is checked, as it is printed.
struct Recibo {
    QString pagamentoPara;
    QString reciboDe;
    QString referente;
    QString valor;
    QString data;
};

// On a payable the party is the one paid and the user's text goes under "Recibo de"; on a
// receivable the two change places. A receivable's amount that cannot be read is passed on as
// stored, and is only judged at printing.
Recibo reciboDe(const Registro& registro, QDate hoje) {
    const QString usuario = "Seu nome e ou empresa";
    const QString valor = registro.texto(Campo::Valor);
    if (registro.tabela() == Tabela::Pagar)
        return {registro.parte(), usuario, registro.descricao(), valor, textoDaData(hoje)};
    return {usuario, registro.parte(), registro.descricao(),
            registro.valorLegivel() ? registro.valor().emReais() : valor, textoDaData(hoje)};
}

Documento paginaDoRecibo(const Identidade& identidade, const QString& titulo, const Recibo& recibo) {
    const auto brancos = [](int quantos) { return QString(quantos, ' '); };
    const auto traco = [](int quantos) { return QString(quantos, '_'); };

    Impressora impressora(identidade);
    impressora.linhas({" " + titulo, " " + traco(77), " "});
    impressora.linhas({"  Pagamento para:", brancos(5) + recibo.pagamentoPara, ""});
    impressora.linhas({"  Recibo de:", brancos(5) + recibo.reciboDe, ""});
    impressora.linhas({"  Referênte a:", brancos(5) + recibo.referente, " "});
    impressora.linhas({"  Valor:", "     R$ " + recibo.valor, ""});
    impressora.linhas({"  Data:", brancos(5) + recibo.data, " "});
    // Counted in characters, the label takes columns 61 to 70, above a signature rule that takes
    // columns 38 to 79.
    impressora.linhas({brancos(60) + "Assinatura" + brancos(8), brancos(37) + traco(42), " " + traco(78)});
    impressora.rodaperelatorio();
    // The printer is given up here, so nothing can be added to the page afterwards.
    return std::move(impressora).concluir(titulo);
}

class JanelaDeRecibo : public Janela {
public:
    explicit JanelaDeRecibo(Contexto& ctx) : Janela(ctx, "Recibo", {{6024, 4200}}) {
        txtvalor->setToolTip("Digite o valor");
        QPushButton* cmdimprimir = botaoImprimir("Imprimir Recibo");
        setLayout(comMargens(pilha({rotulado("PAGAMENTO PARA", txtpagamento), rotulado("RECIBO DE", txtrecibo),
                                    rotulado("REFERENTE A", txtreferente),
                                    fileira({estica(rotulado("VALOR", txtvalor)), estica(rotulado("DATA", txtdata))}),
                                    kMola, divisoria(), fileira({kMola, cmdimprimir, kMola})})));
        formulario({txtpagamento, txtrecibo, txtreferente, cmdimprimir, txtdata, txtvalor});
        aoClicar(cmdimprimir, [this, &ctx] {
            // Read before imprimir is called, so an amount that cannot be read throws before any
            // page is built. The page builder holds this local by reference and must run before
            // imprimir returns.
            const Recibo recibo = lerCampos();
            imprimir(ctx, this, [&] { return paginaDoRecibo(ctx.identidade(), windowTitle(), recibo); });
        });
    }

    /// Without a receipt the boxes lose an earlier entry's values, but keep what was typed from scratch.
    void abrir(const Lado& lado, const std::optional<Recibo>& recibo) {
        // Also the heading of the printed page, which takes its title from the window.
        setWindowTitle(lado.escolher("Recibo de contas a pagar", "Recibo de contas a receber"));
        if (recibo || deUmLancamento_)
            preencher(recibo.value_or(Recibo()));
        // Remembered for the next opening. An entry's receipt followed by a blank one clears the
        // boxes, even if the user had edited them; two blank ones in a row keep the text.
        deUmLancamento_ = recibo.has_value();
        mostrar();
    }

private:
    void preencher(const Recibo& recibo) {
        txtpagamento->setText(recibo.pagamentoPara);
        txtrecibo->setText(recibo.reciboDe);
        txtreferente->setText(recibo.referente);
        txtvalor->setText(recibo.valor);
        txtdata->setText(recibo.data);
    }

    /// A paper to be signed carries an amount in the program's form, or none is printed: throws ValorInvalido.
    Recibo lerCampos() const {
        // An empty box is not parsed, so it does not stop the printing. Other amounts are
        // rewritten by texto(), while the date is taken as typed.
        const Dinheiro valor = txtvalor->vazia() ? Dinheiro() : txtvalor->valor();
        return {txtpagamento->text(), txtrecibo->text(), txtreferente->text(), valor.texto(), txtdata->text()};
    }

    QLineEdit* const txtpagamento = caixaDeTexto("txtpagamento");
    QLineEdit* const txtrecibo = caixaDeTexto("txtrecibo");
    QLineEdit* const txtreferente = caixaDeTexto("txtreferente");
    CaixaDeValor* const txtvalor = new CaixaDeValor("txtvalor", "R$ ");
    CaixaDeData* const txtdata = new CaixaDeData("txtdata", ctx.relogio);
    bool deUmLancamento_ = false;
};

JanelaDeRecibo& frmrecibo(Contexto& ctx) {
    return ctx.janelas().obter<JanelaDeRecibo>("frmrecibo");
}

} // namespace

bool abrirRecibo(Contexto& ctx, const Lado& lado, qint64 codigo) {
    const Registros achados = consultarPorCodigo(ctx.banco(), lado.tabela, codigo);
    // Leaves before the window is touched, so a code with no entry keeps an open receipt as it
    // was.
    if (achados.empty())
        return false;
    frmrecibo(ctx).abrir(lado, reciboDe(achados[0], ctx.hoje()));
    return true;
}

void abrirReciboEmBranco(Contexto& ctx, const Lado& lado) {
    frmrecibo(ctx).abrir(lado, std::nullopt);
}

} // namespace orvalis
