#pragma once

#include "controls/lista.h"
#include "platform/configuracoes.h"

namespace orvalis {

/// How the user wants the main lists to look. A setting that cannot be read counts as its default.
struct Aparencia {
    QFont fonte;
    QColor texto;
    QColor fundo1;
    QColor fundo2;

    static Aparencia ler(const Configuracoes& config);
};

/// A list of the main window: in the user's font and colours, and always with a visible row for the actions.
class ListaPrincipal : public Lista {
public:
    using Lista::Lista;

    void aplicar(const Aparencia& aparencia);
    /// The row that an action applies to, selected and scrolled to so that the user sees it. Nothing for an empty list.
    std::optional<int> linhaAtual();

protected:
    void paintEvent(QPaintEvent* evento) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& indice,
                                                         const QEvent* evento) const override;
    void contextMenuEvent(QContextMenuEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void mouseDoubleClickEvent(QMouseEvent* evento) override;

private:
    /// Carries the stripes on below the last row.
    void CoresAlternadas();
};

} // namespace orvalis
