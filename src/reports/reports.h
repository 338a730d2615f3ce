#pragma once

#include "core/datas.h"
#include "core/lado.h"
#include "core/registro.h"
#include "core/registros.h"
#include "platform/configuracoes.h"

#include <functional>

/// Reports, period views and month views. Call these inside Contexto::tentar.
namespace orvalis {

class Contexto;

/// The order columns of the period views and reports of receivables and of bank movements, chosen in the lists'
/// popups for the run. Those of payables always go by date.
struct OrdemDasVisoes {
    Campo ordemreceber = Campo::Data;
    Campo ordembancario = Campo::Data;
};

/// The direction of the period views, reports and charts, a setting that the popups and the settings window choose.
Sentido sentidoordem(const Configuracoes& config);

/// The report set-up window, on the panel of that table.
void abrirConfRelatorio(Contexto& ctx, Tabela tabela);

void retdiapagar(Contexto& ctx);
void retmespagar(Contexto& ctx);
void retanopagar(Contexto& ctx);
void retdiareceber(Contexto& ctx, const OrdemDasVisoes& ordem);
void retmesreceber(Contexto& ctx, const OrdemDasVisoes& ordem);
void retanoreceber(Contexto& ctx, const OrdemDasVisoes& ordem);
void mnuretdiabancario(Contexto& ctx, const OrdemDasVisoes& ordem);
void mnuretmesbancario(Contexto& ctx, const OrdemDasVisoes& ordem);
void mnuretanualbancario(Contexto& ctx, const OrdemDasVisoes& ordem);
/// One of those, as a menu calls it: in the order chosen at that moment.
inline std::function<void(Contexto&)> naOrdem(void (*relatorio)(Contexto&, const OrdemDasVisoes&),
                                              const OrdemDasVisoes& ordem) {
    return [relatorio, &ordem](Contexto& ctx) { relatorio(ctx, ordem); };
}
void retcliente(Contexto& ctx);
void retfornecedor(Contexto& ctx);

void CarregarMovimentoPeriodo(Contexto& ctx, const OrdemDasVisoes& ordem, Tabela tabela, Abrangencia abrangencia);
void vencmespagar(Contexto& ctx);
void vencmesreceber(Contexto& ctx);
/// The month-by-month view by entry date, and the one by due date.
void abrirPorMes(Contexto& ctx, const Lado& lado);
void abrirVencimentosPorMes(Contexto& ctx, const Lado& lado);

} // namespace orvalis
