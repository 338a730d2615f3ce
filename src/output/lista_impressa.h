#pragma once

#include "output/grade.h"
#include "output/pagina.h"

#include <QDateTime>

namespace orvalis {

/// A list as a printed report: title, filter line and column headings on every page, one field for each visible
/// column, then the totals and the closing lines. Start from a template below and set the texts.
///
/// A list without its amounts would be a wrong result, so columns wider together than the page are narrowed, their
/// texts broken onto more lines, rather than left out. Only columns that find no room even then are left out, from
/// the last, and the foot of every page says how many.
struct ListaImpressa {
    /// Its column widths are the printed ones, wherever the page has room for them.
    Grade Grid;
    Fonte fonte{9};
    QString Titulo;
    QString lblfiltro = " Estatus: Exibindo todos os dados";
    QString lblestatus = " Estatus: Exibindo todos os dados";
    QString lblsumario1;
    QString lblsumario2;
    double GapColunas = 60;

    QPageLayout::Orientation orientacao = QPageLayout::Portrait;
    /// Left, top, right and bottom, in millimetres; a print keeps at least kMargemDaFolha from every edge.
    QMarginsF margens{2, 1, 2, 1};
    /// Show the pages on screen first; otherwise the printer dialog comes at once.
    bool visualizar = false;

    /// What tells the templates apart, in twips from the top of the page header.
    struct Desenho {
        Fonte fonteDoTitulo;
        Fonte fonteDasLinhas;
        Fonte fonteDoSumario;
        double topoDoFiltro;
        double topoDosTitulos;
        QColor fundoDosTitulos;
        QColor corDasDivisas;
        double alturaDoRodape;
        /// Whatever else stands in every page header.
        Pagina bloco;
    } desenho;
};

/// The portrait template of the list windows.
ListaImpressa rlt_ListView();
/// The landscape template of the report and cash-flow windows, with preview.
ListaImpressa rlt_impressao();

/// Finds the page breaks in one pass over the rows. Throws FalhaDeImpressao for an empty list, or a page without
/// room for a row.
Documento paginar(const ListaImpressa& lista, const QDateTime& emissao, const Andamento& andamento = {});

} // namespace orvalis
