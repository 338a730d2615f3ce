/*
 * Builds the address of the boleto page by writing the form's texts into its query. The amount
 * loses its separators and the due date also yields a day count; the other texts go as given.
 */
#include "contacts/boleto.h"

#include "core/datas.h"

#include <QByteArrayList>
#include <QRegularExpression>

namespace orvalis {
namespace {

/// Without a decimal comma a dot may be the decimal mark, so such a text goes as it is.
QString valorSemSeparadores(QString valor) {
    // "1.234,56" becomes "123456", while "1234.56" has no comma and stays as it is.
    return valor.contains(',') ? valor.remove(',').remove('.') : valor;
}

/// The banks' due-date factor, which was 1000 on 3 July 2000. Empty for a text that is no date.
QString fatorDeVencimento(QString vencimento) {
    static const QRegularExpression separador("[.-]");
    static const QRegularExpression anoCurto(R"(/([0-9]{2})\s*\z)");
    // Separators become slashes first, because the short-year pattern looks for two digits right
    // after a slash: "13-07-00" turns into "13/07/00" and then "13/07/2000". That is 10 days after
    // the base date, so the factor is 1010.
    const auto data = lerData(vencimento.replace(separador, "/").replace(anoCurto, R"(/20\1)"));
    return data ? QString::number(1000 + QDate(2000, 7, 3).daysTo(*data)) : QString();
}

} // namespace

QUrl enderecoDoBoleto(const QString& pagina, const Boleto& boleto, const Contato& sacado) {
    // The postal code comes from `sacado.tel`, the field that the contact editor labels "CEP:".
    // The factor is followed by six zeros, so 1010 is sent as "1010000000" and an unreadable date
    // as "000000".
    const std::pair<QByteArray, QString> chaves[] = {{"valor", valorSemSeparadores(boleto.valor)},
                                                     {"agcod", boleto.agencia},
                                                     {"conta", boleto.conta},
                                                     {"nossonum", boleto.nossoNumero},
                                                     {"cedente", boleto.cedente},
                                                     {"inscricao", boleto.inscricao},
                                                     {"candidato", boleto.cliente},
                                                     {"vencimento", boleto.vencimento},
                                                     {"linha1", boleto.linha1},
                                                     {"linha2", boleto.linha2},
                                                     {"linha3", boleto.linha3},
                                                     {"codcedente", boleto.codigoDoCedente},
                                                     {"cep", sacado.tel},
                                                     {"cidade", sacado.cidade},
                                                     {"bairro", sacado.bairro},
                                                     {"endereco", sacado.endereco},
                                                     {"fator", fatorDeVencimento(boleto.vencimento) + "000000"}};
    QByteArrayList pares;
    // Each value is encoded before joining, so an "&" or "=" inside a text can't split the query.
    for (const auto& [chave, valor] : chaves)
        pares << chave + '=' + QUrl::toPercentEncoding(valor);
    QUrl endereco(pagina);
    // Encoded values are plain ASCII, so the Latin-1 conversion loses nothing. Any query already
    // in `pagina` is replaced.
    endereco.setQuery(QString::fromLatin1(pares.join('&')));
    return endereco;
}

} // namespace orvalis
