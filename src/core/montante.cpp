#include "core/montante.h"

namespace orvalis {
namespace {

__extension__ using Largo = __int128;
__extension__ using Positivo = unsigned __int128;

Positivo modulo(Largo numero) {
    return numero < 0 ? 0 - static_cast<Positivo>(numero) : static_cast<Positivo>(numero);
}

/// `numero` with `casas` decimals after a comma, and a point between thousands if `agrupar`. The digits are made with
/// 64-bit divisions, nineteen at a time: a 128-bit division costs several times as much, and a saved list shows every
/// row's amount.
QString escrever(Positivo numero, bool negativo, int casas, bool agrupar) {
    char16_t letras[64];
    char16_t* inicio = std::end(letras);
    int digito = -casas;
    const auto bloco = [&](quint64 resto, int ate) {
        for (; digito < ate || resto != 0; ++digito, resto /= 10) {
            if (digito == 0 && casas > 0)
                *--inicio = u',';
            else if (agrupar && digito > 0 && digito % 3 == 0)
                *--inicio = u'.';
            *--inicio = static_cast<char16_t>(u'0' + resto % 10);
        }
    };
    constexpr quint64 kBloco = 10'000'000'000'000'000'000u;
    while (numero >> 64 != 0) {
        bloco(static_cast<quint64>(numero % kBloco), digito + 19);
        numero /= kBloco;
    }
    bloco(static_cast<quint64>(numero), 1);
    if (negativo)
        *--inicio = u'-';
    return QStringView(inicio, std::end(letras)).toString();
}

} // namespace

QString Montante::texto() const {
    const Positivo valor = modulo(unidades_);
    const Positivo centavos = valor >> 63 == 0 ? (static_cast<quint64>(valor) + 50) / 100 : (valor + 50) / 100;
    return escrever(centavos, unidades_ < 0 && centavos != 0, 2, true);
}

QString Montante::textoSimples() const {
    QString texto = escrever(modulo(unidades_), unidades_ < 0, 4, false);
    while (texto.endsWith('0'))
        texto.chop(1);
    if (texto.endsWith(','))
        texto.chop(1);
    return texto;
}

Montante Montante::arredondadoACentavos() const {
    return Montante(divididoPor(100).unidades_ * 100);
}

Montante Montante::divididoPor(qint64 divisor) const {
    const auto quociente = static_cast<Unidades>((modulo(unidades_) + static_cast<Positivo>(divisor / 2)) /
                                                 static_cast<Positivo>(divisor));
    return Montante(unidades_ < 0 ? -quociente : quociente);
}

} // namespace orvalis
