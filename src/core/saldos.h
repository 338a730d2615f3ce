#pragma once

#include "core/registros.h"

#include <vector>

namespace orvalis {

/// A bank or cash account.
struct Conta {
    QString nome;
    QString informacoes;
    /// The opening balance; zero when the stored text is no amount.
    Dinheiro saldo;

    friend bool operator==(const Conta&, const Conta&) = default;
};

/// What went into and out of one account.
struct Saldo {
    Conta conta;
    Dinheiro despesas;
    Dinheiro receitas;
    Dinheiro depositos;
    Dinheiro retiradas;
    Dinheiro transferidoPara;
    Dinheiro transferidoDe;

    Dinheiro movimentacao() const {
        return receitas + depositos + transferidoPara - despesas - retiradas - transferidoDe;
    }
    Dinheiro atual() const { return conta.saldo + movimentacao(); }
};

/// Adds the rows given, all of one table, to the accounts that they name. The caller selects the settled ones.
void lancarNosSaldos(std::vector<Saldo>& saldos, const Registros& registros);

} // namespace orvalis
