#pragma once

#include "core/filtro.h"

#include <optional>

/// The fixed choices of the filter boxes, and the rows that they select. The first of each list is its default.
namespace orvalis {

QStringList periodosDeLancamentos();
QStringList estatusDeLancamentos();
QStringList basesDeLancamentos();

/// The texts of the boxes. No name means all of them.
struct SelecaoDeLancamentos {
    QString periodo;
    QString estatus;
    QString base;
    std::optional<QString> centro;
    std::optional<QString> parte;
    std::optional<QString> conta;

    Filtro filtro(Tabela tabela, QDate hoje) const;
};

QStringList periodosDeMovimentos();
QStringList tiposDeMovimentos();
QStringList ordensDeMovimentos();

struct SelecaoDeMovimentos {
    QString periodo;
    QString tipo;
    QString ordem;
    Sentido sentido;

    Filtro filtro(QDate hoje) const;
};

} // namespace orvalis
