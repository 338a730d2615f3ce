#pragma once

#include "core/totais.h"
#include "output/grade.h"

namespace orvalis {

/// What tells the lists of clients, suppliers and centres apart.
struct ListaDeNomes {
    /// The list's objectName.
    const char* nome;
    const char* tituloImpresso;
    /// The headings after "ID".
    std::array<const char*, 4> titulos;
};

/// The words before the summary's first two amounts.
struct TextosDoResumo {
    const char* total;
    const char* concluido;
};

/// The pending, settled and total entries of each name of a register.
struct EstatisticaPorNome {
    QString legenda;
    ListaDeNomes lista;
    Grade grade;
    QString resumo;
};

/// One row for each name, in the order given.
Grade gradePorNome(const ListaDeNomes& lista, const QStringList& nomes, const TotaisPorNome& totais);
/// The sums over the entries of those names. A name that is there twice counts once.
QString resumoPorNome(const TextosDoResumo& textos, const QStringList& nomes, const TotaisPorNome& totais);

} // namespace orvalis
