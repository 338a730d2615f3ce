/*
 * Posts rows to account balances. The table of the first row decides whether all amounts go to one
 * side's field or are split by movement type. Each posting totals one column of names once and
 * then looks up every account in it, so letter case does not matter.
 */
#include "core/saldos.h"

#include "core/totais.h"

namespace orvalis {
namespace {

void lancar(std::vector<Saldo>& saldos, const Registros& registros, Campo conta, Montante Saldo::*parcela) {
    const TotaisPorNome porConta(registros, conta);
    for (Saldo& saldo : saldos)
        saldo.*parcela += porConta.de(saldo.conta.nome).todos.valor;
}

Registros doTipo(const Registros& movimentos, const QString& tipo) {
    return movimentos.onde([&](const Registro& movimento) { return nomesIguais(movimento.movimento(), tipo); });
}

} // namespace

void lancarNosSaldos(std::vector<Saldo>& saldos, const Registros& registros) {
    if (registros.empty())
        return;
    const Tabela tabela = registros[0].tabela();
    if (tabela != Tabela::Bancario) {
        lancar(saldos, registros, Campo::Origem, ladoDe(tabela).escolher(&Saldo::despesas, &Saldo::receitas));
        return;
    }
    lancar(saldos, doTipo(registros, kDeposito), Campo::Origem, &Saldo::depositos);
    lancar(saldos, doTipo(registros, kRetirada), Campo::Origem, &Saldo::retiradas);
    const Registros transferencias = doTipo(registros, kTransferencia);
    // A transfer of 50 from A to B is posted twice, adding 50 to transferidoDe of A and to
    // transferidoPara of B.
    lancar(saldos, transferencias, Campo::Origem, &Saldo::transferidoDe);
    lancar(saldos, transferencias, Campo::Destino, &Saldo::transferidoPara);
}

} // namespace orvalis
