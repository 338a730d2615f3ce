/*
 * Describes the columns of a contact list as heading, width and a function that reads the cell
 * from a contact. The side chooses between the supplier and the client headings; the readers are
 * the same for both.
 */
#include "reports/colunas_de_contatos.h"

#include "core/datas.h"

namespace orvalis {

// Only exactly "f" is a natural person; an empty or unknown kind reads as "Pessoa Jurídica".
QString tipoDoContato(const Contato& contato) {
    return QString::fromUtf8(contato.tipo == "f" ? "Pessoa Física" : "Pessoa Jurídica");
}

std::vector<ColunaDe<Contato>> colunasDeContatos(const Lado& lado, bool comBranco) {
    // Makes a cell reader from a pointer to a member. The captures are copies, since the reader
    // outlives this call.
    const auto texto = [comBranco](QString Contato::*coluna) {
        return [=](const Contato& contato) -> QString { return comBranco ? contato.*coluna + u' ' : contato.*coluna; };
    };
    // The width 0 is what hides the code, while its text stays in the row.
    return {{"ID", 0, [](const Contato& contato) { return QString::number(contato.codigo); }},
            {lado.escolher("Nome do fornecedor", "Nome do cliente"), 3340, &Contato::nome},
            {lado.escolher("Tipo de fornecedor", "Tipo de cliente"), 2040, tipoDoContato},
            {"CPF/CNPJ", 1440, texto(&Contato::cpf)},
            {"Nascimento", 1440, [](const Contato& contato) { return exibirDataGravada(contato.nascimento); }},
            {"País", 1040, texto(&Contato::pais)},
            {"Estado", 1840, texto(&Contato::estado)},
            {"Cidade", 1840, texto(&Contato::cidade)},
            {"Bairro", 1840, texto(&Contato::bairro)},
            {"Endereço", 2140, texto(&Contato::endereco)},
            {"CEP", 1440, texto(&Contato::tel)},
            {"Telefone", 1440, texto(&Contato::tel2)},
            {"Celular/Nextel", 1640, texto(&Contato::cel)},
            {"E-mail", 2040, texto(&Contato::email)},
            {"Site", 2140, texto(&Contato::site)}};
}

} // namespace orvalis
