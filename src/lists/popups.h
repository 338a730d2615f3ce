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

QMenu* poppagar(Contexto& ctx, AbaDeLancamentos& aba, const std::function<void()>& abrirConfiguracoes);
/// These two choose the order of the period views and reports in `ordem`, which outlives them.
QMenu* popreceber(Contexto& ctx, AbaDeLancamentos& aba, OrdemDasVisoes& ordem,
                  const std::function<void()>& abrirConfiguracoes);
QMenu* popmovimento(Contexto& ctx, AbaDeMovimentos& aba, OrdemDasVisoes& ordem,
                    const std::function<void()>& abrirConfiguracoes);
QMenu* popcaixa(Contexto& ctx, AbaDeContas& aba);

} // namespace orvalis
