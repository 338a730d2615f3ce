/*
 * Builds the common body of a window around one list: status line, list, progress bar and footer,
 * plus a popup whose keys work in the whole window. A derived class calls montar once, then
 * montarPopup, and fills the window through listar. Saving and printing read the content back from
 * the widgets, so they put out what the window shows.
 */
#include "frame/janela_de_relacao.h"

#include "controls/faixas.h"
#include "frame/impressao.h"
#include "frame/salvar.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QProgressBar>
#include <QShortcut>

namespace orvalis {

JanelaDeRelacao::JanelaDeRelacao(Contexto& ctx, const Descricao& descricao, Forma forma)
    : Janela(ctx, QString::fromUtf8(descricao.relacao.titulo), forma),
      lista(new Lista(QString::fromUtf8(descricao.lista))), descricao_(descricao), lbltopo_(faixaDeTexto("lbltopo")) {}

void JanelaDeRelacao::montar(const std::vector<Comando>& tbrbarra, QLayout* sobreALista, QWidget* rodape) {
    QVBoxLayout* corpo = pilha({lbltopo_, estica(lista), barraDeProgresso(), rodape});
    // Index 1 lies between the status line at 0 and the list.
    if (sobreALista)
        corpo->insertLayout(1, sobreALista);
    corpo->setMenuBar(barraDe(ctx, this, "tbrbarra", tbrbarra));
    setLayout(comMargens(corpo));
}

QMenu* JanelaDeRelacao::montarPopup(const std::vector<Comando>& itens, const std::vector<Atalho>& atalhos) {
    QMenu* menu = menuDe(ctx, this, "mnupopup", itens);
    addActions(menu->actions());
    for (const auto& [tecla, item] : atalhos) {
        auto* atalho = new QShortcut(Qt::ALT | tecla, this);
        atalho->setAutoRepeat(false);
        // The name must be the objectName of an action in this menu. Going through trigger means
        // that a disabled item ignores its key too.
        connect(atalho, &QShortcut::activated, menu->findChild<QAction*>(QString::fromUtf8(item)), &QAction::trigger);
    }
    // Only boxes that are already children of the window are found, so those placed by montar's
    // layout need montar to have run first.
    for (QLineEdit* caixa : findChildren<QLineEdit*>())
        caixa->installEventFilter(this);
    return menu;
}

// On X11 a text box would keep Ctrl+E, the popup's key for editing, to move its cursor.
bool JanelaDeRelacao::eventFilter(QObject* alvo, QEvent* evento) {
    // Taking the event away before the box can accept it lets Qt go on to match the shortcut;
    // other keys still reach the box.
    if (evento->type() == QEvent::ShortcutOverride)
        return static_cast<QKeyEvent*>(evento)->keyCombination() == (Qt::ControlModifier | Qt::Key_E);
    return Janela::eventFilter(alvo, evento);
}

void JanelaDeRelacao::listar(const Grade& grade, const QString& situacao) {
    lista->mostrar(grade);
    lbltopo_->setText(situacao);
}

Relacao JanelaDeRelacao::relacao() const {
    return {descricao_.relacao, lista->grade(), lbltopo_->text()};
}

bool JanelaDeRelacao::confirmarRemocao() {
    return perguntar("Remover", "Tem certeza que deseja remover o item selecionado do banco de dados?");
}

void JanelaDeRelacao::salvar(Formato formato, const QString& tituloDoDialogo) {
    const PedidoDeArquivo pedido{tituloDoDialogo,
                                 QString::fromUtf8(formato == Formato::Texto ? kFiltroTxt : kFiltroHtml),
                                 descricao_.confirmarSubstituicao};
    salvarArquivo(ctx, this, formato, pedido,
                  [this](Saida& saida) { escreverRelacao(saida, relacao(), ctx.identidade()); });
}

void JanelaDeRelacao::Imprimir() {
    Executar(ctx, this, relacaoImpressa(relacao(), Fonte::daTela(lista->font()), ctx.identidade()));
}

} // namespace orvalis
