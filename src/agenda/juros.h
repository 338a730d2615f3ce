#pragma once

#include "core/dinheiro.h"
#include "core/falha.h"

#include <QDateTime>

/// The arithmetic of the two calculators. It takes the boxes' texts and throws Falha for numbers too large, and
/// ValorInvalido for an amount that is none. Results are rounded to four decimals, halves to the even neighbour.
namespace orvalis {

inline constexpr char kMuitoAltos[] = "Valores muito altos para serem calculados!";

/// The results are too large to be worked out.
class ValoresMuitoAltos : public Falha {
public:
    ValoresMuitoAltos() : Falha(kMuitoAltos) {}
};

/// The number that a text begins with, blanks ignored, or zero: a percentage, a count or a number of days. With a
/// comma in the text that is the decimal mark and "." groups thousands; without one "." is the decimal mark.
long double lerNumero(const QString& texto);

/// An amount, read as every amount of the program is; an empty box is zero.
Dinheiro lerValor(const QString& texto);

enum class Operacao { Juros, Desconto };

struct Porcentagem {
    Dinheiro resultado;
    /// None when the result is, but this one is too large.
    std::optional<Dinheiro> novoValor;
};

Porcentagem calcularPorcentagem(const QString& total, const QString& porcentagem, Operacao operacao);

/// The first due date is no date.
class DataInvalida : public Falha {
public:
    DataInvalida() : Falha("A data digitada é invalida!") {}
};

struct PedidoDeParcelas {
    QString valor;
    QString parcelas;
    QString dias;
    QString juros;
    QString dataInicial;
    /// The rate counts once for each instalment, not once for all. It is simple interest either way.
    bool aoMes;
};

struct Parcelamento {
    /// As shown: with the time of day where a fraction of a day left one.
    QStringList vencimentos;
    Dinheiro parcela;
    /// Only once every row is made.
    std::optional<Dinheiro> total;
    std::optional<Dinheiro> juros;
};

/// Throws DataInvalida for a start date that is no date before `parcelamento` is touched. It is then emptied and
/// filled row by row: a later failure (ValorInvalido, ValoresMuitoAltos, or DataInvalida for a due date beyond the
/// calendar) leaves the rows made before it and no totals.
void calcularParcelas(const PedidoDeParcelas& pedido, Parcelamento& parcelamento);

} // namespace orvalis
