#pragma once

#include "core/registros.h"
#include "core/totais.h"
#include "output/grade.h"

namespace orvalis {

/// Which of a window's lists holds a report. The first three are in the order of Tabela.
enum class TipoDeLista { Pagar, Receber, Movimento, Clientes, Fornecedores };

constexpr TipoDeLista listaDe(Tabela tabela) {
    return static_cast<TipoDeLista>(tabela);
}

/// Everything that the report window or the period window shows, saves and prints.
struct Relatorio {
    /// The window's caption.
    QString legenda = "Relatório";
    /// The heading, such as "CONTAS A PAGAR".
    QString tipo;
    /// The period line, seen only in files and on paper.
    QString subtitulo;
    QString totais;
    TipoDeLista lista = TipoDeLista::Pagar;
    Grade grade;
    bool ajustarColunas = false;
};

/// The words before the three sums of a totals line.
struct PalavrasDosTotais {
    QString todos;
    QString concluidos;
    QString pendentes = " - Total pendente: R$ ";

    QString com(const Totais& totais) const {
        return todos + totais.todos.valor.texto() + concluidos + totais.concluidos.valor.texto() + pendentes +
               totais.pendentes.valor.texto();
    }
};

/// The period views and the month views set their sums further apart than the reports do.
inline constexpr char kPendentesDasVisoes[] = "  -  Total pendente: R$ ";

inline PalavrasDosTotais palavrasDasVisoes(const Lado& lado) {
    return {lado.escolher("Total de despesas: R$ ", "Total de receitas: R$ "),
            lado.escolher("  -  Total pago: R$ ", "  -  Total recebido: R$ "), kPendentesDasVisoes};
}

} // namespace orvalis
