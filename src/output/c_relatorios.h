#pragma once

#include "output/saida.h"

namespace orvalis {

/// Appends a list to a file as a table. Both exports write nothing and return false for an empty list.
struct c_relatorios {
    /// Longer cells of the text table are cut. The first column has its own limit of 35.
    int Max_LetraForFields = 9999;
    /// Draws the rule under the headings.
    QChar mLetraTXT = u'*';

    /// Fixed-width columns, two blanks apart.
    bool Exportar_listaparaTXT(Saida& saida, const Grade& grade, bool Encabezado) const;
    bool Exportar_listaparaHTML(Saida& saida, const Grade& grade) const;
};

} // namespace orvalis
