#include "contacts/busca.h"

#include "core/filtro.h"
#include "reports/colunas_de_contatos.h"

namespace orvalis {
namespace {

std::vector<Contato> selecionar(Banco& banco, const Lado& lado, const Busca& busca) {
    if (busca.trecho.isEmpty())
        return lerContatos(banco, lado);
    const Criterio criterio = Criterio::contem(busca.trecho);
    const bool data = busca.filtro == &Contato::nascimento;
    return lerContatos(banco, lado, busca.filtro,
                       [&](const QString& texto) { return criterio.aceita(data ? exibirDataGravada(texto) : texto); });
}

} // namespace

std::vector<Contato> buscarContatos(Banco& banco, const Lado& lado, const Busca& busca) {
    std::vector<Contato> contatos = selecionar(banco, lado, busca);
    ordenarContatos(contatos, busca.ordem, busca.sentido);
    return contatos;
}

} // namespace orvalis
