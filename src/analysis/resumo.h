#pragma once

#include "output/impressora.h"
#include "output/saida.h"

/// The result of a comparison or of a goal check, and its forms as a file and as a page.
namespace orvalis {

struct Resumo {
    struct Secao {
        QString legenda;
        /// For the screen, the text file and the page.
        QString texto;
        /// The same content as HTML, its values already escaped.
        QString marcacao;
    };
    /// The three kinds differ in where they leave empty lines.
    enum class Tipo { Anos, Meses, Meta };

    Tipo tipo;
    QString titulo;
    std::vector<Secao> secoes;
};

/// In the format of `saida`.
void escreverResumo(Saida& saida, const Resumo& resumo, const Identidade& identidade);
Documento paginaDoResumo(const Resumo& resumo, const Identidade& identidade);

} // namespace orvalis
