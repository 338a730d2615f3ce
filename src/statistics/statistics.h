#pragma once

#include "core/lado.h"

/// Statistics and charts. Call these inside Contexto::tentar.
namespace orvalis {

class Contexto;

void estpagar(Contexto& ctx);
void estreceber(Contexto& ctx);
void estmovimento(Contexto& ctx);
void estdiapagar(Contexto& ctx);
void estmespagar(Contexto& ctx);
void estanopagar(Contexto& ctx);
void estdiareceber(Contexto& ctx);
void estmesreceber(Contexto& ctx);
void estanoreceber(Contexto& ctx);
void mnuestdiabancario(Contexto& ctx);
void mnuestmesbancario(Contexto& ctx);
void mnuestanualbancario(Contexto& ctx);
void estcliente(Contexto& ctx);
void estfornecedor(Contexto& ctx);
void estcentrocusto(Contexto& ctx);
void estcentrolucro(Contexto& ctx);

void gradiapagar(Contexto& ctx);
void gramespagar(Contexto& ctx);
void granopagar(Contexto& ctx);
void gradiareceber(Contexto& ctx);
void gramesreceber(Contexto& ctx);
void granoreceber(Contexto& ctx);
void mnugrabancdia(Contexto& ctx);
void mnugrabancmes(Contexto& ctx);
void mnugrabancarioanual(Contexto& ctx);

/// The chart set-up window, on the panel of that table or on the one of expenses against revenues.
void abrirConfGrafico(Contexto& ctx, Tabela tabela);
void abrirGraficoDespesasReceitas(Contexto& ctx);

} // namespace orvalis
