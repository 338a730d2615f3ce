#pragma once

#include "core/contato.h"
#include "core/registros.h"
#include "output/grade.h"

namespace orvalis {

/// "Pessoa Física" or "Pessoa Jurídica".
QString tipoDoContato(const Contato& contato);

/// The fifteen columns of suppliers or clients, the first of them the hidden code. With `comBranco` every cell but
/// the code, the name, the kind and the date of birth ends in a blank.
std::vector<ColunaDe<Contato>> colunasDeContatos(const Lado& lado, bool comBranco);

} // namespace orvalis
