/*
 * Turns the words chosen in the year and month boxes into a period, and supplies the choices for
 * those boxes.
 */
#include "analysis/periodo_escolhido.h"

#include "core/falha.h"
#include "core/nomes.h"

namespace orvalis {

Periodo PeriodoEscolhido::periodo() const {
    if (anual())
        return Periodo::ano({ano.toInt(), 1, 1});
    for (int numero = 1; numero <= 12; ++numero) {
        // "Março" matches at 3 and gives that month of the chosen year; a name that matches none
        // of the twelve ends in Falha.
        if (nomesIguais(mes, nomeDoMes(numero)))
            return Periodo::mes({ano.toInt(), numero, 1});
    }
    throw Falha("\"" + mes + "\" não é um mês válido.");
}

QStringList anosAEscolher() {
    QStringList anos;
    for (int ano = 2000; ano <= 2150; ++ano)
        anos << QString::number(ano);
    return anos;
}

QStringList mesesAEscolher() {
    return {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
            "julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};
}

} // namespace orvalis
