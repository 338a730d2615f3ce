#pragma once

#include "core/dinheiro.h"
#include "core/falha.h"

#include <QDateTime>

/// The arithmetic of the two calculators. It takes the boxes' texts and throws Falha for numbers too large. Results
/// are rounded to four decimals, halves to the even neighbour.
namespace orvalis {

inline constexpr char kMuitoAltos[] = "Valores muito altos para serem calculados!";

/// The number that a text begins with, blanks ignored, or zero. With a comma in the text that is the decimal mark and
/// "." groups thousands; without one "." is the decimal mark.
long double lerNumero(const QString& texto);

enum class Operacao { Juros, Desconto };

struct Porcentagem {
    Dinheiro resultado;
    Dinheiro novoValor;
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
    Dinheiro total;
    Dinheiro juros;
};

Parcelamento calcularParcelas(const PedidoDeParcelas& pedido);

} // namespace orvalis
