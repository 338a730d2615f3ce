// Openers whose windows are not built yet.
#include "bank/bank.h"
#include "core/falha.h"

namespace orvalis {

// The openers here throw before touching a window or the database, and each message carries the
// opener's own name, which tells the reader what was asked for.
void abrirNovaConta(Contexto&) {
    throw Falha("abrirNovaConta ainda não foi construído.");
}
bool abrirEdicaoDeConta(Contexto&, const QString&, Dinheiro) {
    throw Falha("abrirEdicaoDeConta ainda não foi construído.");
}
void abrirNovoMovimento(Contexto&) {
    throw Falha("abrirNovoMovimento ainda não foi construído.");
}
// Throws rather than returning false, which for this opener means that no movement has the given
// code.
bool abrirEdicaoDeMovimento(Contexto&, qint64) {
    throw Falha("abrirEdicaoDeMovimento ainda não foi construído.");
}
void abrirSaldosDoPeriodo(Contexto&) {
    throw Falha("abrirSaldosDoPeriodo ainda não foi construído.");
}
void abrirSaldosNoDia(Contexto&) {
    throw Falha("abrirSaldosNoDia ainda não foi construído.");
}
void abrirExtrato(Contexto&) {
    throw Falha("abrirExtrato ainda não foi construído.");
}
void abrirLucrosEDespesas(Contexto&) {
    throw Falha("abrirLucrosEDespesas ainda não foi construído.");
}

} // namespace orvalis
