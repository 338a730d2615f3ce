// Openers whose windows are not built yet.
#include "core/falha.h"
#include "reports/reports.h"

namespace orvalis {

// The parameters stay unnamed because the body reads none of them: the Falha is thrown before any
// window, query or setting is touched. The function never returns normally, so nothing placed
// after a call to it runs, and reports.h asks callers to be inside Contexto::tentar. The message
// opens with the function's own name, which shows which opener was reached, so a rename has to
// change both.
void abrirConfRelatorio(Contexto&, Tabela) {
    throw Falha("abrirConfRelatorio ainda não foi construído.");
}
void retdiapagar(Contexto&) {
    throw Falha("retdiapagar ainda não foi construído.");
}
void retmespagar(Contexto&) {
    throw Falha("retmespagar ainda não foi construído.");
}
void retanopagar(Contexto&) {
    throw Falha("retanopagar ainda não foi construído.");
}
void retdiareceber(Contexto&) {
    throw Falha("retdiareceber ainda não foi construído.");
}
void retmesreceber(Contexto&) {
    throw Falha("retmesreceber ainda não foi construído.");
}
void retanoreceber(Contexto&) {
    throw Falha("retanoreceber ainda não foi construído.");
}
void mnuretdiabancario(Contexto&) {
    throw Falha("mnuretdiabancario ainda não foi construído.");
}
void mnuretmesbancario(Contexto&) {
    throw Falha("mnuretmesbancario ainda não foi construído.");
}
void mnuretanualbancario(Contexto&) {
    throw Falha("mnuretanualbancario ainda não foi construído.");
}
void retcliente(Contexto&) {
    throw Falha("retcliente ainda não foi construído.");
}
void retfornecedor(Contexto&) {
    throw Falha("retfornecedor ainda não foi construído.");
}
// Told apart from the overload in reports.h by its parameters alone: that one takes an
// OrdemDasVisoes second, so a call with four arguments never lands here.
void CarregarMovimentoPeriodo(Contexto&, Tabela, Abrangencia) {
    throw Falha("CarregarMovimentoPeriodo ainda não foi construído.");
}
void vencmespagar(Contexto&) {
    throw Falha("vencmespagar ainda não foi construído.");
}
void vencmesreceber(Contexto&) {
    throw Falha("vencmesreceber ainda não foi construído.");
}
void abrirPorMes(Contexto&, const Lado&) {
    throw Falha("abrirPorMes ainda não foi construído.");
}
void abrirVencimentosPorMes(Contexto&, const Lado&) {
    throw Falha("abrirVencimentosPorMes ainda não foi construído.");
}

} // namespace orvalis
