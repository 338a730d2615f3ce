/*
 * Builds the statement of one account from three queries: payables, receivables and bank
 * movements, in that order. Each result becomes a section whose grid and total come from the same
 * rows.
 */
#include "bank/extrato.h"

#include "core/totais.h"
#include "output/colunas_completas.h"
#include "store/registros.h"

namespace orvalis {
namespace {

Extrato::Secao secao(const Registros& registros, Colunas colunas) {
    return {registros, Grade::de(registros, std::move(colunas)), totalizar(registros).todos.valor.emReais()};
}

} // namespace

Extrato montarExtrato(Banco& banco, const QString& conta, Periodo periodo, bool comDestino) {
    const Criterio daConta = Criterio::igual(conta);
    // The conditions common to all three sections: inside the period and settled.
    const auto concluidos = [&](Tabela tabela) {
        return Filtro(tabela).entre(periodo).onde(Campo::Estatus, Criterio::igual(kConcluido));
    };
    const auto lancamentos = [&](Tabela tabela) {
        return consultar(banco, concluidos(tabela).onde(Campo::Origem, daConta));
    };
    // The account may match at either end of a movement, so it is tested row by row after the
    // query. A movement with the account at both ends is listed once.
    const Registros movimentos = consultar(banco, concluidos(Tabela::Bancario)).onde([&](const Registro& movimento) {
        return daConta.aceita(movimento.origem()) || (comDestino && daConta.aceita(movimento.destino()));
    });
    return {"Extrato bancário: " + conta,
            "Entre " + textoDaData(periodo.inicio) + " e " + textoDaData(periodo.fim) + " - Período de " +
                QString::number(periodo.dias()) + " dias",
            {secao(lancamentos(Tabela::Pagar), colunasDeLancamentos(kPagar)),
             secao(lancamentos(Tabela::Receber), colunasDeLancamentos(kReceber, "Plano de conta / Descrição")),
             secao(movimentos, colunasDeMovimentos())}};
}

} // namespace orvalis
