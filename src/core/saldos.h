#pragma once

#include "core/montante.h"
#include "core/registros.h"

#include <vector>

namespace orvalis {

/// A bank or cash account.
struct Conta {
    QString nome;
    QString informacoes;
    /// The opening balance; zero when the stored text is no amount. Wide, for the total of every account.
    Montante saldo;

    friend bool operator==(const Conta&, const Conta&) = default;
};

/// What went into and out of one account.
struct Saldo {
    Conta conta;
    Montante despesas;
    Montante receitas;
    Montante depositos;
    Montante retiradas;
    Montante transferidoPara;
    Montante transferidoDe;

    Montante movimentacao() const {
        return receitas + depositos + transferidoPara - despesas - retiradas - transferidoDe;
    }
    Montante atual() const { return movimentacao() + conta.saldo; }
};

/// Adds the rows given, all of one table, to the accounts that they name. The caller selects the settled ones.
void lancarNosSaldos(std::vector<Saldo>& saldos, const Registros& registros);

} // namespace orvalis
