#pragma once

#include "core/andamento.h"
#include "core/registros.h"
#include "output/identidade.h"
#include "output/pagina.h"
#include "output/saida.h"

#include <QMap>

namespace orvalis {

class Banco;
class Contexto;

/// The rows of one table that go into the integrated report.
struct SelecaoIntegrada {
    Tabela tabela;
    std::optional<Periodo> periodo;
    Campo campoDoPeriodo = Campo::Data;
    std::optional<QString> estatus;
    /// The names to keep in each column. No names, no filter.
    QMap<Campo, QStringList> nomes;
};

/// Payables, receivables and bank movements in one list, with the filters and the total of each table.
struct RelatorioIntegrado {
    static constexpr char kLegenda[] = "Relatório - Integrado";
    static constexpr char kTitulo[] = "RELATÓRIO INTEGRADO";
    enum ColunaIntegrada { kData, kDescricao, kDocumento, kParte, kValor, kVencimento, kEstatus, kConta, kTipo };

    /// The selections come in the order of their tables; a table without one is left out.
    static RelatorioIntegrado gerar(Banco& banco, const std::vector<SelecaoIntegrada>& selecoes);

    void salvarEmTexto(Saida& saida, const Identidade& identidade) const;
    void salvarEmHtml(Saida& saida, const Identidade& identidade) const;
    Documento paginas(const Identidade& identidade, const Andamento& andamento) const;

    Grade grade;
    /// The filters of each table, in the order of Tabela, and then the totals.
    std::array<QString, 4> resumos;
};

/// Shows it in `frmrelatorioint`, in place of whatever was there.
void exibirRelatorioIntegrado(Contexto& ctx, const RelatorioIntegrado& relatorio);

} // namespace orvalis
