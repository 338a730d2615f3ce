/*
 * Gives the columns of a row as text, from the parsed dates and amount where these were readable
 * and from the stored UTF-8 otherwise. Comparison of rows builds on the same stored forms.
 */
#include "core/registro.h"

#include <QStringBuilder>
#include <cstring>

namespace orvalis {

std::string_view Registro::textoLivreEmUtf8(int indice) const {
    const char* texto = textos_;
    // Each step passes one text and its zero, empty texts included: after "A" and "", index 2
    // starts 3 bytes in.
    while (indice-- > 0)
        texto += std::strlen(texto) + 1;
    return texto;
}

QString Registro::textoLivre(int indice) const {
    const std::string_view texto = textoLivreEmUtf8(indice);
    return QString::fromUtf8(texto.data(), qsizetype(texto.size()));
}

QString Registro::texto(Campo campo) const {
    switch (campo) {
    case Campo::Codigo:
        return QString::number(codigo_);
    case Campo::Documento:
        return textoLivre(0);
    case Campo::Informacoes:
        return textoLivre(1);
    case Campo::Data:
        // The stored text is kept only for a date that could not be read; for a readable one, text
        // 2 is empty.
        return data_.valido() ? data_.texto() : textoLivre(2);
    case Campo::Vencimento:
        return vencimento_.valido() ? vencimento_.texto() : textoLivre(3);
    case Campo::Valor:
        return valorLegivel_ ? valor_.texto() : textoLivre(4);
    default:
        return nome(campo);
    }
}

QString Registro::gravado(Campo campo) const {
    if (campo == Campo::Data && data_.valido())
        return data_.gravado();
    if (campo == Campo::Vencimento && vencimento_.valido())
        return vencimento_.gravado();
    return texto(campo);
}

QString Registro::valorComMoeda() const {
    return moeda() % u' ' % texto(Campo::Valor);
}

bool operator==(const Registro& a, const Registro& b) {
    if (a.tabela_ != b.tabela_ || a.codigo_ != b.codigo_)
        return false;
    // Descricao and Movimento are one value, as are Parte and Destino, so this range covers both
    // kinds of row.
    for (int campo = int(Campo::Data); campo <= int(Campo::Moeda); ++campo) {
        if (a.gravado(Campo(campo)) != b.gravado(Campo(campo)))
            return false;
    }
    return true;
}

} // namespace orvalis
