#pragma once

#include "core/lado.h"

/// Entering payables and receivables, and their centres. Call these inside Contexto::tentar.
namespace orvalis {

class Contexto;

void abrirAdicao(Contexto& ctx, const Lado& lado);
void abrirParcelas(Contexto& ctx, const Lado& lado);
/// False, with no window opened or changed, when the row is gone; likewise the receipt.
bool abrirEdicao(Contexto& ctx, const Lado& lado, qint64 codigo);
bool abrirRecibo(Contexto& ctx, const Lado& lado, qint64 codigo);
/// For an empty list: a receipt to be typed by hand.
void abrirReciboEmBranco(Contexto& ctx, const Lado& lado);
void abrirCentros(Contexto& ctx, const Lado& lado);

} // namespace orvalis
