#pragma once

#include "core/registros.h"
#include "output/grade.h"

/// The lists of entries and movements in this folder's windows.
namespace orvalis {

/// Which cells end in a blank. Saved files carry it.
enum class Brancos { Nenhum, MenosNaData, Todos };

/// The nine columns of entries fit a landscape page, and the six of movements a portrait one.
Grade gradeDoRelatorio(Tabela tabela, Registros registros, Brancos brancos);
Grade gradeDoPeriodo(Tabela tabela, Registros registros, Brancos brancos);
Grade gradeDosVencimentos(Registros registros);
Grade gradeDoMes(const Lado& lado, Registros registros);

} // namespace orvalis
