#pragma once

#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QPlainTextEdit>

namespace orvalis {

/// Drags what is selected in `origem` to the right end of `alvo` by the events that a drag brings the widget under
/// it, and leaves `origem` as a drag leaves its source: a move takes the text away from there. Gives the action that
/// the source was told. The screenless platform of the tests ends every drag at once, so the test plays its part.
inline Qt::DropAction arrastar(QPlainTextEdit* origem, QWidget* alvo) {
    // A drag carries what the source would copy.
    origem->copy();
    const QMimeData* dados = QGuiApplication::clipboard()->mimeData();
    // An editable source offers a move and a copy, and proposes the move. With no drag of the platform's under way,
    // Shift is what proposes it.
    const Qt::DropActions acoes = Qt::MoveAction | Qt::CopyAction;
    const Qt::KeyboardModifiers mover = Qt::ShiftModifier;
    const QPoint fim(alvo->width() - 1, alvo->height() / 2);
    QDragEnterEvent entrada(fim, acoes, dados, Qt::LeftButton, mover);
    QCoreApplication::sendEvent(alvo, &entrada);
    Qt::DropAction acao = Qt::IgnoreAction;
    if (entrada.isAccepted()) {
        QDragMoveEvent movimento(fim, acoes, dados, Qt::LeftButton, mover);
        QCoreApplication::sendEvent(alvo, &movimento);
        QDropEvent soltura(fim, acoes, dados, Qt::LeftButton, mover);
        QCoreApplication::sendEvent(alvo, &soltura);
        if (soltura.isAccepted())
            acao = soltura.dropAction();
    }
    if (acao == Qt::MoveAction)
        origem->textCursor().removeSelectedText();
    return acao;
}

} // namespace orvalis
