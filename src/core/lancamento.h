#pragma once

#include "core/registro.h"

namespace orvalis {

/// A payable or a receivable to be stored. Its texts are stored exactly as given.
struct Lancamento {
    QDate data;
    QDate vencimento;
    Dinheiro valor;
    QString descricao;
    /// The supplier or the client.
    QString parte;
    QString origem = "-";
    QString estatus = kPendente;
    QString documento = " ";
    QString informacoes = " ";
    QString moeda = "R$";
};

/// A bank movement to be stored. Its texts are stored exactly as given.
struct Movimento {
    QDate data;
    QString movimento = kDeposito;
    Dinheiro valor;
    QString origem = "-";
    QString destino = " - ";
    QString estatus = kPendente;
    QString informacoes = " ";
};

} // namespace orvalis
