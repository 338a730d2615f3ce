#include "entries/entries.h"
#include "entries/ficha.h"
#include "store/registros.h"

namespace orvalis {
namespace {

class JanelaDeEdicaoDeLancamento : public FichaDeLancamento {
public:
    explicit JanelaDeEdicaoDeLancamento(Contexto& ctx) : FichaDeLancamento(ctx, {7500, 5850}) { fecharAoTrocarBanco(); }

    void abrir(const Registro& registro, const NomesDoLancamento& nomes) {
        const Lado& lado = ladoDe(registro.tabela());
        preparar(lado, nomes, lado.escolher("&Editar despesa", "&Editar receita"));
        codigo_ = registro.codigo();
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
        mostrar();
    }

private:
    void gravar() override {
        const auto lancamento = lerFicha();
        if (!lancamento)
            return;
        alterarLancamento(ctx.banco(), lado(), codigo_, *lancamento);
        close();
        emit ctx.avisos.registroGravado(lado().tabela);
    }

    qint64 codigo_ = 0;
};

} // namespace

bool abrirEdicao(Contexto& ctx, const Lado& lado, qint64 codigo) {
    const Registros achados = consultarPorCodigo(ctx.banco(), lado.tabela, codigo);
    if (achados.empty())
        return false;
    const auto nomes = NomesDoLancamento::ler(ctx.banco(), lado);
    ctx.janelas().obter<JanelaDeEdicaoDeLancamento>(kJanelaDeEdicao).abrir(achados[0], nomes);
    return true;
}

} // namespace orvalis
