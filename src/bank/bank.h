#pragma once

#include "core/montante.h"

/// Accounts, bank movements, balances and statements. Call these inside Contexto::tentar.
namespace orvalis {

class Contexto;

void abrirNovaConta(Contexto& ctx);
/// `saldoselecionado` is the current balance as the list shows it. False, with nothing opened, when the row is gone.
bool abrirEdicaoDeConta(Contexto& ctx, const QString& bancoselecionado, Montante saldoselecionado);
void abrirNovoMovimento(Contexto& ctx);
/// False, with nothing opened, when the row is gone.
bool abrirEdicaoDeMovimento(Contexto& ctx, qint64 codigoselecionado);

void abrirSaldosDoPeriodo(Contexto& ctx);
void abrirSaldosNoDia(Contexto& ctx);
void abrirExtrato(Contexto& ctx);
void abrirLucrosEDespesas(Contexto& ctx);

} // namespace orvalis
