#pragma once

#include "core/lado.h"

/// Suppliers (the payables side) and clients (the receivables side). Call these inside Contexto::tentar.
namespace orvalis {

class Contexto;

void abrirContatos(Contexto& ctx, const Lado& lado);
void abrirNovoContato(Contexto& ctx, const Lado& lado);
void abrirFinanceiro(Contexto& ctx, const Lado& lado);
void abrirBoleto(Contexto& ctx);

} // namespace orvalis
