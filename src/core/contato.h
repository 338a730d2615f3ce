#pragma once

#include <QString>

namespace orvalis {

/// A client or a supplier, each column in its stored form.
struct Contato {
    qint64 codigo = 0;
    QString nome;
    QString cpf;
    /// "yyyy/mm/dd".
    QString nascimento;
    QString pais;
    QString estado;
    QString cidade;
    QString bairro;
    QString endereco;
    /// The postal code (CEP), despite the column's name.
    QString tel;
    QString tel2;
    QString cel;
    QString site;
    QString email;
    QString insc;
    /// The path of the picture.
    QString local;
    QString adicionais;
    /// "f" for a person, "j" for a company.
    QString tipo;

    friend bool operator==(const Contato&, const Contato&) = default;
};

} // namespace orvalis
