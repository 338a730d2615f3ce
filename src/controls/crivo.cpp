#include "controls/crivo.h"

#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>

namespace orvalis {

Crivo::Crivo(QLineEdit* caixa, Regra regra) : QValidator(caixa), caixa_(caixa), regra_(std::move(regra)) {
    anterior_ = caixa->text();
    connect(caixa, &QLineEdit::textChanged, this, [this](const QString& texto) { anterior_ = texto; });
    caixa->installEventFilter(this);
}

void Crivo::aplicar(QLineEdit* caixa, Regra regra) {
    caixa->setValidator(new Crivo(caixa, std::move(regra)));
}

Edicao Edicao::entre(const QString& antes, const QString& depois) {
    Edicao edicao{antes, depois};
    const qsizetype menor = std::min(antes.size(), depois.size());
    while (edicao.inicio < menor && antes[edicao.inicio] == depois[edicao.inicio])
        ++edicao.inicio;
    qsizetype iguaisNoFim = 0;
    while (iguaisNoFim < menor - edicao.inicio &&
           antes[antes.size() - 1 - iguaisNoFim] == depois[depois.size() - 1 - iguaisNoFim])
        ++iguaisNoFim;
    edicao.tamanho = depois.size() - edicao.inicio - iguaisNoFim;
    return edicao;
}

QValidator::State Crivo::validate(QString& texto, int& /*cursor*/) const {
    // A text put in by the program starts the box's history afresh: only the user's edits leave one to undo.
    if (!caixa_->isUndoAvailable())
        return Acceptable;
    Edicao edicao = Edicao::entre(anterior_, texto);
    if (!regra_(edicao)) {
        recusou_ = true;
        return Invalid;
    }
    if (edicao.depois == texto)
        return Acceptable;
    if (vias_ > 0) {
        const qsizetype substituido = edicao.antes.size() - (texto.size() - edicao.tamanho);
        refazer_ = Refeita{edicao.antes, edicao.inicio, substituido, edicao.trazido().toString()};
        return Invalid;
    }
    // No way in that ends here, such as a paste that code calls: the text is right, its history is gone.
    texto = edicao.depois;
    return Acceptable;
}

bool Crivo::tomaria(int posicao, const QString& trazido) const {
    Edicao edicao = Edicao::entre(caixa_->text(), QString(caixa_->text()).insert(posicao, trazido));
    return regra_(edicao);
}

bool Crivo::eventFilter(QObject* /*alvo*/, QEvent* evento) {
    switch (evento->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // Qt's box takes any text while it hovers. Its drop puts the text where it points, in place of no selection:
        // judged as that edit, the hover is answered as the drop will be.
        auto* arrasto = static_cast<QDragMoveEvent*>(evento);
        const QMimeData* dados = arrasto->mimeData();
        if (!dados->hasText() || tomaria(caixa_->cursorPositionAt(arrasto->position().toPoint()), dados->text()))
            return false;
        arrasto->setDropAction(Qt::IgnoreAction);
        arrasto->ignore();
        return true;
    }
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::MouseButtonRelease: // a middle click pastes the selection
    case QEvent::Drop:
    case QEvent::ContextMenu:
        break;
    default:
        return false;
    }
    recusou_ = false;
    // QObject's event() is public, and reaches the box's own handlers.
    trazer([this, evento] { static_cast<QObject*>(caixa_)->event(evento); });
    if (evento->type() == QEvent::Drop && recusou_) {
        // Taken as a move, it would have the text removed from where it came from, though nothing came in.
        static_cast<QDropEvent*>(evento)->setDropAction(Qt::IgnoreAction);
        evento->ignore();
    }
    if (evento->type() == QEvent::ContextMenu) {
        // The menu's paste runs after this event: it is made a way in of its own. The box's newest child menu is
        // the one it just opened, and Qt connects its paste by name or by member, as its version has it.
        const QList<QMenu*> menus = caixa_->findChildren<QMenu*>(Qt::FindDirectChildrenOnly);
        for (QAction* item : menus.isEmpty() ? QList<QAction*>() : menus.last()->actions()) {
            if (disconnect(item, SIGNAL(triggered()), caixa_, SLOT(paste())) ||
                disconnect(item, &QAction::triggered, caixa_, &QLineEdit::paste))
                connect(item, &QAction::triggered, this, [this] { trazer([this] { caixa_->paste(); }); });
        }
    }
    return true;
}

void Crivo::trazer(const std::function<void()>& via) {
    ++vias_;
    via();
    --vias_;
    const std::optional<Refeita> refeita = std::exchange(refazer_, std::nullopt);
    // The edit as it came was refused, so the box holds what it held before it.
    if (!refeita || caixa_->text() != refeita->antes)
        return;
    const int inicio = static_cast<int>(refeita->inicio);
    if (refeita->substituido > 0)
        caixa_->setSelection(inicio, static_cast<int>(refeita->substituido));
    else
        caixa_->setCursorPosition(inicio);
    caixa_->insert(refeita->trazido);
}

} // namespace orvalis
