#pragma once

#include "core/datas.h"
#include "core/lado.h"

/// Reports, period views and month views. Call these inside Contexto::tentar.
namespace orvalis {

class Contexto;

/// The report set-up window, on the panel of that table.
void abrirConfRelatorio(Contexto& ctx, Tabela tabela);

void retdiapagar(Contexto& ctx);
void retmespagar(Contexto& ctx);
void retanopagar(Contexto& ctx);
void retdiareceber(Contexto& ctx);
void retmesreceber(Contexto& ctx);
void retanoreceber(Contexto& ctx);
void mnuretdiabancario(Contexto& ctx);
void mnuretmesbancario(Contexto& ctx);
void mnuretanualbancario(Contexto& ctx);
void retcliente(Contexto& ctx);
void retfornecedor(Contexto& ctx);

void CarregarMovimentoPeriodo(Contexto& ctx, Tabela tabela, Abrangencia abrangencia);
void vencmespagar(Contexto& ctx);
void vencmesreceber(Contexto& ctx);
/// The month-by-month view by entry date, and the one by due date.
void abrirPorMes(Contexto& ctx, const Lado& lado);
void abrirVencimentosPorMes(Contexto& ctx, const Lado& lado);

} // namespace orvalis
