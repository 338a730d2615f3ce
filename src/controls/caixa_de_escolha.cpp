#include "controls/caixa_de_escolha.h"

#include "controls/campos.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QStringListModel>

namespace orvalis {
namespace {

bool trazLetra(const QKeyEvent* tecla) {
    return !tecla->text().isEmpty() && tecla->text().front().isPrint();
}

bool digitaLetra(const QKeyEvent* tecla) {
    return trazLetra(tecla) && !tecla->modifiers().testFlag(Qt::ControlModifier);
}

} // namespace

CaixaDeLista::CaixaDeLista(const QString& nome) {
    setObjectName(nome);
    // A register may hold thousands of names: none is measured, and none gets an item object.
    setModel(new QStringListModel(this));
    static_cast<QListView*>(view())->setUniformItemSizes(true);
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    setIconSize({0, 0});
    setMinimumContentsLength(12);
    setMaxVisibleItems(16);
    setFocusPolicy(Qt::StrongFocus);
}

QSize CaixaDeLista::sizeHint() const {
    if (!itensFixos_)
        return QComboBox::sizeHint();
    int largura = 0;
    for (const QString& item : itens())
        largura = std::max(largura, fontMetrics().horizontalAdvance(item));
    return {largura + 36, QComboBox::sizeHint().height()};
}

QSize CaixaDeLista::minimumSizeHint() const {
    return sizeHint();
}

QStringList CaixaDeLista::itens() const {
    return static_cast<QStringListModel*>(model())->stringList();
}

void CaixaDeLista::definirItens(const QStringList& itens) {
    const QString mostrado = texto();
    const QSignalBlocker silencio(this);
    static_cast<QStringListModel*>(model())->setStringList(itens);
    definirTexto(mostrado);
    updateGeometry();
}

void CaixaDeLista::recomecarCom(const QStringList& itens) {
    definirItens(itens);
    definirTexto(itens.value(0));
}

void CaixaDeLista::wheelEvent(QWheelEvent* evento) {
    // Scrolling past a box must not change it.
    if (hasFocus())
        QComboBox::wheelEvent(evento);
    else
        evento->ignore();
}

CaixaDeEscolha::CaixaDeEscolha(const QString& nome, const QStringList& itens) : CaixaDeLista(nome) {
    itensFixos_ = !itens.isEmpty();
    recomecarCom(itens);
}

void CaixaDeEscolha::definirTexto(const QString& texto) {
    avulso_ = texto;
    setCurrentIndex(static_cast<int>(itens().indexOf(texto)));
    update();
}

void CaixaDeEscolha::keyPressEvent(QKeyEvent* tecla) {
    // A preset that is an item but for its letter case, such as "março", steps from that item.
    if (currentIndex() < 0 && (tecla->key() == Qt::Key_Up || tecla->key() == Qt::Key_Down))
        setCurrentIndex(findText(avulso_, Qt::MatchFixedString));
    // Qt would search the items for the letter, even with Ctrl held. The space bar only opens the list.
    if (!trazLetra(tecla) || tecla->key() == Qt::Key_Space)
        QComboBox::keyPressEvent(tecla);
}

void CaixaDeEscolha::initStyleOption(QStyleOptionComboBox* opcao) const {
    QComboBox::initStyleOption(opcao);
    opcao->currentText = fontMetrics().elidedText(texto(), Qt::ElideRight, width() - 26);
}

CaixaDeSugestao::CaixaDeSugestao(const QString& nome, Completar completar) : CaixaDeLista(nome), completar_(completar) {
    setEditable(true);
    mostrarDoComeco(lineEdit());
    setInsertPolicy(NoInsert);
    setCompleter(nullptr);
    // Otherwise Qt swaps the text for an item that differs only in case when the focus leaves.
    setDuplicatesEnabled(true);
}

void CaixaDeSugestao::definirTexto(const QString& texto) {
    setCurrentIndex(static_cast<int>(itens().indexOf(texto)));
    setEditText(texto);
}

// Completing on the press, not the release, keeps up with a typist whose keys overlap.
void CaixaDeSugestao::keyPressEvent(QKeyEvent* tecla) {
    QComboBox::keyPressEvent(tecla);
    if (digitaLetra(tecla))
        AutoCompletar();
}

// Accented letters arrive this way.
void CaixaDeSugestao::inputMethodEvent(QInputMethodEvent* evento) {
    QComboBox::inputMethodEvent(evento);
    if (!evento->commitString().isEmpty())
        AutoCompletar();
}

void CaixaDeSugestao::AutoCompletar() {
    const QString digitado = texto();
    if (completar_ == Completar::Nao || digitado.isEmpty())
        return;
    for (const QString& item : itens()) {
        if (item.startsWith(digitado, Qt::CaseInsensitive)) {
            definirTexto(item);
            lineEdit()->setSelection(int(item.size()), int(digitado.size() - item.size()));
            return;
        }
    }
}

} // namespace orvalis
