#pragma once

#include "core/registros.h"
#include "store/contatos.h"

namespace orvalis {

/// Which contacts a list shows, and in what order.
struct Busca {
    CampoDoContato ordem = &Contato::nome;
    Sentido sentido = Sentido::Crescente;
    CampoDoContato filtro = &Contato::nome;
    /// Found anywhere in the column as it is listed, with "%" and "_" as wildcards. Empty selects every contact.
    QString trecho;
};

/// Ties go by ascending code.
ContatosCompactos buscarContatos(Banco& banco, const Lado& lado, const Busca& busca = {});

} // namespace orvalis
