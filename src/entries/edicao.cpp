/*
 * Shows a stored entry in the form and writes the changes back. The row is read by its code before
 * the window is touched, kept in lido_, and handed to the update next to the typed values. When
 * the entry has to be shown afresh, it is read again by the same code and replaces both lido_ and
 * the fields.
 */
#include "entries/entries.h"
#include "entries/ficha.h"
#include "store/registros.h"

namespace orvalis {
namespace {

class JanelaDeEdicaoDeLancamento : public FichaDeLancamento {
public:
    // lido_ belongs to the database it was read from, so the window does not outlast a change of
    // database.
    explicit JanelaDeEdicaoDeLancamento(Contexto& ctx) : FichaDeLancamento(ctx, {7500, 5850}) { fecharAoTrocarBanco(); }

    void abrir(const Registros& achados, const NomesDoLancamento& nomes) {
        const Lado& lado = ladoDe(achados[0].tabela());
        preparar(lado, nomes, lado.escolher("&Editar despesa", "&Editar receita"));
        // Comes after preparar, which restarts boxes that exibir fills.
        exibir(achados);
        mostrar();
    }

private:
    void exibir(const Registros& achados) {
        lido_ = achados;
        const Registro& registro = lido_[0];
        cboestatus->definirTexto(registro.estatus());
        cboorigem->definirTexto(registro.origem());
        cbotipo->definirTexto(registro.parte());
        txtdata->setText(registro.texto(Campo::Data));
        txtdescricao->definirTexto(registro.descricao());
        txtdocumento->setText(registro.documento());
        txtinfo->setPlainText(registro.informacoes());
        // Enter passes through the notes and leaves its line break at the caret.
        txtinfo->moveCursor(QTextCursor::End);
        txtvalor->setText(registro.texto(Campo::Valor));
        txtvencimento->setText(registro.texto(Campo::Vencimento));
        cbomoeda->definirTexto(registro.moeda());
    }

    void gravar() override {
        const auto lancamento = lerFicha();
        if (!lancamento)
            return;
        gravarLido([&] { alterarLancamento(ctx.banco(), lido_[0], *lancamento); }, [this] { mostrarAtual(); });
        // Reached only when the update did not throw; otherwise the window stays open with the
        // typed values.
        close();
        emit ctx.avisos.registroGravado(lado().tabela);
    }

    /// Here and in the main window. A removed entry leaves the window as it was typed.
    void mostrarAtual() {
        // The code comes from lido_, which exibir then replaces, so the next save starts from the
        // row just shown.
        if (const Registros atual = consultarPorCodigo(ctx.banco(), lado().tabela, lido_[0].codigo()); !atual.empty())
            exibir(atual);
        emit ctx.avisos.registroDesatualizado(lado().tabela);
    }

    /// One row, the entry as it was read.
    Registros lido_;
};

} // namespace

bool abrirEdicao(Contexto& ctx, const Lado& lado, qint64 codigo) {
    const Registros achados = consultarPorCodigo(ctx.banco(), lado.tabela, codigo);
    if (achados.empty())
        return false;
    const auto nomes = NomesDoLancamento::ler(ctx.banco(), lado);
    ctx.janelas().obter<JanelaDeEdicaoDeLancamento>(kJanelaDeEdicao).abrir(achados, nomes);
    return true;
}

} // namespace orvalis
