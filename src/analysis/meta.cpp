/*
 * Compares the settled entries of a month with a goal and writes the outcome into a one-section
 * summary. The section is built in two forms side by side, plain text and markup, and
 * `acrescentar` adds each labelled line to both.
 */
#include "analysis/meta.h"

#include "core/sinal_na_frente.h"
#include "core/totais.h"
#include "store/registros.h"

namespace orvalis {
namespace {

int DaysInMonth(QDate data) {
    return data.daysInMonth();
}

QString estatusDaMeta(Montante meta, Montante efetivado) {
    // With a goal of 1000 and 800 settled, 200 is reported as missing; with 1200 settled, 200 is
    // the surplus. The larger amount comes first in each subtraction, so the difference is
    // positive.
    if (efetivado < meta)
        return "Faltam " + comSinalNaFrente(meta - efetivado) + " para atingir sua meta!";
    if (efetivado > meta)
        return "A meta foi atingida com sobra de " + comSinalNaFrente(efetivado - meta);
    return "A meta foi atingida!";
}

// Just the value goes through html(). The label enters the markup as it stands, so it must not
// contain markup characters.
void acrescentar(Resumo::Secao& secao, const QString& rotulo, const QString& valor) {
    secao.texto += rotulo + ' ' + valor + '\n';
    secao.marcacao += "<b>" + rotulo + "</b> " + html(valor) + "<br>";
}

} // namespace

Resumo verificarMeta(Banco& banco, const Lado& lado, const PeriodoEscolhido& mes, Dinheiro meta) {
    const Periodo periodo = mes.periodo();
    // The daily figures divide by the days of the month in which the period begins, 29 for
    // February 2024, so `mes` has to name a month and not a whole year.
    const int dias = DaysInMonth(periodo.inicio);
    const Filtro filtro = Filtro(lado.tabela).entre(periodo).onde(Campo::Estatus, Criterio::igual(kConcluido));
    const Montante efetivado = totalizar(consultar(banco, filtro)).todos.valor;

    // The blank summary brings the caption and its single section, which is why front() is there
    // to fill.
    Resumo resumo = metaEmBranco(lado);
    Resumo::Secao& secao = resumo.secoes.front();
    secao.texto = secao.marcacao = "\n";
    acrescentar(secao, "Valor da projeção:", comSinalNaFrente(meta));
    acrescentar(secao, "Meta diária:", comSinalNaFrente(meta.proporcao(1, dias)));
    acrescentar(secao, "Valor Efetivado:", comSinalNaFrente(efetivado));
    acrescentar(secao, "Média diária efetivada:", comSinalNaFrente(efetivado.divididoPor(dias)));
    acrescentar(secao, "Estatus:", estatusDaMeta(meta, efetivado));
    secao.texto += '\n';
    secao.marcacao += "<br>";
    acrescentar(secao, "Informações Adicionais", {});
    acrescentar(secao, "Data escolhida:", "Mês de " + mes.mes + " de " + mes.ano);
    acrescentar(secao, "Dias no mês:", QString::number(dias) + " dias ");
    const QString nota = lado.escolher("* Está projeção é baseada apenas em despesas concluídas.",
                                       "* Está projeção é baseada apenas em receitas concluídas.");
    secao.texto += nota;
    secao.marcacao += "<br><b>" + nota + "</b>";
    return resumo;
}

Resumo metaEmBranco(const Lado& lado) {
    return {Resumo::Tipo::Meta,
            lado.escolher("Projeções e Metas de despesas", "Projeções e Metas de receitas"),
            {{"Projeção e Meta"}}};
}

} // namespace orvalis
