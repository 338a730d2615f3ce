/*
 * Seals short texts with libsodium's secret box under a key kept in a file of the given folder.
 * The stored form is a mark followed by the Base64 of nonce, authentication tag and encrypted
 * text, in this order. Both functions must agree on that layout, and the mark tells a sealed text
 * from a plain one.
 */
#include "platform/segredos.h"

#include "core/falha.h"
#include "platform/arquivo.h"

#include <sodium.h>

namespace orvalis {
namespace {

constexpr QLatin1String kMarca("protegido:1:");
constexpr qsizetype kNonce = crypto_secretbox_NONCEBYTES;
constexpr qsizetype kSelo = crypto_secretbox_MACBYTES;

uchar* bytes(QByteArray& dados) {
    return reinterpret_cast<uchar*>(dados.data());
}

QString caminhoDaChave(const QString& pasta) {
    return pasta + "/chave";
}

} // namespace

QString proteger(const QString& pasta, const QString& segredo) {
    if (sodium_init() < 0)
        throw Falha("Não foi possível iniciar a criptografia.");
    QByteArray chave = lerArquivo(caminhoDaChave(pasta));
    if (chave.size() != crypto_secretbox_KEYBYTES) {
        chave.resize(crypto_secretbox_KEYBYTES);
        crypto_secretbox_keygen(bytes(chave));
        // The key is stored before anything is sealed with it, so a failure to write it that
        // throws leaves no text without its key.
        gravarArquivo(caminhoDaChave(pasta), chave, Acesso::SoDoUsuario);
    }
    QByteArray claro = segredo.toUtf8();
    // With a nonce of 24 bytes and a tag of 16, "senha" takes 24 + 16 + 5 = 45 bytes, or 60
    // characters of Base64.
    QByteArray caixa(kNonce + kSelo + claro.size(), '\0');
    // A nonce must not repeat under one key, so each call draws a new one; the same text therefore
    // gives a different result each time.
    randombytes_buf(bytes(caixa), kNonce);
    crypto_secretbox_easy(bytes(caixa) + kNonce, bytes(claro), claro.size(), bytes(caixa), bytes(chave));
    return kMarca + QString::fromLatin1(caixa.toBase64());
}

std::optional<QString> desproteger(const QString& pasta, const QString& guardado) {
    if (!guardado.startsWith(kMarca))
        return guardado;
    QByteArray chave = lerArquivo(caminhoDaChave(pasta));
    QByteArray caixa = QByteArray::fromBase64(guardado.sliced(kMarca.size()).toLatin1());
    // The least size is that of a sealed empty text, and it keeps the size of `claro` below from
    // becoming negative.
    if (sodium_init() < 0 || chave.size() != crypto_secretbox_KEYBYTES || caixa.size() < kNonce + kSelo)
        return std::nullopt;
    QByteArray claro(caixa.size() - kNonce - kSelo, '\0');
    // The tag is checked before decrypting, so an altered text or another key ends here and not in
    // garbled letters.
    if (crypto_secretbox_open_easy(bytes(claro), bytes(caixa) + kNonce, caixa.size() - kNonce, bytes(caixa),
                                   bytes(chave)) != 0)
        return std::nullopt;
    return QString::fromUtf8(claro);
}

} // namespace orvalis
