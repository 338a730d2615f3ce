/*
 * Forecasts the cash flow from the entries that fall due in a period, for both sides or one, and
 * for a chosen bank and status. Each side is loaded, the sums and captions are worked out, and
 * only then are the entries moved into the two grids, since totals and counts need them in place.
 * A side left out yields no entries, so it adds nothing to the count and its grid has no rows.
 */
#include "analysis/fluxo.h"

#include "core/totais.h"
#include "frame/progresso.h"
#include "output/colunas.h"
#include "output/saida.h"

#include <array>

namespace orvalis {
namespace {

// These two are both offered as choices and compared with the chosen text, so the list and the
// filter keep the same spelling.
constexpr char kSoConcluidas[] = "Concluidas";
constexpr char kSoPendentes[] = "Pendentes";

// The HTML label takes its default from rotulo, which must therefore be declared before it.
struct Parcela {
    QString rotulo;
    Montante valor;
    /// Only where the HTML file words it differently.
    QString rotuloNoHtml = rotulo;
};
using Parcelas = std::array<Parcela, 3>;

Registros vencimentosDe(Contexto& ctx, const Lado& lado, const PedidoDeFluxo& pedido) {
    // A side that was not asked for is not loaded at all.
    if (pedido.lado && *pedido.lado != lado)
        return {};
    // Any other text, such as the first choice, leaves no status to look for, which stands for all
    // of them.
    const QString estatus = pedido.estatus == kSoPendentes    ? kPendente
                            : pedido.estatus == kSoConcluidas ? kConcluido
                                                              : QString();
    const bool todosOsBancos = nomesIguais(pedido.banco, kTodosOsBancosDoFluxo);
    // The filter goes by due date, not entry date. Choosing all banks lifts the comparison of
    // names but still asks for an origin that is not null, as is asked of the party and the
    // description.
    return carregar(ctx, Filtro(lado.tabela)
                             .entre(pedido.periodo, Campo::Vencimento)
                             .onde(Campo::Estatus, Criterio::contem(estatus))
                             .onde(Campo::Origem, todosOsBancos ? Criterio::naoNulo() : Criterio::igual(pedido.banco))
                             .onde(Campo::Parte, Criterio::naoNulo())
                             .onde(Campo::Descricao, Criterio::naoNulo())
                             .ordenadoPor(Campo::Vencimento));
}

Grade gradeDe(const Lado& lado, Registros registros) {
    // The return type is spelled out so that a QString leaves the lambda whatever type the "+"
    // yields. The trailing blank keeps the right-aligned amount off the edge.
    const auto valor = [](const Registro& registro) -> QString { return registro.valorComMoeda() + u' '; };
    return Grade::de(std::move(registros),
                     Colunas{{"Data", 1300, celula(Campo::Data)},
                             {"Plano de conta / Descrição", 3300, celulaComBranco(Campo::Descricao)},
                             {"Documento", 1500, celulaComBranco(Campo::Documento)},
                             {lado.escolher("Fornecedor", "Cliente"), 2900, celulaComBranco(Campo::Parte)},
                             {"Venc.", 1350, celulaComBranco(Campo::Vencimento)},
                             {"Valor", 1750, valor, Qt::AlignRight},
                             {"Estatus", 1250, celulaComBranco(Campo::Estatus)},
                             {"Conta Origem", 2000, celulaComBranco(Campo::Origem)},
                             {"Informações", 1500, celulaComBranco(Campo::Informacoes)}});
}

Parcelas parcelasDe(const std::optional<Lado>& lado, const Totais& despesas, const Totais& receitas) {
    // The general flow ends in a balance: receipts of 500 and expenses of 300 leave 200, and it is
    // negative when expenses are larger.
    if (!lado) {
        return {{{"Total de receitas:", receitas.todos.valor, "Total receitas:"},
                 {"Total de despesas:", despesas.todos.valor},
                 {"Saldo:", receitas.todos.valor - despesas.todos.valor}}};
    }
    // These are sums of the loaded entries alone, so the chosen status narrows them as well: with
    // only pending entries loaded, nothing pending is missing from the total.
    const Totais totais = lado->escolher(despesas, receitas);
    return {{{lado->escolher("Total de despesas:", "Total de receitas:"), totais.todos.valor},
             {lado->escolher("Total pago:", "Total recebido:"), totais.concluidos.valor},
             {"Total pendente:", totais.pendentes.valor}}};
}

// Fills every text of the flow from the same pieces, once plain and once as HTML. In the HTML the
// bank and the status are escaped, while the plain texts take them as they are.
void descrever(Fluxo& fluxo, const PedidoDeFluxo& pedido, const Parcelas& parcelas, int cadastros) {
    const QString previsao = "Previsão entre os vencimentos de " + textoDaData(pedido.periodo.inicio) + " até " +
                             textoDaData(pedido.periodo.fim);
    const QString dias = QString::number(pedido.periodo.dias()) + " dias";
    fluxo.periodo = previsao + " - Período de: " + dias;
    fluxo.contagem = "Total de cadastros: " + QString::number(cadastros);
    // It begins with the period line, so that must be set first.
    fluxo.informacoes =
        fluxo.periodo + " \nExibindo do Banco: " + pedido.banco + "\nExibindo com o estatus: " + pedido.estatus;

    QStringList totais;
    QStringList marcacao{previsao, "<b>Período de:</b> " + dias + ' ',
                         "<b>Exibindo do Banco:</b> " + html(pedido.banco),
                         "<b>Exibindo com o estatus:</b> " + html(pedido.estatus)};
    for (const Parcela& parcela : parcelas) {
        // The plain sums end up on one line, parted by dashes, and the HTML ones on a line each.
        totais << parcela.rotulo + ' ' + parcela.valor.emReais();
        marcacao << "<b>" + parcela.rotuloNoHtml + "</b> " + parcela.valor.emReais();
    }
    marcacao << "<b>Total de cadastros no período:</b> " + QString::number(cadastros) + " cadastros";
    fluxo.totais = totais.join(" - ");
    fluxo.estatisticas = marcacao.join("<br>");
}

} // namespace

QStringList estatusDoFluxo() {
    return {"Pendentes e Concluidas", kSoConcluidas, kSoPendentes};
}

Fluxo preverFluxo(Contexto& ctx, const PedidoDeFluxo& pedido) {
    Registros despesas = vencimentosDe(ctx, kPagar, pedido);
    Registros receitas = vencimentosDe(ctx, kReceber, pedido);
    Fluxo fluxo{pedido.lado, "FLUXO DE CAIXA - " + (pedido.lado ? tituloDasContas(*pedido.lado) : "GERAL")};
    descrever(fluxo, pedido, parcelasDe(pedido.lado, totalizar(despesas), totalizar(receitas)),
              despesas.size() + receitas.size());
    fluxo.pagar = gradeDe(kPagar, std::move(despesas));
    fluxo.receber = gradeDe(kReceber, std::move(receitas));
    return fluxo;
}

} // namespace orvalis
