/*
 * Shows a Grade in a table view and keeps the column widths inside that same Grade, so that
 * whoever saves or prints it gets them too. A nested model serves the grade to Qt, a delegate
 * paints the cells, and the view drives both. Widths travel both ways: those in the grade reach
 * the header through aplicarLarguras, and a section the user drags comes back through
 * definirLargura. The flag aplicando_ breaks this circle while the code itself is resizing.
 */
#include "controls/lista.h"

#include "controls/tema.h"
#include "core/nomes.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace orvalis {
namespace {

// In pixels: the indent before text that is not right-aligned, the gap after text that is, and the
// room added to a fitted column.
constexpr int kRecuo = 6;
constexpr int kRecuoDoValor = 4;
constexpr int kFolgaDaCelula = 14;
/// One long note must not push every other column out of sight.
constexpr int kMaiorColunaAjustada = 480;

/// Measuring text is far dearer than counting letters, so only the longest few of a column are measured.
class MaisLongos {
public:
    // Keeps the texts sorted by length, without duplicates. Once the list has overflowed, menor_
    // is the length of its shortest text, and whatever is no longer than that is turned away
    // before the search. As it starts at zero, empty texts never enter.
    void oferecer(QString texto) {
        if (texto.size() <= menor_ || textos_.contains(texto))
            return;
        const auto maisCurto = [](const QString& a, const QString& b) { return a.size() < b.size(); };
        textos_.insert(std::ranges::upper_bound(textos_, texto, maisCurto), texto);
        // The thirteenth text pushes out the shortest.
        if (textos_.size() > 12) {
            textos_.removeFirst();
            menor_ = textos_.first().size();
        }
    }

    // The text with the most letters need not be the widest, so all those kept are measured, each
    // put on one line as the model shows it.
    int largura(const QFontMetrics& metricas) const {
        int largura = 0;
        for (const QString& texto : textos_)
            largura = std::max(largura, metricas.horizontalAdvance(emUmaLinha(texto)));
        return largura;
    }

private:
    QStringList textos_;
    qsizetype menor_ = 0;
};

// Paints the whole cell without the base class: selection, rule and then text, so a state that
// should be visible has to be drawn here.
class Celula : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* pintor, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override {
        const QRect& celula = opcao.rect;
        const bool escolhida = opcao.state & QStyle::State_Selected;
        if (escolhida)
            pintor->fillRect(celula, opcao.palette.highlight());
        // A fine rule leads the eye along a row, whatever colours the user chose.
        pintor->fillRect(celula.left(), celula.bottom(), celula.width(), 1, QColor(0x1F, 0x3A, 0x55, 20));

        const QString texto = indice.data().toString();
        const int alinhamento = indice.data(Qt::TextAlignmentRole).toInt();
        const bool valor = alinhamento & Qt::AlignRight;
        const QRect area = valor ? celula.adjusted(0, 0, -kRecuoDoValor, 0) : celula.adjusted(kRecuo, 0, -1, 0);
        // Text without a single letter counts as a number even when it is not right-aligned, as a
        // date such as 12/05 does.
        const bool numero = valor || std::ranges::none_of(texto, [](QChar letra) { return letra.isLetter(); });
        const QFont fonte = numero ? fonteQueCabe(opcao.font, texto, area.width()) : opcao.font;
        pintor->setFont(fonte);
        pintor->setPen(opcao.palette.color(escolhida ? QPalette::HighlightedText : QPalette::Text));
        pintor->drawText(area, alinhamento, QFontMetrics(fonte).elidedText(texto, Qt::ElideRight, area.width()));
    }

    QSize sizeHint(const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override {
        return QStyledItemDelegate::sizeHint(opcao, indice) + QSize(kRecuo, 0);
    }

private:
    /// An amount, a date or a tax number wider than its column is narrowed, while that is legible, rather than robbed
    /// of its last digits.
    static QFont fonteQueCabe(QFont fonte, const QString& texto, int lugar) {
        // Each test measures the font as the previous step left it, so text that fits at once is
        // not narrowed. From 95 the stretch falls by 5 to 60 at the least; what is still too wide
        // then is cut by elidedText.
        for (int porCento = 95; porCento >= 60 && QFontMetrics(fonte).horizontalAdvance(texto) >= lugar; porCento -= 5)
            fonte.setStretch(porCento);
        return fonte;
    }
};

} // namespace

class Lista::Modelo : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    Grade grade;
    // Heading pictures by logical column, cleared with a change of headings because the same
    // number may then mean another column.
    QHash<int, QIcon> figuras;

    void trocarTudo(const Grade& nova) {
        beginResetModel();
        grade = nova;
        figuras.clear();
        endResetModel();
    }

    /// A reset would make the header forget the order of the columns.
    void trocarLinhas(Grade nova) {
        // The rows come in under the present columns, so the widths and alignments that nova
        // brought are dropped.
        nova.colunas = grade.colunas;
        // Removal and insertion are announced separately, each only when there are rows, since Qt
        // accepts no range that ends at row -1.
        if (!grade.vazia()) {
            beginRemoveRows({}, 0, grade.numeroDeLinhas() - 1);
            grade = Grade::deTextos(nova.colunas);
            endRemoveRows();
        }
        if (!nova.vazia()) {
            beginInsertRows({}, 0, nova.numeroDeLinhas() - 1);
            grade = std::move(nova);
            endInsertRows();
        }
    }

    // Cells have no children in a table, so a valid parent has no rows or columns.
    int rowCount(const QModelIndex& pai) const override { return pai.isValid() ? 0 : grade.numeroDeLinhas(); }
    int columnCount(const QModelIndex& pai) const override { return pai.isValid() ? 0 : grade.numeroDeColunas(); }

    QVariant data(const QModelIndex& indice, int papel) const override {
        // Only what is displayed is put on one line; the grade keeps the text as it was given.
        if (papel == Qt::DisplayRole)
            return emUmaLinha(grade.celula(indice.row(), indice.column()));
        return papel == Qt::TextAlignmentRole ? alinhamento(indice.column()) : QVariant();
    }

    QVariant headerData(int coluna, Qt::Orientation orientacao, int papel) const override {
        if (orientacao != Qt::Horizontal || coluna < 0 || coluna >= grade.numeroDeColunas())
            return {};
        if (papel == Qt::DisplayRole)
            return grade.colunas[coluna].titulo;
        if (papel == Qt::DecorationRole && !figuras.value(coluna).isNull())
            return figuras.value(coluna);
        return papel == Qt::TextAlignmentRole ? alinhamento(coluna) : QVariant();
    }

private:
    QVariant alinhamento(int coluna) const { return int(grade.colunas[coluna].alinhamento | Qt::AlignVCenter); }
};

Lista::Lista(const QString& nome, const Grade& inicial) : modelo_(new Modelo(this)) {
    setObjectName(nome);
    setModel(modelo_);
    setItemDelegate(new Celula(this));
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setEditTriggers(NoEditTriggers);
    setTabKeyNavigation(false);
    setHorizontalScrollMode(ScrollPerPixel);
    setAlternatingRowColors(true);
    setShowGrid(false);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    QHeaderView* titulos = horizontalHeader();
    titulos->setHighlightSections(false);
    titulos->setSectionsClickable(false);
    titulos->setMinimumSectionSize(8);
    titulos->setTextElideMode(Qt::ElideRight);
    // A click on a heading selects no column.
    titulos->disconnect(SIGNAL(sectionPressed(int)), this);
    ajustarAltura();

    // Widths are stored in twips, 15 to a pixel, so a section dragged to 100 pixels is stored as
    // 1500. A zero, which Qt reports when a section is hidden, is not stored.
    connect(titulos, &QHeaderView::sectionResized, this, [this](int coluna, int, int largura) {
        if (!aplicando_ && largura > 0)
            definirLargura(coluna, largura * 15);
    });
    // A move may change which column is last, and so which one takes the spare room.
    connect(titulos, &QHeaderView::sectionMoved, this, &Lista::aplicarLarguras);
    connect(this, &QTableView::doubleClicked, this, [this](const QModelIndex& i) { emit linhaAtivada(i.row()); });
    mostrar(inicial);
}

void Lista::mostrar(const Grade& nova) {
    // Clearing first spares the view a walk over the selection while the rows go.
    selectionModel()->clear();
    // Only the titles are compared: when they match, new widths in nova have no effect.
    if (std::ranges::equal(nova.colunas, grade().colunas, {}, &Coluna::titulo, &Coluna::titulo)) {
        modelo_->trocarLinhas(nova);
    } else {
        // The header's own resizes during the reset must not be stored as widths chosen by the
        // user.
        const QScopedValueRollback aplicando(aplicando_, true);
        modelo_->trocarTudo(nova);
    }
    aplicarLarguras();
}

void Lista::esvaziar() {
    // The same headings make mostrar replace only the rows, which keeps widths and column order.
    mostrar(Grade::deTextos(grade().colunas));
}

const Grade& Lista::grade() const {
    return modelo_->grade;
}

std::optional<int> Lista::linhaSelecionada() const {
    const QItemSelection selecao = selectionModel()->selection();
    // With single selection of whole rows, the top of the first range is the selected row.
    return selecao.isEmpty() ? std::nullopt : std::optional(selecao.first().top());
}

void Lista::selecionar(int linha) {
    selectRow(linha);
}

void Lista::definirLargura(int coluna, double twips) {
    // The index is the logical one, which stays the same when columns are moved, and must be
    // within the grade.
    modelo_->grade.colunas[coluna].largura = twips;
    aplicarLarguras();
}

void Lista::aplicarLarguras() {
    if (aplicando_)
        return;
    // Hiding and resizing emit sectionResized; without the flag the stretched width of the last
    // column would be stored as its own.
    const QScopedValueRollback aplicando(aplicando_, true);
    int sobra = viewport()->width();
    int ultima = -1;
    // Goes in the order seen on screen and sets a column's width only once another visible one
    // follows, which leaves the last for the spare room. In a viewport of 500 pixels, columns of
    // 100, 150 and 120 leave 130, so the last becomes 250.
    for (int lugar = 0; lugar < grade().numeroDeColunas(); ++lugar) {
        const int coluna = horizontalHeader()->logicalIndex(lugar);
        const int largura = pixels(grade().colunas[coluna].largura);
        setColumnHidden(coluna, largura <= 0);
        if (largura <= 0)
            continue;
        if (ultima >= 0)
            setColumnWidth(ultima, pixels(grade().colunas[ultima].largura));
        // The header shows no section below its minimum size, so a narrower column still uses up
        // that much.
        sobra -= std::max(largura, horizontalHeader()->minimumSectionSize());
        ultima = coluna;
    }
    // When the columns overflow the viewport, sobra is negative and the last keeps its own width.
    if (ultima >= 0)
        setColumnWidth(ultima, pixels(grade().colunas[ultima].largura) + std::max(sobra, 0));
}

void Lista::ajustarColunas() {
    const Grade& mostrada = grade();
    std::vector<MaisLongos> longos(mostrada.colunas.size());
    for (int linha = 0; linha < mostrada.numeroDeLinhas(); ++linha) {
        for (int coluna = 0; coluna < mostrada.numeroDeColunas(); ++coluna)
            longos[coluna].oferecer(mostrada.celula(linha, coluna));
    }
    // Headings are bold on paper.
    QFont negrito = font();
    negrito.setBold(true);
    for (int i = 0; i < mostrada.numeroDeColunas(); ++i) {
        Coluna& coluna = modelo_->grade.colunas[i];
        const int doTitulo = QFontMetrics(negrito).horizontalAdvance(coluna.titulo);
        // The limit holds for the texts alone, so a longer heading still fits. A heading of 60
        // pixels over texts of 200 gives 15 * (200 + 14) = 3210 twips.
        const int dosTextos = std::min(longos[i].largura(fontMetrics()), kMaiorColunaAjustada);
        // A hidden column stays at zero and so stays hidden.
        if (coluna.largura > 0)
            coluna.largura = 15 * (std::max(doTitulo, dosTextos) + kFolgaDaCelula);
    }
    aplicarLarguras();
}

void Lista::definirCores(const QColor& texto, const QColor& fundo1, const QColor& fundo2) {
    QPalette cores = palette();
    cores.setColor(QPalette::Text, texto);
    cores.setColor(QPalette::Base, fundo1);
    cores.setColor(QPalette::AlternateBase, fundo2);
    setPalette(cores);
}

void Lista::definirFigura(int coluna, const QIcon& figura) {
    modelo_->figuras[coluna] = figura;
    // Storing the picture changes nothing on screen; this signal makes the header ask for it.
    emit modelo_->headerDataChanged(Qt::Horizontal, coluna, coluna);
}

QSize Lista::minimumSizeHint() const {
    // The first two columns in sight, such as a date and what it was for, or all of them if they take less.
    int largura = 0;
    int vistas = 0;
    for (int lugar = 0; lugar < grade().numeroDeColunas() && vistas < 2; ++lugar) {
        const int coluna = horizontalHeader()->logicalIndex(lugar);
        if (const int desta = pixels(grade().colunas[coluna].largura); desta > 0) {
            largura += desta;
            ++vistas;
        }
    }
    const int moldura = 2 * frameWidth();
    const int titulos = horizontalHeader()->isHidden() ? 0 : horizontalHeader()->sizeHint().height();
    // Both scroll bars are counted even when out of sight, so that their appearing does not eat
    // into the three rows.
    return {moldura + largura + verticalScrollBar()->sizeHint().width(),
            moldura + titulos + 3 * verticalHeader()->defaultSectionSize() +
                horizontalScrollBar()->sizeHint().height()};
}

void Lista::ajustarAltura() {
    // The default row height does not follow the font, so changeEvent calls this again when the
    // font changes.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 7);
}

void Lista::changeEvent(QEvent* evento) {
    QTableView::changeEvent(evento);
    if (evento->type() == QEvent::FontChange)
        ajustarAltura();
}

void Lista::resizeEvent(QResizeEvent* evento) {
    QTableView::resizeEvent(evento);
    // The spare room comes from the viewport's width, so it is shared again at each resize.
    aplicarLarguras();
}

void Lista::contextMenuEvent(QContextMenuEvent* evento) {
    // Below the last row rowAt gives -1: the selection stays and the menu is still requested. The
    // menu key also leaves the selection alone, whatever row lies at the event's position.
    if (const int linha = rowAt(evento->pos().y()); linha >= 0 && evento->reason() == QContextMenuEvent::Mouse)
        selecionar(linha);
    emit menuPedido(evento->globalPos());
}

} // namespace orvalis
