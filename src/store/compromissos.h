#pragma once

#include "core/compromisso.h"
#include "core/datas.h"
#include "store/banco.h"

#include <vector>

/// The agenda.
namespace orvalis {

enum class OrdemDaAgenda { PorData, DeCadastro };

/// Without their descriptions, which no list shows: relerCompromisso has them.
std::vector<Compromisso> lerCompromissos(Banco& banco, std::optional<Periodo> periodo, OrdemDaAgenda ordem);
/// The row as it is now; nothing when it is gone.
std::optional<Compromisso> relerCompromisso(Banco& banco, const Compromisso& compromisso);

void inserirCompromisso(Banco& banco, const Compromisso& compromisso);
/// The title stays. Throws when the row is gone.
void alterarCompromisso(Banco& banco, const Compromisso& compromisso);
void removerCompromisso(Banco& banco, const Compromisso& compromisso);

} // namespace orvalis
