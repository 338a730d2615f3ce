#pragma once

#include "core/andamento.h"
#include "core/filtro.h"
#include "output/identidade.h"
#include "store/banco.h"

/// What goes into a mail. A failed query or write throws Falha, so that no mail carries half a result.
namespace orvalis {

/// What the user chose to send.
struct Pedido {
    enum class Estatus { Todos, Pendentes, Concluidos };

    /// For the greeting.
    QString nome;
    bool incluirpagar = true;
    bool incluirreceber = true;
    bool incluirbancario = true;
    /// Of the entry date. No period selects every date.
    std::optional<Periodo> periodo;
    Estatus estatus = Estatus::Todos;

    /// The included ones, in the order of their sections.
    std::vector<Tabela> tabelas() const;
    Filtro filtro(Tabela tabela) const;
};

/// Writes the report to a text file that only the user can read, whole or not at all.
void CarregarDadosRelatorio(Banco& banco, const Pedido& pedido, const Identidade& identidade, const QString& arquivo,
                            const Andamento& andamento = {});
/// The HTML that goes with that file.
QString notaDoRelatorio(const Pedido& pedido, QDate hoje);

/// The whole HTML of the statistics mail.
QString CarregarDadosEstatisticas(Banco& banco, const Pedido& pedido, QDate hoje, const Andamento& andamento = {});

} // namespace orvalis
