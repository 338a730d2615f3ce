#pragma once

#include "core/andamento.h"
#include "core/saldos.h"
#include "store/banco.h"
#include "store/desatualizado.h"

/// Bank and cash accounts.
namespace orvalis {

/// In the order in which they were added.
std::vector<Conta> lerContas(Banco& banco);
/// In the order in which they were added; ordenarNomes gives the alphabetical one.
QStringList nomesDasContas(Banco& banco);

/// Throws NomeDuplicado: a second account of one name would count every row twice.
void inserirConta(Banco& banco, const Conta& conta);
/// Gives the account `lida`, as it was read, the notes and the opening balance of `conta`. Throws
/// RegistroDesatualizado when the account is no longer so.
void alterarConta(Banco& banco, const Conta& lida, const Conta& conta);
/// The rows that name the account stay. Throws RegistroDesatualizado as above.
void removerConta(Banco& banco, const Conta& lida);

/// The one balance calculation: every account with its settled rows, all of them or those entered in `periodo`.
std::vector<Saldo> calcularSaldos(Banco& banco, std::optional<Periodo> periodo = {}, const Andamento& andamento = {});

} // namespace orvalis
