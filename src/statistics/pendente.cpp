// Openers whose windows are not built yet.
#include "core/falha.h"
#include "statistics/statistics.h"

namespace orvalis {

void estpagar(Contexto&) {
    throw Falha("estpagar ainda não foi construído.");
}
void estreceber(Contexto&) {
    throw Falha("estreceber ainda não foi construído.");
}
void estmovimento(Contexto&) {
    throw Falha("estmovimento ainda não foi construído.");
}
void estdiapagar(Contexto&) {
    throw Falha("estdiapagar ainda não foi construído.");
}
void estmespagar(Contexto&) {
    throw Falha("estmespagar ainda não foi construído.");
}
void estanopagar(Contexto&) {
    throw Falha("estanopagar ainda não foi construído.");
}
void estdiareceber(Contexto&) {
    throw Falha("estdiareceber ainda não foi construído.");
}
void estmesreceber(Contexto&) {
    throw Falha("estmesreceber ainda não foi construído.");
}
void estanoreceber(Contexto&) {
    throw Falha("estanoreceber ainda não foi construído.");
}
void mnuestdiabancario(Contexto&) {
    throw Falha("mnuestdiabancario ainda não foi construído.");
}
void mnuestmesbancario(Contexto&) {
    throw Falha("mnuestmesbancario ainda não foi construído.");
}
void mnuestanualbancario(Contexto&) {
    throw Falha("mnuestanualbancario ainda não foi construído.");
}
void estcliente(Contexto&) {
    throw Falha("estcliente ainda não foi construído.");
}
void estfornecedor(Contexto&) {
    throw Falha("estfornecedor ainda não foi construído.");
}
void estcentrocusto(Contexto&) {
    throw Falha("estcentrocusto ainda não foi construído.");
}
void estcentrolucro(Contexto&) {
    throw Falha("estcentrolucro ainda não foi construído.");
}
void gradiapagar(Contexto&) {
    throw Falha("gradiapagar ainda não foi construído.");
}
void gramespagar(Contexto&) {
    throw Falha("gramespagar ainda não foi construído.");
}
void granopagar(Contexto&) {
    throw Falha("granopagar ainda não foi construído.");
}
void gradiareceber(Contexto&) {
    throw Falha("gradiareceber ainda não foi construído.");
}
void gramesreceber(Contexto&) {
    throw Falha("gramesreceber ainda não foi construído.");
}
void granoreceber(Contexto&) {
    throw Falha("granoreceber ainda não foi construído.");
}
void mnugrabancdia(Contexto&) {
    throw Falha("mnugrabancdia ainda não foi construído.");
}
void mnugrabancmes(Contexto&) {
    throw Falha("mnugrabancmes ainda não foi construído.");
}
void mnugrabancarioanual(Contexto&) {
    throw Falha("mnugrabancarioanual ainda não foi construído.");
}
void abrirConfGrafico(Contexto&, Tabela) {
    throw Falha("abrirConfGrafico ainda não foi construído.");
}
void abrirGraficoDespesasReceitas(Contexto&) {
    throw Falha("abrirGraficoDespesasReceitas ainda não foi construído.");
}

} // namespace orvalis
