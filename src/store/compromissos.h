#pragma once

#include "core/compromisso.h"
#include "core/datas.h"
#include "store/banco.h"
#include "store/desatualizado.h"

#include <vector>

/// The agenda.
namespace orvalis {

enum class OrdemDaAgenda { PorData, DeCadastro };

/// Without their descriptions, which no list shows: relerCompromisso has them.
std::vector<Compromisso> lerCompromissos(Banco& banco, std::optional<Periodo> periodo, OrdemDaAgenda ordem);
/// The row as it is now; nothing when it is gone.
std::optional<Compromisso> relerCompromisso(Banco& banco, const Compromisso& compromisso);

void inserirCompromisso(Banco& banco, const Compromisso& compromisso);
/// Writes `compromisso` over the row `lido` as it was read, keeping its title. Throws RegistroDesatualizado when the
/// row is no longer so.
void alterarCompromisso(Banco& banco, const Compromisso& lido, const Compromisso& compromisso);
/// `listado` as the lists read it, without its description. Throws RegistroDesatualizado as above.
void removerCompromisso(Banco& banco, const Compromisso& listado);

} // namespace orvalis
