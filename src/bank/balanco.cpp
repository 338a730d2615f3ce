/*
 * Computes the balances of the accounts and packs them as a grid plus two texts, each in a plain
 * and an HTML form. The two public functions differ only in the period they give to calcularSaldos
 * and in the heading they write. Both end in `montar`, which derives everything from the same
 * vector of balances, so the grid, the summary and the statistics agree with each other.
 */
#include "bank/balanco.h"

#include "core/resumo_de_caixa.h"
#include "store/contas.h"

namespace orvalis {
namespace {

Grade listaDe(const std::vector<Saldo>& saldos) {
    return Grade::de(
        saldos, std::vector<ColunaDe<Saldo>>{
                    {"Banco/Caixa", 2900, [](const Saldo& s) { return s.conta.nome; }},
                    {"Saldo(no período)", 1950, [](const Saldo& s) { return s.atual().emReais(); }, Qt::AlignRight},
                    {"Informações", 2100, [](const Saldo& s) { return s.conta.informacoes; }},
                    {"Saldo(Inicial)", 1650, [](const Saldo& s) { return s.conta.saldo.emReais(); }, Qt::AlignRight}});
}

/// Each label in bold and followed by a colon, whether or not the text gives it one.
QString resumoEmHtml(const ResumoDeCaixa& resumo) {
    // Trimming comes first so that a colon followed by spaces is still found: "Saldo: " and
    // "Saldo" both end as "<b>Saldo:</b> ". Only the value goes through html(); the label is
    // inserted as it is.
    const auto emHtml = [](const ResumoDeCaixa::Linha& linha) {
        QString rotulo = linha.rotulo.trimmed();
        if (rotulo.endsWith(':'))
            rotulo.chop(1);
        return "<b>" + rotulo + ":</b> " + html(linha.valor);
    };
    QString texto;
    // The addresses are compared, not the contents, so an equal line earlier in the account is not
    // taken for the last one. This works only while `linha` is a reference into `conta`.
    for (const auto& conta : resumo.contas) {
        for (const auto& linha : conta)
            texto += emHtml(linha) + QString::fromUtf8(&linha == &conta.back() ? "<br><br>" : "<br>\n");
    }
    texto += "<b>" + resumo.referencias + "</b><br>";
    // One ending per total, matched by position, so `totais` may hold at most three entries.
    const char* const fins[] = {"<br>", "<br>\n\n", "<br><br>"};
    for (size_t i = 0; i < resumo.totais.size(); ++i)
        texto += emHtml(resumo.totais[i]) + QString::fromUtf8(fins[i]);
    return texto;
}

/// Transfers and opening balances take no part in the statistics. `modelo` has a place for each of the five figures.
QString estatisticas(const QString& modelo, const Saldo& total) {
    // With income 100, deposits 50, withdrawals 30 and expenses 20, the result is 150 - 50 = 100.
    const Montante saldo = (total.receitas + total.depositos) - (total.retiradas + total.despesas);
    return modelo.arg(total.despesas.emReais(), total.receitas.emReais(), total.retiradas.emReais(),
                      total.depositos.emReais(), saldo.emReais());
}

Balanco montar(const std::vector<Saldo>& saldos, const QString& cabecalho, const QString& cabecalhoEmHtml) {
    Balanco balanco{.lstcaixabanco = listaDe(saldos), .txtest = cabecalho + "\n\n", .txtesthtml = cabecalhoEmHtml};
    // Without accounts the cash summaries stay empty and the statistics hold just the heading.
    if (saldos.empty())
        return balanco;
    const Saldo total = somarSaldos(saldos);
    const ResumoDeCaixa resumo = resumirCaixa(saldos);
    balanco.txtresucaixa = resumoEmTexto(resumo);
    balanco.txtresumohtml = resumoEmHtml(resumo);
    balanco.txtest +=
        estatisticas("Total de despesas: %1\nTotal de receitas: %2\n\nRetiradas: %3\nDepósitos: %4\nSaldo: %5", total);
    balanco.txtesthtml += estatisticas("<b>Total de despesas:</b> %1<br>\n<b>Total de receitas:</b> %2<br>\n\n"
                                       "<b>Retiradas:</b> %3<br>\n<b>Depósitos:</b> %4<br>\n<b>Saldo:</b> %5",
                                       total);
    return balanco;
}

} // namespace

Balanco geral(Banco& banco, Periodo periodo, const Andamento& andamento) {
    const QString datas = textoDaData(periodo.inicio) + " e " + textoDaData(periodo.fim);
    const QString dias = "Período de " + QString::number(periodo.dias()) + " dia(s)";
    return montar(calcularSaldos(banco, periodo, andamento), "Filtrado entre as datas:\n" + datas + '\n' + dias,
                  "<b>Filtrado entre as datas:</b> \n" + datas + "<br>\n" + dias + "<br>\n\n");
}

// Goes the same way as a period, with one that ends on `dia`.
Balanco nodia(Banco& banco, QDate dia, const Andamento& andamento) {
    return montar(calcularSaldos(banco, Periodo::ate(dia), andamento), "Saldo em caixa até o dia: " + textoDaData(dia),
                  "<b>Saldo em caixa até o dia:</b> " + textoDaData(dia) + "<br>");
}

} // namespace orvalis
