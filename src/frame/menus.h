#pragma once

#include "frame/contexto.h"

#include <QMenu>

namespace orvalis {

/// An item of a menu or a tool bar, as data: a command, a submenu (with `itens`) or, left empty, a separator.
struct Comando {
    QString texto;
    std::function<void()> acao;
    /// As QKeySequence reads it, such as "Ctrl+F1".
    QString atalho;
    QString icone;
    /// The objectName of its QAction.
    QString nome;
    QString dica;
    /// Qt toggles the check mark before the action runs.
    bool marcavel = false;
    std::vector<Comando> itens;
};

inline const Comando kSeparador;

inline Comando submenu(const QString& texto, std::vector<Comando> itens, const QString& icone = {}) {
    return {.texto = texto, .icone = icone, .itens = std::move(itens)};
}

/// Adds the items to a QMenu, a QMenuBar or a QToolBar. Each action runs inside Contexto::tentar for `dono`.
void preencher(QWidget* destino, Contexto& ctx, QWidget* dono, const std::vector<Comando>& itens);
/// A popup owned by `dono`; show it with QMenu::popup.
QMenu* menuDe(Contexto& ctx, QWidget* dono, const QString& nome, const std::vector<Comando>& itens);
/// A tool bar with each text beside its picture, on as many lines as the window's width needs.
QWidget* barraDe(Contexto& ctx, QWidget* dono, const QString& nome, const std::vector<Comando>& itens);

} // namespace orvalis
