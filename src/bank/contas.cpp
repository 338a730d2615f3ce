/*
 * Creates and edits accounts through two forms that share their fields and their check for blanks.
 * Saving writes to the bank first, then closes the form and announces the account's name, with a
 * flag that is true for a new account and false for an edited one. The edit form also remembers
 * the account and the balance it was filled with, since it needs both to decide which opening
 * balance to store.
 */
#include "store/contas.h"

#include "bank/bank.h"
#include "bank/ficha.h"
#include "controls/campos.h"
#include "controls/controles.h"
#include "core/nomes.h"

namespace orvalis {
namespace {

class FichaDeConta : public Ficha {
protected:
    FichaDeConta(Contexto& ctx, const QString& titulo, Forma forma) : Ficha(ctx, titulo, forma) {
        txtnome_->setToolTip("Digite o nome do banco ou caixa");
        txtvalor_->setToolTip("Digite o valor");
        txtinfo_->setToolTip("informações adicionais");
    }

    // The value is checked before the name, and || stops at the first blank field, so the second
    // message is not reached while the value is missing.
    bool incompleta() {
        return emBranco(txtvalor_, "O campo valor deve ser preenchido!") ||
               emBranco(txtnome_, "O campo nome deve ser preenchido!");
    }

    QLineEdit* txtnome_ = caixaDeTexto("txtnome");
    CaixaDeValor* txtvalor_ = new CaixaDeValor("txtvalor");
    QLineEdit* txtinfo_ = caixaDeTexto("txtinfo");
};

class NovaConta : public FichaDeConta {
public:
    explicit NovaConta(Contexto& ctx)
        : FichaDeConta(ctx, "Cadastrar Banco/Caixa", {.twips = {6144, 3300}, .SempreVisivel = true}) {
        setLayout(comMargens(pilha({rotulado("Nome do banco ou caixa:", txtnome_),
                                    fileira({estica(rotulado("Saldo inicial:", txtvalor_)), kMola}),
                                    rotulado("Informações adicionais:", txtinfo_), kMola,
                                    botoes("cmdinserir", "&Inserir Banco/caixa")})));
        realcarNoFoco({txtnome_, txtvalor_, txtinfo_});
        avancarComEnter({txtnome_, txtvalor_});
        ordemDeTabulacao({txtnome_, txtvalor_, txtinfo_});
        ctx.ConectarBanco();
    }

private:
    void gravar() override {
        if (incompleta())
            return;
        const Conta conta{txtnome_->text(), textoComBranco(txtinfo_->text()), txtvalor_->valor()};
        // If the insert throws, neither the close nor the signal is reached and the typed data
        // stays in the form.
        inserirConta(ctx.banco(), conta);
        close();
        emit ctx.avisos.contaGravada(conta.nome, true);
    }
};

class EdicaoDeConta : public FichaDeConta {
public:
    explicit EdicaoDeConta(Contexto& ctx) : FichaDeConta(ctx, "Editar Banco/Caixa", {{6204, 3450}}) {
        // The name identifies the account when it is read again in `mostrarAtual`, so it cannot be
        // edited here.
        txtnome_->setEnabled(false);
        txtvalorini_->setEnabled(false);
        setLayout(comMargens(pilha({fileira({estica(rotulado("Nome do banco ou caixa:", txtnome_)),
                                             estica(rotulado("Saldo inicial:", txtvalorini_))}),
                                    divisoria(),
                                    fileira({estica(rotulado("Saldo:", txtvalor_)),
                                             estica(paragrafo("Um valor alterado passa a ser o saldo inicial."))}),
                                    rotulado("Informações adicionais:", txtinfo_), kMola,
                                    botoes("cmdinserir", "&Editar Banco/caixa")})));
        formulario({txtvalor_, txtinfo_});
        fecharAoTrocarBanco();
    }

    // Besides filling the boxes, this resets the baseline that `gravar` and `mostrarAtual` compare
    // with. Both parts must come from the same reading.
    void preencher(const Conta& conta, Montante saldoselecionado) {
        conta_ = conta;
        saldoselecionado_ = saldoselecionado;
        txtnome_->setText(conta.nome);
        txtvalorini_->setText(conta.saldo.emReais());
        txtvalor_->setText(saldoselecionado.emReais());
        txtinfo_->setText(conta.informacoes);
    }

private:
    void gravar() override {
        if (incompleta())
            return;
        // The box shows the current balance, which must not become the opening one unless the user changed it.
        const bool intocado = Dinheiro::lerTexto(txtvalor_->text()) == saldoselecionado_;
        // With an opening balance of 100 and 250 shown, leaving 250 in the box stores 100 again,
        // while typing 300 stores 300 as the new opening balance.
        const Conta conta{conta_.nome, textoComBranco(txtinfo_->text()), intocado ? conta_.saldo : txtvalor_->valor()};
        // `conta_` goes along as the account was when read, next to the new values. The second
        // function reloads the form from the bank.
        gravarLido([&] { alterarConta(ctx.banco(), conta_, conta); }, [this] { mostrarAtual(); });
        close();
        emit ctx.avisos.contaGravada(conta.nome, false);
    }

    /// Here and in the main window. The balance shown keeps what the rows added to the opening one when the window
    /// opened. A removed account leaves the window as it was typed.
    void mostrarAtual() {
        // If the form opened with 100 as opening balance and 250 shown, the rows added 150. When
        // the bank now holds 120, the box gets 270. The sum is worked out before `preencher`
        // replaces the two fields it uses.
        const std::vector<Conta> contas = lerContas(ctx.banco());
        if (const auto atual = std::ranges::find(contas, conta_.nome, &Conta::nome); atual != contas.end())
            preencher(*atual, atual->saldo + (saldoselecionado_ - conta_.saldo));
        // Emitted whether or not the account was found.
        emit ctx.avisos.contaDesatualizada();
    }

    QLineEdit* txtvalorini_ = caixaDeTexto("txtvalorini");
    // The account as last loaded into the form, not as typed.
    Conta conta_;
    // The amount put in the value box, against which a change by the user is detected.
    Montante saldoselecionado_;
};

} // namespace

void abrirNovaConta(Contexto& ctx) {
    ctx.janelas().abrir<NovaConta>("frmbanco");
}

bool abrirEdicaoDeConta(Contexto& ctx, const QString& bancoselecionado, Montante saldoselecionado) {
    const std::vector<Conta> contas = lerContas(ctx.banco());
    // Names are matched by `nomesIguais` and the first match wins. The form then receives the name
    // as stored, not as the caller wrote it.
    const auto conta =
        std::ranges::find_if(contas, [&](const Conta& lida) { return nomesIguais(lida.nome, bancoselecionado); });
    if (conta == contas.end())
        return false;
    auto& janela = ctx.janelas().obter<EdicaoDeConta>("frmeditarbanco");
    janela.preencher(*conta, saldoselecionado);
    janela.mostrar();
    return true;
}

} // namespace orvalis
