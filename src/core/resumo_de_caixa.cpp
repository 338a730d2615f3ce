#include "core/resumo_de_caixa.h"

#include <QStringList>

namespace orvalis {

Saldo somarSaldos(const std::vector<Saldo>& saldos) {
    Saldo total;
    for (const Saldo& saldo : saldos) {
        total.conta.saldo += saldo.conta.saldo;
        for (const auto parcela : {&Saldo::despesas, &Saldo::receitas, &Saldo::depositos, &Saldo::retiradas,
                                   &Saldo::transferidoPara, &Saldo::transferidoDe})
            total.*parcela += saldo.*parcela;
    }
    return total;
}

QString resumoDeCaixa(const std::vector<Saldo>& saldos) {
    QStringList linhas;
    for (const Saldo& saldo : saldos) {
        linhas +=
            {"Caixa/Banco: " + saldo.conta.nome + '(' + saldo.conta.informacoes + ')',
             "O saldo neste banco inicio com R$ " + saldo.conta.saldo.textoSimples(),
             "O saldo atual é R$ " + saldo.atual().texto(), "Movimentação de R$ " + saldo.movimentacao().texto(), "."};
    }
    const Saldo total = somarSaldos(saldos);
    linhas += {" > REFERÊNCIAS RÁPIDAS", "."};
    linhas += {"Valor total em caixa/banco", total.atual().emReais(), ""};
    linhas += {"Valor total de inicio em caixa/banco", total.conta.saldo.emReais(), ""};
    linhas += {"Saldo total de movimentação ", total.movimentacao().emReais()};
    return linhas.join('\n');
}

} // namespace orvalis
