#pragma once

#include "core/filtro.h"
#include "reports/relatorio.h"

class QWidget;

namespace orvalis {

class Contexto;

/// What tells one filtered report from another.
struct TextosDoFiltrado {
    /// The heading.
    QString tipo;
    PalavrasDosTotais totais;
    QString semResultados = "A pesquisa não retornou resultados";
    bool ajustarColunas = false;
};

/// Those of a table's own report.
TextosDoFiltrado textosDoFiltrado(Tabela tabela);

/// Runs the query and shows its rows in the report window, with the period and the totals, then closes the window of
/// `painel`. Without rows it only says so.
void gerarRelatorioFiltrado(Contexto& ctx, QWidget* painel, const Filtro& filtro, const TextosDoFiltrado& textos);

} // namespace orvalis
