#pragma once

#include "core/contato.h"
#include "platform/chaves.h"

#include <QUrl>

namespace orvalis {

/// What the boleto page needs, each text as typed.
struct Boleto {
    QString cliente;
    QString cedente;
    QString valor;
    QString vencimento;
    QString agencia;
    QString conta;
    QString inscricao;
    QString nossoNumero;
    QString codigoDoCedente;
    QString linha1;
    QString linha2;
    QString linha3;
};

/// The address at which `pagina` draws the boleto. `sacado` gives the postal address.
QUrl enderecoDoBoleto(const QString& pagina, const Boleto& boleto, const Contato& sacado);

} // namespace orvalis
