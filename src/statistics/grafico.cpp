/*
 * Turns totals into the description of a three-bar chart and works out the ticks of its value
 * axis. Each bar carries an approximate height for drawing and a formatted text for its label. The
 * axis is derived from the heights and the unit alone, so the same steps serve counts and amounts.
 */
#include "statistics/grafico.h"

#include "controls/tema.h"
#include "core/sinal_na_frente.h"

#include <QLocale>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace orvalis {
namespace {

constexpr QColor kAmbar{0xE8, 0xA3, 0x3D};
constexpr QColor kVerde{0x3F, 0x9B, 0x6B};
constexpr QColor kVermelho{0xCC, 0x55, 0x4D};

constexpr int kMaximoDeIntervalos = 7;
constexpr int kTopoDoGraficoVazio = 5;
/// The share of the bars' range that a label needs.
constexpr double kFolga = 0.08;

Grafico::Barra barraDe(const QString& rotulo, const Soma& soma, QColor cor) {
    return {rotulo, static_cast<double>(soma.quantidade), QLocale().toString(soma.quantidade), cor};
}

Grafico::Barra barraDe(const QString& rotulo, Montante valor, QColor cor) {
    return {rotulo, valor.aproximado(), comSinalNaFrente(valor), cor};
}

/// The least of 1, 2, 5, 10, 20, 50 … times `unidade` that is no less than `necessario`.
qint64 passoRedondo(qint64 unidade, double necessario) {
    // With unidade 1 and necessario 1543, the candidates climb past 1000 and 2000 is returned. A
    // unidade of zero would never reach a positive necessario.
    for (qint64 potencia = unidade;; potencia *= 10) {
        for (const int fator : {1, 2, 5}) {
            if (static_cast<double>(fator * potencia) >= necessario)
                return fator * potencia;
        }
    }
}

} // namespace

Grafico graficoDeEstatus(const QString& titulo, Tabela tabela, const Totais& totais) {
    return {titulo,
            Grafico::Unidade::Cadastros,
            {barraDe("Total", totais.todos, kAzul), barraDe("Pendente", totais.pendentes, kAmbar),
             barraDe("Concluído", totais.concluidos, kVerde)},
            figurasDe(legendasDe(tabela, Redacao::Abreviada), totais)};
}

Grafico graficoDeDespesasEReceitas(Montante despesas, Montante receitas) {
    const Montante total = despesas + receitas;
    return {"Gráfico de despesas x receitas",
            Grafico::Unidade::Reais,
            {barraDe("Total", total, kAzul), barraDe("Despesas", despesas, kVermelho),
             barraDe("Receitas", receitas, kVerde)},
            {{"Total Geral", comSinalNaFrente(total)},
             {"Total de receitas", comSinalNaFrente(receitas)},
             {"Total de despesas", comSinalNaFrente(despesas)},
             {"Diferença entre despesas x receitas", comSinalNaFrente(receitas - despesas)}}};
}

// Bars of 100, 60 and 40 reais give a top of 10000 hundredths, 10800 with the margin. A seventh of
// that is about 1543, so the step is 2000 and the ticks run from R$ 0 to R$ 120 by twenties.
std::vector<Marca> escalaDe(const Grafico& grafico) {
    // In hundredths, so that every tick is a whole number.
    double menor = 0;
    double maior = 0;
    for (const Grafico::Barra& barra : grafico.barras) {
        menor = std::min(menor, barra.altura * 100);
        maior = std::max(maior, barra.altura * 100);
    }
    const double folga = (maior - menor) * kFolga;
    // The two are equal only when all bars are zero, as both start from zero. The axis then runs
    // from 0 to 5 instead of having no height.
    maior = menor == maior ? kTopoDoGraficoVazio * 100 : maior + folga;
    menor -= menor < 0 ? folga : 0;

    const bool emReais = grafico.unidade == Grafico::Unidade::Reais;
    const qint64 passo = passoRedondo(emReais ? 1 : 100, (maior - menor) / kMaximoDeIntervalos);
    std::vector<Marca> marcas;
    // Rounding outwards to whole steps keeps the full range on the axis, and i = 0 is always among
    // the ticks because menor is never above zero nor maior below it.
    for (int i = qFloor(menor / passo); i <= qCeil(maior / passo); ++i) {
        const double altura = i * passo / 100.0;
        const QString prefixo = QString::fromUtf8(!emReais ? "" : i < 0 ? "-R$ " : "R$ ");
        marcas.push_back({altura, prefixo + QLocale().toString(std::abs(altura), 'f', passo < 100 ? 2 : 0)});
    }
    return marcas;
}

} // namespace orvalis
