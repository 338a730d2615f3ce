#pragma once

#include "core/lado.h"

/// Comparisons, goals, cash flow, management queries and report generators. Call these inside Contexto::tentar.
namespace orvalis {

class Contexto;

void comparardesp(Contexto& ctx);
void compararrec(Contexto& ctx);
void metadesp(Contexto& ctx);
void metarec(Contexto& ctx);

void abrirFluxoGeral(Contexto& ctx);
void abrirFluxo(Contexto& ctx, const Lado& lado);
void abrirGerenciamento(Contexto& ctx, const Lado& lado);

void abrirRelatorioIntegrado(Contexto& ctx);
void abrirRelatorioDeCentros(Contexto& ctx, const Lado& lado);

} // namespace orvalis
