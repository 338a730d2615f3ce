#pragma once

#include "core/dinheiro.h"

namespace orvalis {

/// A sum of amounts, with the same four decimals in 128 bits. A field takes up to 999.999.999.999,99, so about a
/// thousand rows fill a Dinheiro; here no number of rows that a book can hold comes near the end of the range, and
/// totals, balances and their differences need no check.
class Montante {
public:
    constexpr Montante() = default;
    /// Not explicit: an amount is a sum of one, and adds to any sum.
    constexpr Montante(Dinheiro valor) : unidades_(valor.unidades()) {}

    /// For drawing only.
    double aproximado() const { return static_cast<double>(unidades_) / Dinheiro::kEscala; }

    /// "1.234,50", however large.
    QString texto() const;
    /// "R$ 1.234,50" and "R$ -1.234,50".
    QString emReais() const { return "R$ " + texto(); }
    /// "1234,5": no thousands marks, only the decimals needed.
    QString textoSimples() const;

    /// Halves away from zero.
    Montante arredondadoACentavos() const;
    /// This ÷ `divisor`, a positive number, rounded to four decimals, halves away from zero.
    Montante divididoPor(qint64 divisor) const;
    Montante absoluto() const { return unidades_ < 0 ? -*this : *this; }

    Montante& operator+=(Montante outro) {
        unidades_ += outro.unidades_;
        return *this;
    }
    Montante& operator-=(Montante outro) {
        unidades_ -= outro.unidades_;
        return *this;
    }
    Montante operator-() const { return Montante(-unidades_); }
    friend Montante operator+(Montante a, Montante b) { return a += b; }
    friend Montante operator-(Montante a, Montante b) { return a -= b; }
    friend constexpr bool operator==(Montante, Montante) = default;
    friend constexpr auto operator<=>(Montante a, Montante b) { return a.unidades_ <=> b.unidades_; }

private:
    __extension__ using Unidades = __int128;

    explicit constexpr Montante(Unidades unidades) : unidades_(unidades) {}

    Unidades unidades_ = 0;
};

} // namespace orvalis
