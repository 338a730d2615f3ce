#pragma once

#include "output/saida.h"

namespace orvalis {

/// Appends a list to a file as a table. Both exports write nothing for an empty list.
struct c_relatorios {
    /// Longer cells of the text table are cut. The first column has its own limit of 35.
    static constexpr qsizetype Max_LetraForFields = 9999;
    /// Draws the rule under the headings.
    static constexpr QChar mLetraTXT = u'*';

    /// Fixed-width columns, two blanks apart, under their headings.
    static void Exportar_listaparaTXT(Saida& saida, const Grade& grade);
    static void Exportar_listaparaHTML(Saida& saida, const Grade& grade);
};

} // namespace orvalis
