/*
 * Builds the tests that a Criterio holds. Names and patterns go through dobrar once, when the test
 * is made, and each text when it is tested, so both sides compare in the same form.
 */
#include "core/filtro.h"

#include "core/nomes.h"

#include <QSet>

namespace orvalis {
namespace {

/// Backtracks to the latest "%" only, so no pattern can make it slow.
bool combina(QStringView padrao, QStringView texto) {
    qsizetype p = 0, t = 0, aposCuringa = -1, retomada = 0;
    while (t < texto.size()) {
        if (p < padrao.size() && padrao[p] == '%') {
            aposCuringa = ++p;
            retomada = t;
        } else if (p < padrao.size() && (padrao[p] == '_' || padrao[p] == texto[t])) {
            ++p;
            ++t;
        } else if (aposCuringa >= 0) {
            // The latest "%" takes one more character and matching restarts after it: "%ab" on
            // "aab" fails at the second "a", then matches from there.
            p = aposCuringa;
            t = ++retomada;
        } else {
            return false;
        }
    }
    return std::ranges::all_of(padrao.sliced(p), [](QChar letra) { return letra == '%'; });
}

} // namespace

Criterio Criterio::umDe(const QStringList& nomes) {
    QSet<QString> dobrados;
    for (const QString& nome : nomes)
        dobrados.insert(dobrar(nome));
    return Criterio([dobrados](const QString& texto) { return dobrados.contains(dobrar(texto)); });
}

Criterio Criterio::padrao(const QString& padrao) {
    return Criterio([dobrado = dobrar(padrao)](const QString& texto) { return combina(dobrado, dobrar(texto)); });
}

Criterio Criterio::naoNulo() {
    // aceita has already refused a NULL.
    return Criterio([](const QString&) { return true; });
}

} // namespace orvalis
