#pragma once

#include "controls/fileira_quebravel.h"
#include "controls/tema.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>

/// The plain controls and the layouts of every window, so that all look alike. What these functions make is owned by
/// the layout that it is put in. `nome` is the objectName.
namespace orvalis {

/// Alt with the letter after a "&" presses it, at once and once.
QPushButton* botao(const QString& nome, const QString& texto, const QString& nomeDoIcone = {});
QCheckBox* marcador(const QString& nome, const QString& texto, bool marcado = false);
QRadioButton* opcao(const QString& nome, const QString& texto, bool marcada = false);

/// Labels show plain text, whatever a name may contain.
QLabel* rotulo(const QString& texto, const QString& nome = {});
QLabel* rotuloEmNegrito(const QString& texto, const QString& nome = {});
/// Wraps.
QLabel* paragrafo(const QString& texto, const QString& nome = {});
/// The text with a break allowed after every few letters of a word too long for a label, such as a path: a label
/// breaks lines only between words, and would let such a word run past its edge.
QString quebravel(const QString& texto);
/// A centred heading.
QLabel* titulo(const QString& texto, const QString& nome = {});
/// The framed, light-yellow line of totals under a list. Wraps.
QLabel* linhaDeTotais(const QString& texto, const QString& nome);
QLabel* figura(const QString& nomeDoIcone, int lado);
QFrame* divisoria();
/// Several lines, read-only.
QPlainTextEdit* quadroDeTexto(const QString& nome);
/// The "Imprimir …", "Salvar em TXT", "Salvar em HTML" and "Sair" of many windows, with their pictures.
QPushButton* botaoImprimir(const QString& texto, const QString& nome = "cmdimprimir");
QPushButton* botaoTxt(const QString& nome = "cmdtxt");
QPushButton* botaoHtml(const QString& nome = "cmdhtml");
/// Closes its window.
QPushButton* botaoSair(const QString& texto = "Sair", const QString& nome = "cmdsair");

/// A widget, a layout or, as kMola, empty room that stretches.
struct Item {
    Item() = default;
    Item(QWidget* widget) : widget(widget), peso(0) {}
    Item(QLayout* leiaute) : leiaute(leiaute), peso(0) {}

    QWidget* widget = nullptr;
    QLayout* leiaute = nullptr;
    int peso = 1;
};
inline const Item kMola;
/// The item takes this share of the spare room.
Item estica(Item item, int peso = 1);

/// Side by side, and one under the other; without margins.
QHBoxLayout* fileira(const std::vector<Item>& itens);
QVBoxLayout* pilha(const std::vector<Item>& itens);
/// Side by side while they fit; an item that would be squeezed below its smallest size begins a new line.
FileiraQuebravel* fileiraQuebravel(const std::vector<Item>& itens);
/// Contents that may be taller than the screen scroll up and down, so that what lies under them, such as the buttons
/// that confirm, stays in sight. Where there is room it is as tall as the contents.
QScrollArea* rolagem(QWidget* conteudo, const QString& nome = {});
QScrollArea* rolagem(QLayout* conteudo, const QString& nome = {});
/// The least size of the window's layout with each of its scroll areas showing all of its contents.
QSize tamanhoSemRolar(QWidget& janela);
/// The margins of a window or a tab: `setLayout(comMargens(pilha({...})))`.
QLayout* comMargens(QLayout* leiaute);
/// A field under its label.
QVBoxLayout* rotulado(const QString& texto, Item campo);
QGroupBox* grupo(const QString& texto, QLayout* conteudo);
/// A layout as one widget, to be hidden, disabled or put on a tab. Option buttons in it exclude each other.
QWidget* painel(QLayout* conteudo, const QString& nome = {});
/// The height that the widget's layout needs at that width, at the least. Qt's layouts take a widget's height for a
/// width as the least that it may have, so a widget that holds a list answers this one: the list stretches into
/// whatever more there is.
int menorAlturaPara(const QWidget& widget, int largura);

/// The widgets are enabled only while the box is ticked.
void habilitarCom(QAbstractButton* caixa, const QList<QWidget*>& widgets);

template <class W>
W* nomeado(W* widget, const QString& nome) {
    widget->setObjectName(nome);
    return widget;
}

} // namespace orvalis
