/*
 * Takes the entry of one product or service line, with a TipoDeLinha deciding the boxes and the
 * messages. The constructor builds one box for each name in caixas, and adicionar reads them back
 * in the same order into textos. A line that passes the checks goes to the entregar_ callback and
 * the window closes; a refused one leaves the window open for correction.
 */
#include "agenda/editor_de_linha.h"

#include "controls/campos.h"
#include "controls/controles.h"
#include "core/nomes.h"

#include <QFormLayout>

namespace orvalis {
namespace {

/// Takes a sign too, since a negative line is a discount, and any other text, which the line refuses in words.
class ValorComSinal : public CaixaDeValor {
public:
    ValorComSinal() : CaixaDeValor("txtvalor", "R$ ") { setValidator(nullptr); }
};

} // namespace

// The box names run parallel to the columns, since one index serves both. The code looks up
// txtvalor and txtquantidade by name, so those two must keep their spelling.
const TipoDeLinha kProdutoDaOrdem{
    "frmcadprodorc",
    "Cadastrar novo produto",
    kColunasDoProduto,
    {"txtnome", "txtmarca", "txtmodelo", "txtserie", "txtdescricao", "txtvalor", "txtquantidade"},
    "O nome do produto deve ser digitado!",
    "O valor do produto deve ser digitado!"};

const TipoDeLinha kServicoDaOrdem{"frmcadservord",
                                  "Adicionar novo serviço",
                                  kColunasDoServico,
                                  {"txtnome", "txtdescricao", "txtvalor"},
                                  "O tipo de serviço deve ser digitado!",
                                  "O valor do serviço deve ser digitado!"};

// tipo is kept as a reference and must outlive the window, as the two constants above do.
EditorDeLinha::EditorDeLinha(Contexto& ctx, const TipoDeLinha& tipo, std::function<void(const LinhaDaOrdem&)> entregar)
    : Janela(ctx, QString::fromUtf8(tipo.titulo), {{7800, 0}}), tipo_(tipo), entregar_(std::move(entregar)) {
    auto* campos = new QFormLayout;
    for (qsizetype i = 0; i < tipo.caixas.size(); ++i) {
        QLineEdit* caixa = tipo.caixas[i] == "txtvalor" ? new ValorComSinal : caixaDeTexto(tipo.caixas[i]);
        // The boxes from the amount onward are narrow: indexes 5 and 6 for a product, index 2 for
        // a service.
        if (i >= tipo.caixas.indexOf("txtvalor"))
            caixa->setMaximumWidth(pixels(1935));
        campos->addRow(rotulo(tipo.colunas[i] + ':'), caixa);
        caixas_ << caixa;
    }
    QPushButton* cmdadicionar = botao("cmdadicionar", "&Adicionar", "list-add");
    setLayout(comMargens(pilha({campos, fileira({kMola, cmdadicionar, botaoSair("&Cancelar", "cmdcancelar")})})));
    caixas_.first()->setFocus();
    aoClicar(cmdadicionar, [this] { adicionar(); });
}

void EditorDeLinha::adicionar() {
    LinhaDaOrdem linha;
    for (const QLineEdit* caixa : caixas_)
        linha.textos << caixa->text();
    if (aparar(linha.textos.first()).isEmpty())
        return avisar("Erro", QString::fromUtf8(tipo_.semNome));

    const QString& digitado = linha.textos[tipo_.caixas.indexOf("txtvalor")];
    // The box has no validator, so the text arrives as typed. An empty box gets the type's own
    // message; for unreadable text a ValorInvalido is built just for its wording and not thrown.
    const auto valor = Dinheiro::lerTexto(digitado);
    if (!valor)
        return avisar("Erro", aparar(digitado).isEmpty() ? QString::fromUtf8(tipo_.semValor)
                                                         : ValorInvalido(digitado).motivo());
    linha.valor = *valor;

    // A service has no quantity box, so indexOf gives -1 and the step is skipped. For a product
    // the typed text is replaced by the number as read, so the list shows that number.
    if (const qsizetype lugar = tipo_.caixas.indexOf("txtquantidade"); lugar >= 0) {
        const auto quantidade = lerQuantidade(linha.textos[lugar]);
        if (!quantidade)
            return avisar("Erro", "A quantidade deve ser digitada!");
        linha.quantidade = *quantidade;
        linha.textos[lugar] = QString::number(*quantidade);
    }
    entregar_(linha);
    close();
}

} // namespace orvalis
