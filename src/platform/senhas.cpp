#include "platform/senhas.h"

#include "core/falha.h"

#include <algorithm>
#include <sodium.h>

namespace orvalis {
namespace {

constexpr QChar kMarca = u'#';

void iniciarCriptografia() {
    if (sodium_init() < 0)
        throw Falha("Não foi possível iniciar a criptografia.");
}

} // namespace

bool temCaractereRecusado(const QString& texto) {
    return std::ranges::any_of(texto, [](QChar letra) { return QStringView(u"'*%=-#;").contains(letra); });
}

QString ProtegerSenha(const QString& senha) {
    iniciarCriptografia();
    const QByteArray clara = senha.toUtf8();
    char resumo[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(resumo, clara.constData(), clara.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw Falha("Não há memória suficiente para proteger a senha.");
    return kMarca + QString::fromLatin1(resumo);
}

bool senhaConfere(const QString& guardada, const QString& digitada) {
    if (!guardada.startsWith(kMarca))
        return guardada == digitada;
    iniciarCriptografia();
    const QByteArray clara = digitada.toUtf8();
    return crypto_pwhash_str_verify(guardada.sliced(1).toLatin1().constData(), clara.constData(), clara.size()) == 0;
}

} // namespace orvalis
