#pragma once

#include "core/montante.h"
#include "core/nomes.h"
#include "core/registros.h"

#include <QHash>

namespace orvalis {

struct Soma {
    int quantidade = 0;
    Montante valor;

    Soma& operator+=(const Soma& outra) {
        quantidade += outra.quantidade;
        valor += outra.valor;
        return *this;
    }
};

/// How a status that is neither of the two usual spellings is counted.
///
/// The program counts such rows in more than one way on purpose, since each of its views has always counted its own
/// way and a book read in two of them must keep giving the figures that its user knows: the lists and reports take a
/// row as pending only when its status is exactly "Pendente"; the statistics and the comparisons ignore letter case;
/// the goals add the rows whose status is "Concluído" in any letter case, and the cash flow those whose status
/// contains the one chosen. The same holds for the movement types: the balances ignore letter case, while the totals
/// line of the mailed report (mail/anexo.cpp) takes only the exact spellings. These are not twins to be merged.
enum class RegraDoEstatus {
    /// Pending is exactly "Pendente"; every other row is settled. Lists and reports count so.
    PendenteExato,
    /// Capitals and small letters are one, accented ones too, and any third status counts only among all rows.
    IgnorandoMaiusculas,
};

/// Currencies are added at face value. A row with an unreadable amount is counted and adds nothing.
struct Totais {
    Soma todos;
    Soma concluidos;
    Soma pendentes;

    void somar(const Registro& registro, RegraDoEstatus regra = RegraDoEstatus::PendenteExato);
    Totais& operator+=(const Totais& outros);
};

Totais totalizar(const Registros& registros, RegraDoEstatus regra = RegraDoEstatus::PendenteExato);

/// The totals of each name in one column, with letter case ignored.
class TotaisPorNome {
public:
    TotaisPorNome(const Registros& registros, Campo campo, RegraDoEstatus regra = RegraDoEstatus::PendenteExato);

    /// Zeros for a name that no row carries.
    Totais de(const QString& nome) const { return totais_.value(dobrar(nome)); }

private:
    QHash<QString, Totais> totais_;
};

/// Movements by kind, case ignored. Whatever is no deposit and no withdrawal counts as a transfer.
struct TotaisDeMovimentos {
    Soma depositos;
    Soma retiradas;
    Soma transferencias;
};

TotaisDeMovimentos totalizarMovimentos(const Registros& movimentos);

} // namespace orvalis
