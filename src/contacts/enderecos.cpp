/*
 * Turns a contact's free-text e-mail and site into URLs, escaping the first and holding the second
 * to the web schemes.
 */
#include "contacts/enderecos.h"

#include "core/nomes.h"

#include <QRegularExpression>

namespace orvalis {

QUrl enderecoDeEmail(const QString& email) {
    return QUrl::fromEncoded("mailto:" + QUrl::toPercentEncoding(emUmaLinha(email).trimmed(), "@"));
}

std::optional<QUrl> enderecoDoSite(const QString& site) {
    static const QRegularExpression soOServidor(R"(\A[\p{L}\p{N}][\p{L}\p{N}._-]*(:[0-9]+)?([/?#]|\z))");
    const QString texto = site.trimmed();
    const QUrl endereco(soOServidor.match(texto).hasMatch() ? "http://" + texto : texto);
    const bool daWeb = endereco.scheme() == "http" || endereco.scheme() == "https";
    return daWeb && endereco.isValid() && !endereco.host().isEmpty() ? std::optional(endereco) : std::nullopt;
}

} // namespace orvalis
