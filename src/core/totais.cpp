/*
 * Counts and adds rows overall, per name and per movement kind. Rows are counted one at a time by
 * Totais::somar, which alone applies the status rule; the other totals are built on its results.
 */
#include "core/totais.h"

namespace orvalis {

void Totais::somar(const Registro& registro, RegraDoEstatus regra) {
    const Soma linha{1, registro.valor()};
    const QString& estatus = registro.estatus();
    todos += linha;
    // The exact spelling is tested first, so it is pending under both rules. "PENDENTE" is settled
    // under PendenteExato and pending under IgnorandoMaiusculas.
    if (estatus == kPendente)
        pendentes += linha;
    else if (regra == RegraDoEstatus::PendenteExato || estatus == kConcluido || nomesIguais(estatus, kConcluido))
        concluidos += linha;
    else if (nomesIguais(estatus, kPendente))
        pendentes += linha;
}

Totais& Totais::operator+=(const Totais& outros) {
    todos += outros.todos;
    concluidos += outros.concluidos;
    pendentes += outros.pendentes;
    return *this;
}

Totais totalizar(const Registros& registros, RegraDoEstatus regra) {
    Totais totais;
    for (const Registro& registro : registros)
        totais.somar(registro, regra);
    return totais;
}

TotaisPorNome::TotaisPorNome(const Registros& registros, Campo campo, RegraDoEstatus regra) {
    // Grouping by address first folds each spelling once instead of once a row.
    std::unordered_map<const QString*, Totais> porGrafia;
    for (const Registro& registro : registros)
        porGrafia[&registro.nome(campo)].somar(registro, regra);
    for (const auto& [nome, totais] : porGrafia) {
        // A null name is skipped; an empty one that is not null keeps its entry.
        if (!nome->isNull())
            totais_[dobrar(*nome)] += totais;
    }
}

TotaisDeMovimentos totalizarMovimentos(const Registros& movimentos) {
    const TotaisPorNome porTipo(movimentos, Campo::Movimento);
    // Transfers are what remains: 10 rows with 4 deposits and 3 withdrawals leave 3, whatever
    // their type says.
    const Soma todos = totalizar(movimentos).todos;
    const Soma depositos = porTipo.de(kDeposito).todos;
    const Soma retiradas = porTipo.de(kRetirada).todos;
    return {depositos,
            retiradas,
            {todos.quantidade - depositos.quantidade - retiradas.quantidade,
             todos.valor - depositos.valor - retiradas.valor}};
}

} // namespace orvalis
