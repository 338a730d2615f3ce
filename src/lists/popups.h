#pragma once

#include <functional>

class QMenu;

/// The popup menus of the four lists. Each is owned by its tab.
namespace orvalis {

class AbaDeContas;
class AbaDeLancamentos;
class AbaDeMovimentos;
class Contexto;

QMenu* poppagar(Contexto& ctx, AbaDeLancamentos& aba, const std::function<void()>& abrirConfiguracoes);
QMenu* popreceber(Contexto& ctx, AbaDeLancamentos& aba, const std::function<void()>& abrirConfiguracoes);
QMenu* popmovimento(Contexto& ctx, AbaDeMovimentos& aba, const std::function<void()>& abrirConfiguracoes);
QMenu* popcaixa(Contexto& ctx, AbaDeContas& aba);

} // namespace orvalis
