#pragma once

#include "frame/menus.h"

/// The main window's menus and tool bar, as data.
namespace orvalis {

class Principal;
struct OrdemDasVisoes;

std::vector<Comando> menusDaPrincipal(Contexto& ctx, Principal& principal);
std::vector<Comando> barraDaPrincipal(Contexto& ctx, Principal& principal);

/// The four menus that only read the book.
Comando menuVisaoGeral(Contexto& ctx, const OrdemDasVisoes& ordem);
Comando menuRelatorios(Contexto& ctx, const OrdemDasVisoes& ordem);
Comando menuGraficos(Contexto& ctx);
Comando menuEstatisticas(Contexto& ctx);

/// Makes the items that call an opener: `item("mnuretpagar", "Contas a pagar", abrirConfRelatorio, Tabela::Pagar)`.
struct Itens {
    Contexto& ctx;

    template <class Abrir, class... Argumentos>
    Comando operator()(const QString& nome, const QString& texto, Abrir abrir, Argumentos... argumentos) const {
        return {
            .texto = texto, .acao = [&ctx = ctx, abrir, argumentos...] { abrir(ctx, argumentos...); }, .nome = nome};
    }
};

inline Comando menu(const QString& nome, const QString& texto, std::vector<Comando> itens) {
    return {.texto = texto, .nome = nome, .itens = std::move(itens)};
}

} // namespace orvalis
