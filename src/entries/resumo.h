#pragma once

#include "core/registros.h"
#include "output/identidade.h"
#include "output/pagina.h"
#include "output/saida.h"

namespace orvalis {

/// The pending and the settled entries of each centre, as shown, saved and printed.
struct ResumoDosCentros {
    /// Before anything is counted: headings only.
    explicit ResumoDosCentros(const Lado& lado);
    /// Entries that name none of the centres are in no row and in no total.
    ResumoDosCentros(const Lado& lado, const QStringList& centros, const Registros& lancamentos);

    void salvarEmTexto(Saida& saida, const Identidade& identidade) const;
    void salvarEmHtml(Saida& saida, const Identidade& identidade) const;
    Documento paginas(const Identidade& identidade) const;

    QString titulo;
    Grade grade;
    QString totais;
};

} // namespace orvalis
