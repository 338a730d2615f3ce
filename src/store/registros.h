#pragma once

#include "core/andamento.h"
#include "core/filtro.h"
#include "core/lancamento.h"
#include "store/banco.h"
#include "store/desatualizado.h"

#include <span>

/// Payables, receivables and bank movements.
namespace orvalis {

/// The one row query, behind every list, report, statistic, chart and mail.
Registros consultar(Banco& banco, const Filtro& filtro, const Andamento& andamento = {});
/// One row, or none when it is gone.
Registros consultarPorCodigo(Banco& banco, Tabela tabela, qint64 codigo);
qint64 contarRegistros(Banco& banco, Tabela tabela);
/// For each column of names given, the distinct values that the rows carry, in alphabetical order. One pass.
QList<QStringList> nomesEmUso(Banco& banco, Tabela tabela, const QList<Campo>& campos, const Andamento& andamento = {});

/// Returns the new code.
qint64 inserirLancamento(Banco& banco, const Lado& lado, const Lancamento& lancamento);
/// All of them or none.
void inserirLancamentos(Banco& banco, const Lado& lado, std::span<const Lancamento> lancamentos,
                        const Andamento& andamento = {});
/// These four write the row `lido` as it was read, and throw RegistroDesatualizado when it is no longer so.
void alterarLancamento(Banco& banco, const Registro& lido, const Lancamento& lancamento);
/// Settles the entry; its due date becomes the day of payment.
void baixarLancamento(Banco& banco, const Registro& lido, QDate dia);
void alterarMovimento(Banco& banco, const Registro& lido, const Movimento& movimento);
void removerRegistro(Banco& banco, const Registro& lido);
qint64 inserirMovimento(Banco& banco, const Movimento& movimento);

} // namespace orvalis
