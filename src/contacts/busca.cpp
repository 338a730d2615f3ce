/*
 * Selects the contacts whose chosen column contains the searched text, then sorts only those that
 * were kept.
 */
#include "contacts/busca.h"

#include "core/filtro.h"

namespace orvalis {
namespace {

ContatosCompactos selecionar(Banco& banco, const Lado& lado, const Busca& busca) {
    if (busca.trecho.isEmpty())
        return ContatosCompactos(banco, lado);
    const Criterio criterio = Criterio::contem(busca.trecho);
    // Stored dates are put in their displayed form before the comparison, so a search matches what
    // the user sees in the list.
    const bool data = busca.filtro == &Contato::nascimento;
    return ContatosCompactos(banco, lado, busca.filtro, [&](const QString& texto) {
        return criterio.aceita(data ? exibirDataGravada(texto) : texto);
    });
}

} // namespace

ContatosCompactos buscarContatos(Banco& banco, const Lado& lado, const Busca& busca) {
    ContatosCompactos contatos = selecionar(banco, lado, busca);
    contatos.ordenar(busca.ordem, busca.sentido);
    return contatos;
}

} // namespace orvalis
