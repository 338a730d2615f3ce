/*
 * Runs the window that adds one entry. A save inserts the row, notes its table in cadastrado_ and
 * then either keeps the window for the next entry or closes it. Tables still in that set at
 * closing are announced as changed, so several entries saved in a row cause one announcement per
 * table.
 */
#include "entries/entries.h"
#include "entries/ficha.h"
#include "store/registros.h"

#include <set>

namespace orvalis {
namespace {

class JanelaDeAdicao : public FichaDeLancamento {
public:
    explicit JanelaDeAdicao(Contexto& ctx)
        : JanelaDeAdicao(
              ctx, marcador("chkcontinuar", "Não atualizar o banco de dados agora para continuar inserindo contas")) {}

    void abrir(const Lado& lado, const NomesDoLancamento& nomes) {
        preparar(lado, nomes, lado.escolher("&Inserir despesa", "&Inserir receita"));
        mostrar();
    }

private:
    // The base constructor lays the box out before this class's own members exist, so the box is
    // made first and passed in.
    JanelaDeAdicao(Contexto& ctx, QCheckBox* continuar)
        : FichaDeLancamento(ctx, {7500, 6252}, continuar), chkcontinuar(continuar) {
        chkcontinuar->setToolTip("Marque está opção para que o software não carregue o banco de dados e você possa "
                                 "continuar inserindo dados.");
    }

    void gravar() override {
        const auto lancamento = lerFicha();
        if (!lancamento)
            return;
        inserirLancamento(ctx.banco(), lado(), *lancamento);
        // Noted after the insert, so one that throws announces nothing.
        cadastrado_.insert(lado().tabela);
        if (chkcontinuar->isChecked())
            continuar();
        else
            concluir();
    }

    void continuar() {
        informar("Cadastrada", lado().escolher("Despesa cadastrada com sucesso!", "Receita cadastrada com sucesso!"));
        // Account, description, currency, date and status stay as they are for the next entry.
        txtvencimento->clear();
        txtinfo->clear();
        txtvalor->clear();
        txtdocumento->clear();
        cbotipo->definirTexto({});
    }

    void concluir() {
        // With this setting the news of the save already reloads the list.
        if (ctx.config.ligada(chaves::ExibirPrincipal))
            cadastrado_.erase(lado().tabela);
        // The erase above has to come first, since closing announces what cadastrado_ still holds.
        close();
        emit ctx.avisos.registroGravado(lado().tabela);
    }

    void aoFechar() override {
        for (const Tabela tabela : cadastrado_)
            emit ctx.avisos.registrosAlterados(tabela);
    }

    QCheckBox* const chkcontinuar;
    /// The tables with entries that the main window has yet to hear of; the side can change while the window is open.
    std::set<Tabela> cadastrado_;
};

} // namespace

void abrirAdicao(Contexto& ctx, const Lado& lado) {
    const auto nomes = NomesDoLancamento::ler(ctx.banco(), lado);
    ctx.janelas().obter<JanelaDeAdicao>(kJanelaDeAdicao).abrir(lado, nomes);
}

} // namespace orvalis
