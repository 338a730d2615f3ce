#pragma once

#include <QString>

#include <type_traits>

namespace orvalis {

/// The three tables of dated amounts.
enum class Tabela : quint8 { Pagar, Receber, Bancario };

/// Payables with their suppliers and cost centres, or receivables with their clients and profit centres.
struct Lado {
    Tabela tabela;
    /// "pagar" or "receber": the table, and the suffix of many window and control names.
    const char* nome;
    /// "fornecedor" or "cliente": the entry's column and the table of contacts.
    const char* parte;
    /// The table of centres.
    const char* centros;

    constexpr bool pagar() const { return tabela == Tabela::Pagar; }
    /// Picks this side's value, as in `lado.escolher("Despesa", "Receita")`.
    template <class T>
    requires(!std::is_array_v<T>) constexpr std::decay_t<T> escolher(const T& dePagar, const T& deReceber) const {
        return pagar() ? dePagar : deReceber;
    }
    /// Texts become a QString, through UTF-8.
    template <std::size_t N, std::size_t M>
    QString escolher(const char (&dePagar)[N], const char (&deReceber)[M]) const {
        return QString::fromUtf8(pagar() ? dePagar : deReceber);
    }
    friend constexpr bool operator==(const Lado& a, const Lado& b) { return a.tabela == b.tabela; }
};

inline constexpr Lado kPagar{Tabela::Pagar, "pagar", "fornecedor", "pcontapagar"};
inline constexpr Lado kReceber{Tabela::Receber, "receber", "cliente", "pcontareceber"};

/// Not for Tabela::Bancario, which belongs to neither side.
constexpr const Lado& ladoDe(Tabela tabela) {
    return tabela == Tabela::Pagar ? kPagar : kReceber;
}

} // namespace orvalis
