#pragma once

#include "core/datas.h"
#include "core/lado.h"
#include "output/grade.h"

namespace orvalis {

class Contexto;

inline constexpr char kTodosOsBancosDoFluxo[] = "Todos os bancos";
/// The first is every status.
QStringList estatusDoFluxo();

struct PedidoDeFluxo {
    /// Nothing for the general flow, which takes both sides.
    std::optional<Lado> lado;
    /// Of due dates.
    Periodo periodo;
    /// These two are the texts of their choice boxes.
    QString banco;
    QString estatus;
};

/// A cash-flow forecast: everything that its window shows, saves and prints.
struct Fluxo {
    std::optional<Lado> lado;
    QString titulo;
    QString periodo;
    QString totais;
    QString contagem;
    /// What was asked for, in three plain lines.
    QString informacoes;
    /// What was asked for and the sums, as HTML.
    QString estatisticas;
    /// The list of a side that is not part of the flow has no rows.
    Grade pagar;
    Grade receber;

    bool inclui(const Lado& qual) const { return !lado || *lado == qual; }
    const Grade& grade(const Lado& qual) const { return qual.pagar() ? pagar : receber; }
};

Fluxo preverFluxo(Contexto& ctx, const PedidoDeFluxo& pedido);

inline QString tituloDasContas(const Lado& lado) {
    return lado.escolher("CONTAS A PAGAR", "CONTAS A RECEBER");
}

} // namespace orvalis
