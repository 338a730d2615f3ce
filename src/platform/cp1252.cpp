/*
 * Converts between UTF-16 text and Windows-1252 bytes. Letters that equal Latin-1 keep their
 * number as the byte; the others are looked up in a table of 32, whose index plus 0x80 is the
 * byte. Encoding applies the substitute to what neither covers, while decoding finds a letter for
 * every byte.
 */
#include "platform/cp1252.h"

namespace orvalis {
namespace {

/// The bytes 0x80 to 0x9F, where the code page differs from Latin-1. The five unassigned ones stand for themselves.
constexpr QStringView kFaixaPropria = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
// "€" at index 0 is byte 0x80 and "Ÿ" at index 31 is 0x9F, so a lost letter would shift all that
// follow it.
static_assert(kFaixaPropria.size() == 32);

bool igualAoLatin1(char16_t letra) {
    return letra < 0x80 || (letra >= 0xA0 && letra <= 0xFF);
}

} // namespace

void anexarEmCp1252(QByteArray& destino, QStringView texto, Substituto substituto) {
    const char16_t* letra = texto.utf16();
    const char16_t* const fim = letra + texto.size();
    while (letra != fim) {
        const char16_t* const outra = std::find_if_not(letra, fim, igualAoLatin1);
        // The array grows first, so the run's place is its last outra - letra bytes.
        destino.resize(destino.size() + (outra - letra));
        std::copy(letra, outra, destino.end() - (outra - letra));
        if (outra == fim)
            return;

        // A surrogate pair is one character: U+1F600 gives one "?" or "&#128512;", and both units
        // are skipped.
        const bool par = QChar::isHighSurrogate(*outra) && outra + 1 != fim && QChar::isLowSurrogate(outra[1]);
        if (const qsizetype lugar = kFaixaPropria.indexOf(*outra); lugar >= 0)
            destino += static_cast<char>(0x80 + lugar);
        else if (substituto == Substituto::Interrogacao)
            destino += '?';
        else
            destino += "&#" + QByteArray::number(par ? QChar::surrogateToUcs4(*outra, outra[1]) : *outra) + ';';
        letra = outra + (par ? 2 : 1);
    }
}

QByteArray paraCp1252(QStringView texto, Substituto substituto) {
    QByteArray bytes;
    anexarEmCp1252(bytes, texto, substituto);
    return bytes;
}

QString deCp1252(const QByteArray& bytes) {
    QString texto = QString::fromLatin1(bytes);
    for (QChar& letra : texto) {
        // After fromLatin1 only 0x80 to 0x9F get past this test, so the index stays within 0 to
        // 31.
        if (!igualAoLatin1(letra.unicode()))
            letra = kFaixaPropria[letra.unicode() - 0x80];
    }
    return texto;
}

} // namespace orvalis
