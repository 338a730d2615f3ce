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

std::optional<Dinheiro> Dinheiro::ler(std::string_view texto, int casas) {
    bool negativo = consumir(texto, "-");
    consumir(texto, "R$");
    if (!negativo)
        negativo = consumir(texto, "-");
    consumir(texto, "");
    while (texto.ends_with(' '))
        texto.remove_suffix(1);

    qint64 numero = 0;
    int decimais = -1;
    // Digits since the last point, -1 before the first. A point with other than three digits after it is a decimal
    // point typed the English way: skipping it would make "10.50" a hundredfold.
    int aposOPonto = -1;
    const auto pontoEmOrdem = [&] { return aposOPonto < 0 || aposOPonto == 3; };
    bool temDigito = false;
    bool arredondarParaCima = false;
    for (const char letra : texto) {
        if (letra == '.') {
            if (decimais >= 0 || !pontoEmOrdem())
                return std::nullopt;
            aposOPonto = 0;
            continue;
        }
        if (letra == ',' && decimais < 0) {
            if (!pontoEmOrdem())
                return std::nullopt;
            aposOPonto = -1;
            decimais = 0;
            continue;
        }
        if (letra < '0' || letra > '9')
            return std::nullopt;
        temDigito = true;
        if (aposOPonto >= 0)
            ++aposOPonto;
        if (decimais < casas) {
            if (__builtin_mul_overflow(numero, 10, &numero) || __builtin_add_overflow(numero, letra - '0', &numero))
                return std::nullopt;
        } else if (decimais == casas) {
            arredondarParaCima = letra >= '5';
        }
        if (decimais >= 0)
            ++decimais;
    }
    if (!pontoEmOrdem())
        return std::nullopt;
    Largo unidades = Largo{numero} + arredondarParaCima;
    for (int casa = std::clamp(decimais, 0, casas); casa < 4; ++casa)
        unidades *= 10;
    if (!temDigito || unidades > kMaximo)
        return std::nullopt;
    return Dinheiro(static_cast<qint64>(negativo ? -unidades : unidades));
}

std::optional<Dinheiro> Dinheiro::lerTexto(const QString& texto, int casas) {
    return ler(texto.toStdString(), casas);
}

Dinheiro Dinheiro::digitado(const QString& texto) {
    const auto valor = lerTexto(texto);
    if (!valor || valor->absoluto() > kMaiorDigitado)
        throw Falha("\"" + texto + "\" não é um valor válido.");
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
