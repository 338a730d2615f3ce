#pragma once

#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QPlainTextEdit>

namespace orvalis {

/// What the widget under a drag answered it: the action it took, or none.
struct Arrasto {
    Qt::DropAction entrada = Qt::IgnoreAction;
    /// To the move that follows the enter: a drag from another program ends as this answer has it.
    Qt::DropAction movimento = Qt::IgnoreAction;
    /// Dropped only where the move was taken, as another program does.
    Qt::DropAction soltura = Qt::IgnoreAction;
};

/// Drags what is selected in `origem` to `ponto` of `alvo` by the events that Qt brings the widget under a drag, and
/// leaves `origem` as a drag from another program leaves its source: the move that the hover took takes the text
/// away from there. The screenless platform of the tests ends every drag at once, so the test plays its part.
inline Arrasto arrastarAte(QPlainTextEdit* origem, QWidget* alvo, QPoint ponto) {
    // A drag carries what the source would copy.
    origem->copy();
    const QMimeData* dados = QGuiApplication::clipboard()->mimeData();
    // An editable source offers a move and a copy, and proposes the move. With no drag of the platform's under way,
    // Shift is what proposes it.
    const Qt::DropActions acoes = Qt::MoveAction | Qt::CopyAction;
    const Qt::KeyboardModifiers mover = Qt::ShiftModifier;
    const auto resposta = [](const QDropEvent& evento) {
        return evento.isAccepted() ? evento.dropAction() : Qt::IgnoreAction;
    };
    Arrasto arrasto;
    QDragEnterEvent entrada(ponto, acoes, dados, Qt::LeftButton, mover);
    QCoreApplication::sendEvent(alvo, &entrada);
    arrasto.entrada = resposta(entrada);
    // Qt follows the enter with a move at once, which starts out answered as the enter was.
    QDragMoveEvent movimento(ponto, acoes, dados, Qt::LeftButton, mover);
    movimento.setDropAction(entrada.dropAction());
    movimento.setAccepted(entrada.isAccepted());
    QCoreApplication::sendEvent(alvo, &movimento);
    arrasto.movimento = resposta(movimento);
    if (arrasto.movimento == Qt::IgnoreAction) {
        QDragLeaveEvent saida;
        QCoreApplication::sendEvent(alvo, &saida);
    } else {
        QDropEvent soltura(ponto, acoes, dados, Qt::LeftButton, mover);
        QCoreApplication::sendEvent(alvo, &soltura);
        arrasto.soltura = resposta(soltura);
    }
    if (arrasto.movimento == Qt::MoveAction)
        origem->textCursor().removeSelectedText();
    return arrasto;
}

/// To the right end of `alvo`. Gives the action that a source in another program is told.
inline Qt::DropAction arrastar(QPlainTextEdit* origem, QWidget* alvo) {
    return arrastarAte(origem, alvo, {alvo->width() - 1, alvo->height() / 2}).movimento;
}

} // namespace orvalis
