#pragma once

#include "output/identidade.h"
#include "output/lista_impressa.h"
#include "output/listagem.h"
#include "output/saida.h"
#include "reports/relatorio.h"

/// A report, and a period view, as a saved file and on paper.
namespace orvalis {

void escreverRelatorio(Saida& saida, const Relatorio& relatorio, const Identidade& identidade);
ListaImpressa impressaoDoRelatorio(const Relatorio& relatorio, const Identidade& identidade);

void escreverPeriodo(Saida& saida, const Relatorio& visao, const Identidade& identidade);
Documento impressaoDoPeriodo(const Relatorio& visao, const Identidade& identidade, const Andamento& andamento);

/// The rows of a period view, or of any list with its columns in that order, a few lines each.
void imprimirLinhas(Listagem& folha, TipoDeLista lista, const Grade& grade, const Andamento& andamento);
/// Closes a listing with its totals line between two rules.
void imprimirEstatisticas(Listagem& folha, const QString& totais, int letrasDaRegua);

} // namespace orvalis
