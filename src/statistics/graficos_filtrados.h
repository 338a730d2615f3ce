#pragma once

#include "core/filtro.h"

class QWidget;

/// The charts of the rows that pass the user's filters.
namespace orvalis {

class Contexto;

/// When no row passes, says so in front of `dono` and returns false.
bool graficoFiltrado(Contexto& ctx, QWidget* dono, const Filtro& filtro);

/// Applies the same filter to payables and receivables, and leaves out those whose status or account is NULL. Without
/// rows it draws zeros.
void graficoDeDespesasContraReceitas(Contexto& ctx, Filtro filtro);
/// Opens the chart window under that chart's caption, empty as a new one, whatever chart it showed.
void anunciarDespesasContraReceitas(Contexto& ctx);

} // namespace orvalis
