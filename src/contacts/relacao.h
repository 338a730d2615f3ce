#pragma once

#include "core/lado.h"
#include "output/identidade.h"
#include "output/lista_impressa.h"
#include "output/saida.h"

/// A list of contacts as a file and as a print-out.
namespace orvalis {

/// What a list window shows.
struct Relacao {
    Lado lado;
    Grade grade;
    /// Says whether the rows are all of them or those of a search.
    QString situacao;
};

QString tituloDaRelacao(const Lado& lado);
void escreverRelacao(Saida& saida, const Relacao& relacao, Identidade identidade);
ListaImpressa relacaoImpressa(const Relacao& relacao, const Identidade& identidade);

} // namespace orvalis
