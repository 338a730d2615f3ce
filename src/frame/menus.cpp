/*
 * Turns lists of Comando into QActions and hangs them on a menu or a bar. acaoDe, menuDe and
 * preencher call one another, so nested itens become nested menus. barraDe fills a plain frame by
 * the same path, then reads the frame's actions back to build a tool button or a separator line
 * from each.
 */
#include "frame/menus.h"

#include "controls/controles.h"

#include <QToolButton>

namespace orvalis {
namespace {

QAction* acaoDe(QWidget* destino, Contexto& ctx, QWidget* dono, const Comando& item) {
    // An item with itens takes the menuAction of its own submenu, so it lives as long as that
    // menu, a child of dono; a plain action is a child of destino.
    QAction* acao = item.itens.empty() ? new QAction(destino) : menuDe(ctx, dono, {}, item.itens)->menuAction();
    // The text alone decides: an item with an icon or a function but no texto still becomes a
    // separator.
    acao->setSeparator(item.texto.isEmpty());
    acao->setText(item.texto);
    acao->setObjectName(item.nome);
    acao->setToolTip(item.dica);
    acao->setShortcut(QKeySequence(item.atalho, QKeySequence::PortableText));
    acao->setAutoRepeat(false);
    acao->setCheckable(item.marcavel);
    if (!item.icone.isEmpty())
        acao->setIcon(icone(item.icone));
    // The function is copied, since the Comando may be gone by the time of a click. ctx is held by
    // reference and must outlive the connection, which ends with dono or the action.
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

QWidget* barraDe(Contexto& ctx, QWidget* dono, const QString& nome, const std::vector<Comando>& itens) {
    QWidget* barra = nomeado(new QFrame(dono), nome);
    barra->setBackgroundRole(QPalette::Button);
    barra->setAutoFillBackground(true);
    preencher(barra, ctx, dono, itens);
    // The buttons go on to a second line where a narrow window has no room for them all: every command stays in sight.
    FileiraQuebravel* leiaute = fileiraQuebravel({});
    leiaute->setContentsMargins(3, 3, 3, 3);
    leiaute->definirEntrelinha(3);
    for (QAction* acao : barra->actions()) {
        if (acao->isSeparator()) {
            auto* linha = new QWidget;
            linha->setFixedWidth(1);
            linha->setAutoFillBackground(true);
            QPalette paleta = linha->palette();
            paleta.setColor(QPalette::Window, kCinzaDaBorda);
            linha->setPalette(paleta);
            QLayout* recuada = pilha({linha});
            recuada->setContentsMargins(0, 6, 0, 6);
            leiaute->addLayout(recuada);
            continue;
        }
        auto* botao = new QToolButton;
        botao->setDefaultAction(acao);
        botao->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        botao->setIconSize({22, 22});
        botao->setAutoRaise(true);
        // A click then leaves the keyboard focus in the field being edited.
        botao->setFocusPolicy(Qt::NoFocus);
        if (acao->menu())
            botao->setPopupMode(QToolButton::MenuButtonPopup);
        leiaute->addWidget(botao);
    }
    barra->setLayout(leiaute);
    return barra;
}

} // namespace orvalis
