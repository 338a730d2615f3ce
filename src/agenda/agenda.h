#pragma once

/// Appointments, the service order and the calculators. Call these inside Contexto::tentar.
namespace orvalis {

class Contexto;

void abrirCompromissos(Contexto& ctx);
void mnuretcompgeral(Contexto& ctx);
void mnuretcompmes(Contexto& ctx);
void mnuretcompdia(Contexto& ctx);

void abrirOrdemDeServico(Contexto& ctx);
void abrirCalendario(Contexto& ctx);
void abrirJurosEDescontos(Contexto& ctx);
void abrirJurosEmParcelas(Contexto& ctx);

} // namespace orvalis
