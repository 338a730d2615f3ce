#pragma once

#include "core/falha.h"

#include <QString>
#include <compare>
#include <optional>
#include <string_view>

namespace orvalis {

/// A text that the user typed as an amount, and that is none.
class ValorInvalido : public Falha {
public:
    explicit ValorInvalido(const QString& texto) : Falha("\"" + texto + "\" não é um valor válido.") {}
};

struct LeituraDeDinheiro;

/// An exact amount with four decimals. Arithmetic that leaves the range throws Falha.
class Dinheiro {
public:
    static constexpr qint64 kEscala = 10000;

    constexpr Dinheiro() = default;
    static constexpr Dinheiro centavos(qint64 centavos) { return Dinheiro(centavos * 100); }
    static constexpr Dinheiro deUnidades(qint64 decimosDeMilesimo) { return Dinheiro(decimosDeMilesimo); }

    /// Reads the Brazilian form: optional "R$" and sign, "." between thousands, "," before the decimals, which are
    /// rounded to `casas` (halves away from zero). A point is a thousands mark only inside a whole grouping: one to
    /// three digits before the first point, not beginning with 0, then groups of exactly three ("1.050",
    /// "12.345.678,90"). Nothing for any other text, ".500", "0.500", "1234.567" and an empty one included.
    static std::optional<Dinheiro> ler(std::string_view texto, int casas = 2);
    static std::optional<Dinheiro> lerTexto(const QString& texto, int casas = 2);
    /// As `ler`, and tells an amount in that form beyond the range from a text that is no amount.
    static LeituraDeDinheiro analisar(std::string_view texto, int casas = 2);
    /// What the user typed, fit to be stored. Throws ValorInvalido for a text that is no amount, or one beyond
    /// 999.999.999.999,99, the most that a field takes.
    static Dinheiro digitado(const QString& texto);

    constexpr qint64 unidades() const { return unidades_; }
    /// For drawing only.
    double aproximado() const { return static_cast<double>(unidades_) / kEscala; }

    /// "1.234,50", the stored form.
    QString texto() const;
    /// "R$ 1.234,50" and "R$ -1.234,50".
    QString emReais() const { return "R$ " + texto(); }
    /// "1234,5": no thousands marks, only the decimals needed.
    QString textoSimples() const;

    /// Halves away from zero.
    Dinheiro arredondadoACentavos() const;
    /// This × numerador ÷ denominador, rounded once to four decimals, halves away from zero.
    Dinheiro proporcao(qint64 numerador, qint64 denominador) const;
    Dinheiro absoluto() const { return unidades_ < 0 ? -*this : *this; }

    Dinheiro& operator+=(Dinheiro outro) {
        qint64 soma = 0;
        if (__builtin_add_overflow(unidades_, outro.unidades_, &soma))
            estourar();
        unidades_ = soma;
        return *this;
    }
    Dinheiro& operator-=(Dinheiro outro) { return *this += -outro; }
    Dinheiro operator-() const { return *this * -1; }
    friend Dinheiro operator+(Dinheiro a, Dinheiro b) { return a += b; }
    friend Dinheiro operator-(Dinheiro a, Dinheiro b) { return a -= b; }
    friend Dinheiro operator*(Dinheiro valor, qint64 vezes) {
        if (__builtin_mul_overflow(valor.unidades_, vezes, &valor.unidades_))
            estourar();
        return valor;
    }
    friend constexpr auto operator<=>(Dinheiro, Dinheiro) = default;

private:
    explicit constexpr Dinheiro(qint64 unidades) : unidades_(unidades) {}
    [[noreturn]] static void estourar();

    qint64 unidades_ = 0;
};

struct LeituraDeDinheiro {
    std::optional<Dinheiro> valor;
    /// The text is an amount in the Brazilian form, but one beyond the range.
    bool alto = false;
};

} // namespace orvalis
