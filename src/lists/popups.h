#pragma once

#include <functional>

class QMenu;

/// The popup menus of the four lists. Each is owned by its tab.
namespace orvalis {

class AbaDeContas;
class AbaDeLancamentos;
class AbaDeMovimentos;
class Contexto;
struct OrdemDasVisoes;

/// `poppagar` or `popreceber`, after the tab's side. These and the next choose the order of the period views and
/// reports in `ordem`, which outlives them.
QMenu* poplancamentos(Contexto& ctx, AbaDeLancamentos& aba, OrdemDasVisoes& ordem,
                      const std::function<void()>& abrirConfiguracoes);
QMenu* popmovimento(Contexto& ctx, AbaDeMovimentos& aba, OrdemDasVisoes& ordem,
                    const std::function<void()>& abrirConfiguracoes);
QMenu* popcaixa(Contexto& ctx, AbaDeContas& aba);

} // namespace orvalis
