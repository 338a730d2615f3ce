/*
 * Answers a query on payables or receivables with a grid, a total line and, when nothing matched,
 * a notice that repeats what was looked for. The request's mode picks one criterion for the filter
 * and, later, the wording of the notice, so a new mode needs a case in both switches. The side
 * supplies the table and chooses between the expense and the income wording.
 */
#include "analysis/gerenciamento.h"

#include "core/totais.h"
#include "output/colunas.h"
#include "store/registros.h"

namespace orvalis {
namespace {

using Modo = PedidoDeGerenciamento::Modo;

Filtro filtroDe(const Lado& lado, const PedidoDeGerenciamento& pedido) {
    Filtro filtro = Filtro(lado.tabela).ordenadoPor(Campo::Data, pedido.sentido);
    switch (pedido.modo) {
    case Modo::Parte:
        return filtro.onde(Campo::Parte, Criterio::igual(pedido.nome));
    case Modo::Estatus:
        return filtro.onde(Campo::Estatus, Criterio::contem(pedido.nome));
    case Modo::Origem:
        return filtro.onde(Campo::Origem, Criterio::igual(pedido.nome));
    case Modo::Datas:
        return filtro.entre(pedido.periodo);
    case Modo::Todos:
        break;
    }
    return filtro;
}

QString avisoDeVazio(const Lado& lado, const PedidoDeGerenciamento& pedido) {
    switch (pedido.modo) {
    case Modo::Parte:
        return lado.escolher("Não há nenhum despesa cadastrada com o fornecedor ",
                             "Não há nenhuma receita cadastrada com o cliente ") +
               pedido.nome;
    case Modo::Estatus:
        return lado.escolher("Não há nenhuma despesa cadastrada com o estatus ",
                             "Não há nenhuma receita cadastrada com o estatus ") +
               pedido.nome;
    case Modo::Origem:
        return lado.escolher("Não há nenhum despesa cadastrada na conta ",
                             "Não há nenhuma receita cadastrada na conta ") +
               pedido.nome;
    case Modo::Datas:
        return lado.escolher("Não há nenhum despesa cadastrada entre a data ",
                             "Não há nenhuma receita cadastrada entre a data ") +
               textoDaData(pedido.periodo.inicio) + " e " + textoDaData(pedido.periodo.fim);
    case Modo::Todos:
        break;
    }
    return lado.escolher("Não há nenhuma conta cadastrada em contas a pagar!",
                         "Não há nenhuma receita cadastrada em contas a receber!");
}

Grade gradeDe(const Lado& lado, Registros registros) {
    const QString descricao = lado.escolher("Descrição / Planos de contas", "Descrição / Plano de contas");
    return Grade::de(std::move(registros), Colunas{{"Data", 1240, celula(Campo::Data)},
                                                   {descricao, 2840, celula(Campo::Descricao)},
                                                   {"Valor", 1740, &Registro::valorComMoeda}});
}

} // namespace

Gerenciamento gerenciar(Banco& banco, const Lado& lado, const PedidoDeGerenciamento& pedido) {
    Registros registros = consultar(banco, filtroDe(lado, pedido));
    // The total has to be taken before the records are moved into the grid on the way out.
    const Soma soma = totalizar(registros).todos;
    return {gradeDe(lado, std::move(registros)), "Valor total R$ " + soma.valor.texto(),
            soma.quantidade == 0 ? avisoDeVazio(lado, pedido) : QString()};
}

Gerenciamento gerenciamentoEmBranco(const Lado& lado) {
    // The notice is left out of the braces and so stays empty: nothing has been searched for yet.
    return {gradeDe(lado, {}), "Valor Total: R$ 0,00"};
}

} // namespace orvalis
