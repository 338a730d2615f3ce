/*
 * Turns the choices held in a Pedido into the tables to include, in the fixed order Pagar,
 * Receber, Bancario, and into a filter by period and status for one table.
 */
#include "mail/conteudo.h"

namespace orvalis {

std::vector<Tabela> Pedido::tabelas() const {
    std::vector<Tabela> incluidas;
    if (incluirpagar)
        incluidas.push_back(Tabela::Pagar);
    if (incluirreceber)
        incluidas.push_back(Tabela::Receber);
    if (incluirbancario)
        incluidas.push_back(Tabela::Bancario);
    return incluidas;
}

Filtro Pedido::filtro(Tabela tabela) const {
    Filtro filtro = Filtro(tabela).entre(periodo);
    if (estatus != Estatus::Todos)
        filtro.onde(Campo::Estatus, Criterio::igual(estatus == Estatus::Pendentes ? kPendente : kConcluido));
    return filtro;
}

} // namespace orvalis
