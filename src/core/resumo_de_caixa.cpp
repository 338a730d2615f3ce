/*
 * Makes the cash summary as pairs of label and value, for each account and for the total, and
 * flattens it into lines of text. The total is itself a Saldo, so its current balance and movement
 * come from the same methods as those of one account.
 */
#include "core/resumo_de_caixa.h"

#include <QStringList>

namespace orvalis {

// Only amounts are added; the account name and notes of the total stay as constructed, as does
// everything for an empty list.
Saldo somarSaldos(const std::vector<Saldo>& saldos) {
    Saldo total;
    for (const Saldo& saldo : saldos) {
        total.conta.saldo += saldo.conta.saldo;
        // A part of the balance that is not listed here would be absent from the totals.
        for (const auto parcela : {&Saldo::despesas, &Saldo::receitas, &Saldo::depositos, &Saldo::retiradas,
                                   &Saldo::transferidoPara, &Saldo::transferidoDe})
            total.*parcela += saldo.*parcela;
    }
    return total;
}

ResumoDeCaixa resumirCaixa(const std::vector<Saldo>& saldos) {
    ResumoDeCaixa resumo{.referencias = "REFERÊNCIAS RÁPIDAS"};
    for (const Saldo& saldo : saldos) {
        // An account "Caixa" with the notes "Loja" reads "Caixa/Banco: Caixa(Loja)".
        resumo.contas.push_back({{{"Caixa/Banco: ", saldo.conta.nome + '(' + saldo.conta.informacoes + ')'},
                                  {"O saldo neste banco inicio com ", "R$ " + saldo.conta.saldo.textoSimples()},
                                  {"O saldo atual é ", "R$ " + saldo.atual().texto()},
                                  {"Movimentação de ", "R$ " + saldo.movimentacao().texto()}}});
    }
    const Saldo total = somarSaldos(saldos);
    resumo.totais = {{{"Valor total em caixa/banco", total.atual().emReais()},
                      {"Valor total de inicio em caixa/banco", total.conta.saldo.emReais()},
                      {"Saldo total de movimentação ", total.movimentacao().emReais()}}};
    return resumo;
}

QString resumoEmTexto(const ResumoDeCaixa& resumo) {
    QStringList linhas;
    for (const auto& conta : resumo.contas) {
        for (const auto& [rotulo, valor] : conta)
            linhas << rotulo + valor;
        linhas << ".";
    }
    // Two lines: the joined heading, then a lone dot like the one that closes each account.
    linhas << " > " + resumo.referencias << ".";
    // Each total under its label, with a blank line between them.
    for (const auto& [rotulo, valor] : resumo.totais)
        linhas << rotulo << valor << "";
    // The loop leaves a blank line after the last total too; without it the text ends on a value.
    linhas.removeLast();
    return linhas.join('\n');
}

} // namespace orvalis
