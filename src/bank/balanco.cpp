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

QString resumoEmHtml(const std::vector<Saldo>& saldos, const Saldo& total) {
    QString texto;
    for (const Saldo& saldo : saldos) {
        texto += "<b>Caixa/Banco:</b> " + html(saldo.conta.nome) + '(' + html(saldo.conta.informacoes) + ")<br>\n";
        texto += "<b>O saldo neste banco inicio com:</b> R$ " + saldo.conta.saldo.textoSimples() + "<br>\n";
        texto += "<b>O saldo atual é:</b> R$ " + saldo.atual().texto() + "<br>\n";
        texto += "<b>Movimentação de:</b> R$ " + saldo.movimentacao().texto() + "<br><br>";
    }
    texto += "<b>REFERÊNCIAS RÁPIDAS</b><br>";
    texto += "<b>Valor total em caixa/banco:</b> " + total.atual().emReais() + "<br>";
    texto += "<b>Valor total de inicio em caixa/banco:</b> " + total.conta.saldo.emReais() + "<br>\n\n";
    return texto + "<b>Saldo total de movimentação:</b> " + total.movimentacao().emReais() + "<br><br>";
}

/// Transfers and opening balances take no part in the statistics. `modelo` has a place for each of the five figures.
QString estatisticas(const QString& modelo, const Saldo& total) {
    const Montante saldo = (total.receitas + total.depositos) - (total.retiradas + total.despesas);
    return modelo.arg(total.despesas.emReais(), total.receitas.emReais(), total.retiradas.emReais(),
                      total.depositos.emReais(), saldo.emReais());
}

Balanco montar(const std::vector<Saldo>& saldos, const QString& cabecalho, const QString& cabecalhoEmHtml) {
    Balanco balanco{.lstcaixabanco = listaDe(saldos), .txtest = cabecalho + "\n\n", .txtesthtml = cabecalhoEmHtml};
    if (saldos.empty())
        return balanco;
    const Saldo total = somarSaldos(saldos);
    balanco.txtresucaixa = resumoDeCaixa(saldos);
    balanco.txtresumohtml = resumoEmHtml(saldos, total);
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

Balanco nodia(Banco& banco, QDate dia, const Andamento& andamento) {
    return montar(calcularSaldos(banco, Periodo::ate(dia), andamento), "Saldo em caixa até o dia: " + textoDaData(dia),
                  "<b>Saldo em caixa até o dia:</b> " + textoDaData(dia) + "<br>");
}

} // namespace orvalis
