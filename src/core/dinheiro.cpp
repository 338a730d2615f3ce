#include "core/dinheiro.h"

#include "core/falha.h"
#include "core/montante.h"

#include <limits>

namespace orvalis {
namespace {

__extension__ using Largo = __int128;

constexpr qint64 kMaximo = std::numeric_limits<qint64>::max();
constexpr Dinheiro kMaiorDigitado = Dinheiro::centavos(99'999'999'999'999);

quint64 modulo(qint64 numero) {
    return numero < 0 ? 0 - static_cast<quint64>(numero) : static_cast<quint64>(numero);
}

/// Consumes `prefixo` and the blanks before it.
bool consumir(std::string_view& texto, std::string_view prefixo) {
    while (texto.starts_with(' '))
        texto.remove_prefix(1);
    if (!texto.starts_with(prefixo))
        return false;
    texto.remove_prefix(prefixo.size());
    return true;
}

} // namespace

LeituraDeDinheiro Dinheiro::analisar(std::string_view texto, int casas) {
    bool negativo = consumir(texto, "-");
    consumir(texto, "R$");
    if (!negativo)
        negativo = consumir(texto, "-");
    consumir(texto, "");
    while (texto.ends_with(' '))
        texto.remove_suffix(1);

    qint64 numero = 0;
    int decimais = -1;
    // A point marks thousands only inside a whole grouping: one to three digits before the first point, not
    // beginning with 0, then groups of exactly three. Any other point is a decimal point typed the English way, or a
    // slip: skipping it would make "10.50" a hundredfold, and ".500" or "1234.567" something nobody wrote.
    int inteiros = 0;
    bool zeroNaFrente = false;
    // Digits since the last point, -1 before the first.
    int aposOPonto = -1;
    const auto pontoEmOrdem = [&] { return aposOPonto < 0 || aposOPonto == 3; };
    bool temDigito = false;
    bool arredondarParaCima = false;
    // The text is read to its end all the same: only an amount in the right form is too large.
    bool estourou = false;
    for (const char letra : texto) {
        if (letra == '.') {
            if (decimais >= 0 || !pontoEmOrdem())
                return {};
            if (aposOPonto < 0 && (inteiros < 1 || inteiros > 3 || zeroNaFrente))
                return {};
            aposOPonto = 0;
            continue;
        }
        if (letra == ',' && decimais < 0) {
            if (!pontoEmOrdem())
                return {};
            aposOPonto = -1;
            decimais = 0;
            continue;
        }
        if (letra < '0' || letra > '9')
            return {};
        temDigito = true;
        if (decimais < 0 && inteiros++ == 0)
            zeroNaFrente = letra == '0';
        if (aposOPonto >= 0)
            ++aposOPonto;
        if (decimais < casas) {
            if (__builtin_mul_overflow(numero, 10, &numero) || __builtin_add_overflow(numero, letra - '0', &numero))
                estourou = true;
        } else if (decimais == casas) {
            arredondarParaCima = letra >= '5';
        }
        if (decimais >= 0)
            ++decimais;
    }
    if (!pontoEmOrdem() || !temDigito)
        return {};
    Largo unidades = Largo{numero} + arredondarParaCima;
    for (int casa = std::clamp(decimais, 0, casas); casa < 4; ++casa)
        unidades *= 10;
    if (estourou || unidades > kMaximo)
        return {.alto = true};
    return {Dinheiro(static_cast<qint64>(negativo ? -unidades : unidades))};
}

std::optional<Dinheiro> Dinheiro::ler(std::string_view texto, int casas) {
    return analisar(texto, casas).valor;
}

std::optional<Dinheiro> Dinheiro::lerTexto(const QString& texto, int casas) {
    return ler(texto.toStdString(), casas);
}

Dinheiro Dinheiro::digitado(const QString& texto) {
    const auto valor = lerTexto(texto);
    if (!valor || valor->absoluto() > kMaiorDigitado)
        throw ValorInvalido(texto);
    return *valor;
}

QString Dinheiro::texto() const {
    return Montante(*this).texto();
}

QString Dinheiro::textoSimples() const {
    return Montante(*this).textoSimples();
}

Dinheiro Dinheiro::arredondadoACentavos() const {
    return proporcao(1, 100) * 100;
}

Dinheiro Dinheiro::proporcao(qint64 numerador, qint64 denominador) const {
    if (denominador == 0)
        throw Falha("Divisão por zero.");
    const Largo produto = Largo{unidades_} * numerador;
    const Largo divisor = modulo(denominador);
    const Largo quociente = ((produto < 0 ? -produto : produto) + divisor / 2) / divisor;
    if (quociente > kMaximo)
        estourar();
    return Dinheiro(static_cast<qint64>((produto < 0) != (denominador < 0) ? -quociente : quociente));
}

void Dinheiro::estourar() {
    throw Falha("Valor alto demais para ser calculado.");
}

} // namespace orvalis
