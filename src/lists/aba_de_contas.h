#pragma once

#include "core/saldos.h"
#include "lists/aba.h"

namespace orvalis {

/// The tab of bank and cash accounts, with their balances and the cash summary.
class AbaDeContas : public Aba {
public:
    explicit AbaDeContas(Contexto& ctx);

    void esvaziar() override;
    void adicionar() override;
    /// Prints what the tab shows, without reading the book again.
    void imprimirDados();

private:
    void preencher() override;
    void resumircaixa();
    bool abrirEdicaoDe(int linha) override;
    bool apagar(int linha) override;

    std::vector<Saldo> saldos_;
    QPlainTextEdit* txtresucaixa_;
};

} // namespace orvalis
