#pragma once

#include "core/andamento.h"
#include "core/lancamento.h"
#include "store/banco.h"

namespace orvalis {

/// The number that a typed text begins with, held exactly. Blanks are skipped, "." is the decimal mark, and a text
/// without a number is zero.
class NumeroInicial {
public:
    explicit NumeroInicial(const QString& texto);

    /// The whole part of this number times `vezes`.
    qint64 inteiro(qint64 vezes = 1) const { return inteiro_ * vezes + milionesimos_ * vezes / kEscala; }
    /// "3" or "2,5".
    QString texto() const;

private:
    static constexpr qint64 kEscala = 1'000'000;

    qint64 inteiro_ = 0;
    qint64 milionesimos_ = 0;
};

/// How many instalments there are, and when they fall due.
struct SerieDeParcelas {
    enum class Passo { Mensal, MensalDesdeOInicio, EmDias };

    NumeroInicial parcelas;
    Passo passo;
    /// For Passo::EmDias.
    NumeroInicial dias;

    /// Throws Falha when the series runs past the last date that can be stored.
    std::vector<QDate> vencimentos(QDate inicio) const;
};

/// Stores a copy of `modelo`, with its full amount, for each instalment: all of them or none.
void gravarParcelas(Banco& banco, const Lado& lado, const Lancamento& modelo, const SerieDeParcelas& serie,
                    const Andamento& andamento = {});

} // namespace orvalis
