#include "platform/senhas.h"

#include "core/falha.h"

#include <QRegularExpression>
#include <algorithm>
#include <sodium.h>

namespace orvalis {
namespace {

constexpr QChar kMarca = u'#';

void iniciarCriptografia() {
    if (sodium_init() < 0)
        throw Falha("Não foi possível iniciar a criptografia.");
}

/// The costs of the hashes that this program writes, about a tenth of a second, and the most that checking a stored
/// one may cost: a stored hash carries its own costs, and whoever can write the table could otherwise make a login,
/// which runs while the windows wait, take gigabytes or never end.
constexpr unsigned long long kPassos = crypto_pwhash_OPSLIMIT_INTERACTIVE;
constexpr unsigned long long kMemoria = crypto_pwhash_MEMLIMIT_INTERACTIVE;
constexpr unsigned long long kFaixas = 1;

/// Whether the costs written in an Argon2 hash ("$argon2id$v=19$m=65536,t=2,p=1$...") lie within the bounds, memory
/// being in KiB there. Anything that does not read as such a hash is out of them.
bool custoAceito(const QString& resumo) {
    static const QRegularExpression forma(
        QStringLiteral("^\\$argon2id\\$v=19\\$m=([0-9]{1,10}),t=([0-9]{1,10}),p=([0-9]{1,10})\\$"));
    const QRegularExpressionMatch partes = forma.match(resumo);
    if (!partes.hasMatch())
        return false;
    const unsigned long long memoria = partes.captured(1).toULongLong();
    const unsigned long long passos = partes.captured(2).toULongLong();
    const unsigned long long faixas = partes.captured(3).toULongLong();
    return memoria <= kMemoria / 1024 && passos <= kPassos && faixas >= 1 && faixas <= kFaixas;
}

} // namespace

bool temCaractereRecusado(const QString& texto) {
    return std::ranges::any_of(texto, [](QChar letra) { return QStringView(u"'*%=-#;").contains(letra); });
}

QString ProtegerSenha(const QString& senha) {
    iniciarCriptografia();
    const QByteArray clara = senha.toUtf8();
    char resumo[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(resumo, clara.constData(), clara.size(), kPassos, kMemoria,
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw Falha("Não há memória suficiente para proteger a senha.");
    return kMarca + QString::fromLatin1(resumo);
}

bool senhaConfere(const QString& guardada, const QString& digitada) {
    if (!guardada.startsWith(kMarca))
        return guardada == digitada;
    const QString resumo = guardada.sliced(1);
    if (!custoAceito(resumo))
        return false;
    iniciarCriptografia();
    const QByteArray clara = digitada.toUtf8();
    return crypto_pwhash_str_verify(resumo.toLatin1().constData(), clara.constData(), clara.size()) == 0;
}

} // namespace orvalis
