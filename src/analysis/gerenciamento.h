#pragma once

#include "core/registros.h"
#include "output/grade.h"

namespace orvalis {

class Banco;

/// The entries of one side that meet a single criterion, by entry date.
struct PedidoDeGerenciamento {
    enum class Modo { Parte, Estatus, Origem, Todos, Datas };

    Modo modo = Modo::Todos;
    /// The supplier or client, the status or the account.
    QString nome;
    /// For Modo::Datas.
    Periodo periodo;
    Sentido sentido = Sentido::Crescente;
};

struct Gerenciamento {
    Grade grade;
    QString total;
    /// Says what was looked for, when nothing was found.
    QString aviso;
};

Gerenciamento gerenciar(Banco& banco, const Lado& lado, const PedidoDeGerenciamento& pedido);
/// What stands in the window before the first query.
Gerenciamento gerenciamentoEmBranco(const Lado& lado);

} // namespace orvalis
