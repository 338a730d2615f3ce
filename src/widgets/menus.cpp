/*
 * Builds menus and toolbars from lists of Comando. preencher turns each entry into an action
 * through acaoDe, and an entry with entries of its own goes back through menuDe, so menus nest to
 * whatever depth the list has.
 */
#include "widgets/menus.h"

#include "widgets/controles.h"

#include <QToolButton>

namespace orvalis {
namespace {

QAction* acaoDe(QWidget* destino, Contexto& ctx, QWidget* dono, const Comando& item) {
    // A submenu is represented by its menu's own action; that menu belongs to dono, not to
    // destino.
    QAction* acao = item.itens.empty() ? new QAction(destino) : menuDe(ctx, dono, {}, item.itens)->menuAction();
    // An empty text makes the entry a separator.
    acao->setSeparator(item.texto.isEmpty());
    acao->setText(item.texto);
    acao->setObjectName(item.nome);
    acao->setToolTip(item.dica);
    acao->setShortcut(QKeySequence(item.atalho, QKeySequence::PortableText));
    acao->setAutoRepeat(false);
    acao->setCheckable(item.marcavel);
    if (!item.icone.isEmpty())
        acao->setIcon(icone(item.icone));
    // The function is copied into the lambda, so the list may go away, but ctx must outlive dono,
    // whose destruction ends the connection.
    if (item.acao)
        QObject::connect(acao, &QAction::triggered, dono, [&ctx, dono, fazer = item.acao] { ctx.tentar(dono, fazer); });
    return acao;
}

} // namespace

void preencher(QWidget* destino, Contexto& ctx, QWidget* dono, const std::vector<Comando>& itens) {
    for (const Comando& item : itens)
        destino->addAction(acaoDe(destino, ctx, dono, item));
}

QMenu* menuDe(Contexto& ctx, QWidget* dono, const QString& nome, const std::vector<Comando>& itens) {
    QMenu* menu = nomeado(new QMenu(dono), nome);
    preencher(menu, ctx, dono, itens);
    return menu;
}

QToolBar* barraDe(Contexto& ctx, QWidget* dono, const QString& nome, const std::vector<Comando>& itens) {
    QToolBar* barra = nomeado(new QToolBar(dono), nome);
    barra->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    barra->setIconSize({22, 22});
    barra->setBackgroundRole(QPalette::Button);
    barra->setAutoFillBackground(true);
    preencher(barra, ctx, dono, itens);
    return barra;
}

} // namespace orvalis
