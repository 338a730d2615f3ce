/*
 * Does the arithmetic of both calculators, from typed text to Dinheiro amounts and due dates.
 * lerValor is strict and throws on text that is no amount, while lerNumero takes the leading
 * number and ignores the rest. Results too large for Dinheiro end in estourar, except a new amount
 * that overflows in calcularPorcentagem, which is left empty.
 */
#include "agenda/juros.h"

#include "core/datas.h"

#include <cmath>

namespace orvalis {
namespace {

// Wide enough for the product of any two 64-bit amounts, so the overflow check can wait until
// after the division.
__extension__ using Largo = __int128;

constexpr int kMaisParcelas = 100'000;

[[noreturn]] void estourar() {
    throw ValoresMuitoAltos();
}

Dinheiro emDinheiro(long double numero) {
    const long double unidades = std::nearbyint(numero * Dinheiro::kEscala);
    // Written as a negation so that a NaN, which fails every comparison, is refused too.
    if (!(std::abs(unidades) <= std::numeric_limits<qint64>::max()))
        estourar();
    return Dinheiro::deUnidades(static_cast<qint64>(unidades));
}

// Rounds halves to the even neighbour: by 100, 250 gives 2, 350 gives 4 and 251 gives 3. Working
// on the magnitude makes negatives mirror this.
Dinheiro dividirAoPar(Largo unidades, qint64 divisor) {
    const Largo modulo = unidades < 0 ? -unidades : unidades;
    Largo quociente = modulo / divisor;
    const Largo dobroDoResto = modulo % divisor * 2;
    if (dobroDoResto > divisor || (dobroDoResto == divisor && quociente % 2 != 0))
        ++quociente;
    if (quociente > std::numeric_limits<qint64>::max())
        estourar();
    return Dinheiro::deUnidades(static_cast<qint64>(unidades < 0 ? -quociente : quociente));
}

/// Empty beyond the calendar.
QString vencimento(QDate inicio, long double dias) {
    // The bound also keeps the conversion to seconds within range.
    if (!(std::abs(dias) < 4e6))
        return {};
    // UTC days all last 86400 seconds, so daylight saving cannot shift a date. An interval of 1.5
    // days ends at noon the next day, and the time is then shown.
    const QDateTime momento = inicio.startOfDay(Qt::UTC).addSecs(std::llround(dias * 86400));
    const QString data = textoDaData(momento.date());
    return data.isEmpty() || momento.time() == QTime(0, 0) ? data : data + ' ' + horaLonga(momento.time());
}

} // namespace

long double lerNumero(const QString& texto) {
    QString limpo = QString(texto).remove(' ');
    // With a comma, dots are thousands separators: 1.234,56 becomes 1234.56. Without one, a dot is
    // the decimal point.
    if (limpo.contains(','))
        limpo.remove("R$").remove('.').replace(',', '.');
    const bool negativo = limpo.startsWith('-');
    long double digitos = 0;
    long double divisor = 1;
    bool nosDecimais = false;
    for (const QChar letra : QStringView(limpo).sliced(negativo || limpo.startsWith('+'))) {
        if (letra == '.' && !std::exchange(nosDecimais, true))
            continue;
        if (letra < '0' || letra > '9')
            break;
        digitos = digitos * 10 + letra.digitValue();
        divisor *= nosDecimais ? 10 : 1;
    }
    return (negativo ? -digitos : digitos) / divisor;
}

Dinheiro lerValor(const QString& texto) {
    // A blank box counts as zero, not as invalid.
    if (texto.trimmed().isEmpty())
        return {};
    const LeituraDeDinheiro lido = Dinheiro::analisar(texto.toStdString(), 4);
    if (lido.alto)
        estourar();
    if (!lido.valor)
        throw ValorInvalido(texto);
    return *lido.valor;
}

Porcentagem calcularPorcentagem(const QString& total, const QString& porcentagem, Operacao operacao) {
    const Dinheiro valor = lerValor(total);
    const Dinheiro taxa = emDinheiro(lerNumero(porcentagem));
    // Two roundings take place, first to the units of Dinheiro and then after the division by 100,
    // so merging them could change the last digit.
    const Dinheiro produto = dividirAoPar(Largo{valor.unidades()} * taxa.unidades(), Dinheiro::kEscala);
    Porcentagem resultado{.resultado = dividirAoPar(produto.unidades(), 100)};
    try {
        resultado.novoValor = operacao == Operacao::Juros ? valor + resultado.resultado : valor - resultado.resultado;
    } catch (const Falha&) {
        // Too large: the result stands alone.
    }
    return resultado;
}

void calcularParcelas(const PedidoDeParcelas& pedido, Parcelamento& parcelamento) {
    const auto inicio = lerData(pedido.dataInicial);
    if (!inicio)
        throw DataInvalida();
    parcelamento = {};
    const long double valor = static_cast<long double>(lerValor(pedido.valor).unidades()) / Dinheiro::kEscala;
    const long double parcelas = std::trunc(lerNumero(pedido.parcelas));
    const long double dias = lerNumero(pedido.dias);
    // For 1000 at 2 percent in 5 instalments, monthly interest is 100 and each instalment 220;
    // fixed interest is 20 and each instalment 204.
    const long double juros = lerNumero(pedido.juros) * (pedido.aoMes ? parcelas : 1) * valor / 100;
    if (!(parcelas <= kMaisParcelas))
        estourar();

    // Worked out before the dates so that an overflow leaves no rows, but stored only at the end
    // so that a refused date leaves no totals.
    const Dinheiro total = emDinheiro(valor + juros);
    const Dinheiro totalDeJuros = emDinheiro(juros);
    // Below one instalment there is no division and no row, yet the totals are still given.
    if (parcelas >= 1)
        parcelamento.parcela = emDinheiro((valor + juros) / parcelas);
    for (int numero = 1; numero <= parcelas; ++numero) {
        // Each date is counted from the start, not from the previous one, so rounding does not
        // build up.
        const QString data = vencimento(*inicio, dias * numero);
        if (data.isEmpty())
            throw DataInvalida();
        parcelamento.vencimentos << data;
    }
    parcelamento.total = total;
    parcelamento.juros = totalDeJuros;
}

} // namespace orvalis
