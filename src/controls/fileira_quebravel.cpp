/*
 * Lays items out in lines that wrap and tells Qt the sizes this takes. One routine, arrumar, does
 * both the measuring and the placing: heightForWidth runs it without moving anything and
 * setGeometry runs it for real, so the height promised and the height used come from the same
 * arithmetic. It gathers items at their smallest widths until the next would not fit, then closes
 * the line by sharing out the spare room. An item belongs to the layout from when it is added
 * until takeAt hands it over.
 */
#include "controls/fileira_quebravel.h"

#include <QWidget>

namespace orvalis {
namespace {

// An item of the line being filled, with widths in pixels; largura is what it has been given so
// far and starts at menor.
struct Medida {
    QLayoutItem* item;
    int menor;
    int preferida;
    int maior;
    int peso;
    int largura;
};

/// Shares `sobra` among the items in proportion to `parte`, each up to `teto`; returns what none could take.
int repartir(std::vector<Medida*> itens, int sobra, const std::function<int(const Medida&)>& parte,
             const std::function<int(const Medida&)>& teto) {
    // Each pass drops the items that reached their ceiling and shares the rest among the others.
    // With 100 to share between equal parts, where the first can take just 20, the first pass
    // gives 20 and 50 and the second gives the remaining 30 to the other.
    while (sobra > 0 && !itens.empty()) {
        qint64 partes = 0;
        for (const Medida* medida : itens)
            partes += parte(*medida);
        // Also keeps the division below from dividing by zero.
        if (partes <= 0)
            break;
        int dada = 0;
        std::vector<Medida*> abertos;
        for (Medida* medida : itens) {
            const int quota = static_cast<int>(sobra * parte(*medida) / partes);
            const int cabe = std::min(quota, teto(*medida) - medida->largura);
            medida->largura += cabe;
            dada += cabe;
            if (medida->largura < teto(*medida))
                abertos.push_back(medida);
        }
        // What rounding left goes one pixel at a time.
        if (dada == 0) {
            // Two pixels among three equal items make every quota 2 * 1 / 3 = 0, so without this
            // step the loop would never end.
            for (Medida* medida : abertos) {
                if (dada < sobra && medida->largura < teto(*medida)) {
                    ++medida->largura;
                    ++dada;
                }
            }
            if (dada == 0)
                break;
        }
        sobra -= dada;
        itens = std::move(abertos);
    }
    return sobra;
}

} // namespace

FileiraQuebravel::FileiraQuebravel(int espaco) : entrelinha_(espaco) {
    setContentsMargins({});
    setSpacing(espaco);
}

FileiraQuebravel::~FileiraQuebravel() {
    // takeAt drops the item from the list before it is deleted. The widgets outlive this, since a
    // QWidgetItem does not own its widget.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void FileiraQuebravel::adicionar(QLayoutItem* item, int peso) {
    pecas_.push_back({item, peso, false});
    invalidate();
}

void FileiraQuebravel::addWidget(QWidget* widget, int peso) {
    // Gives the widget its parent, which QLayout leaves to each layout's own add functions.
    addChildWidget(widget);
    adicionar(new QWidgetItem(widget), peso);
}

void FileiraQuebravel::addLayout(QLayout* leiaute, int peso) {
    addChildLayout(leiaute);
    adicionar(static_cast<QLayoutItem*>(leiaute), peso);
}

void FileiraQuebravel::addStretch(int peso) {
    // The spacer is there for itemAt and takeAt to return; the layout arithmetic goes by the mola
    // flag and skips it.
    pecas_.push_back({new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), peso, true});
    invalidate();
}

QLayoutItem* FileiraQuebravel::itemAt(int indice) const {
    return indice >= 0 && indice < count() ? pecas_[indice].item : nullptr;
}

QLayoutItem* FileiraQuebravel::takeAt(int indice) {
    if (indice < 0 || indice >= count())
        return nullptr;
    QLayoutItem* item = pecas_[indice].item;
    pecas_.erase(pecas_.begin() + indice);
    invalidate();
    return item;
}

Qt::Orientations FileiraQuebravel::expandingDirections() const {
    return Qt::Horizontal;
}

int FileiraQuebravel::heightForWidth(int largura) const {
    return arrumar(QRect(0, 0, largura, 0), false);
}

QSize FileiraQuebravel::minimumSize() const {
    // The height of one line: the lines that a narrow width adds come through heightForWidth.
    QSize menor;
    // The width is that of the widest single item, since a line may shrink to one item.
    for (const Peca& peca : pecas_) {
        if (!peca.mola && !peca.item->isEmpty())
            menor = menor.expandedTo(peca.item->minimumSize());
    }
    const QMargins margens = contentsMargins();
    return menor + QSize(margens.left() + margens.right(), margens.top() + margens.bottom());
}

QSize FileiraQuebravel::sizeHint() const {
    int largura = 0;
    int altura = 0;
    int itens = 0;
    // Adds the items up as if all stood on one line; a hidden one adds neither width nor gap.
    for (const Peca& peca : pecas_) {
        if (peca.mola || peca.item->isEmpty())
            continue;
        const QSize preferido = peca.item->sizeHint().expandedTo(peca.item->minimumSize());
        largura += preferido.width();
        altura = std::max(altura, preferido.height());
        ++itens;
    }
    const QMargins margens = contentsMargins();
    return {largura + std::max(itens - 1, 0) * spacing() + margens.left() + margens.right(),
            altura + margens.top() + margens.bottom()};
}

void FileiraQuebravel::setGeometry(const QRect& area) {
    QLayout::setGeometry(area);
    arrumar(area, true);
}

int FileiraQuebravel::arrumar(const QRect& area, bool aplicar) const {
    const QRect util = area.marginsRemoved(contentsMargins());
    const int espaco = spacing();
    int y = util.top();
    bool primeiraLinha = true;

    std::vector<Medida> linha;
    // Each spring is noted as the number of items before it on the line, and its weight.
    std::vector<std::pair<qsizetype, int>> molas;
    int ocupada = 0;

    const auto fecharLinha = [&] {
        if (linha.empty())
            return;
        const int livre = util.width() - espaco * static_cast<int>(linha.size() - 1);
        int sobra = livre;
        for (const Medida& medida : linha)
            sobra -= medida.largura;
        std::vector<Medida*> todos;
        std::vector<Medida*> pesados;
        for (Medida& medida : linha) {
            todos.push_back(&medida);
            if (medida.peso > 0)
                pesados.push_back(&medida);
        }
        // This happens only with one item, as a second joins a line only if their smallest widths
        // fit.
        if (sobra < 0) {
            // A lone item wider than the line takes the line.
            linha.front().largura = std::max(livre, 0);
            sobra = 0;
        }
        // Parts follow what each item lacks: with 20 spare, one lacking 30 gets 15 and one lacking
        // 10 gets 5.
        sobra = repartir(
            todos, sobra, [](const Medida& m) { return m.preferida - m.menor; }, &Medida::preferida);
        sobra = repartir(
            pesados, sobra, [](const Medida& m) { return m.peso; }, &Medida::maior);
        // Only the springs between two items of the line give room.
        std::erase_if(molas, [&](const auto& mola) { return mola.first <= 0 || mola.first >= std::ssize(linha); });
        int pesoDasMolas = 0;
        for (const auto& [onde, peso] : molas)
            pesoDasMolas += peso;

        int altura = 0;
        for (const Medida& medida : linha) {
            const QLayoutItem& item = *medida.item;
            // Asked after the sharing, because the height of an item that wraps depends on its
            // final width.
            const int propria =
                item.hasHeightForWidth() ? item.heightForWidth(medida.largura) : item.sizeHint().height();
            // The upper bound is raised to the minimum because std::clamp needs its bounds in
            // order.
            altura = std::max(altura, std::clamp(propria, item.minimumSize().height(),
                                                 std::max(item.minimumSize().height(), item.maximumSize().height())));
        }
        if (!primeiraLinha)
            y += entrelinha_;
        if (aplicar) {
            int x = util.left();
            std::size_t mola = 0;
            for (qsizetype i = 0; i < static_cast<qsizetype>(linha.size()); ++i) {
                // Moves x by the springs that stand before item i: 40 spare pixels and weights 1
                // and 3 give 10 and 30.
                for (; mola < molas.size() && molas[mola].first <= i; ++mola) {
                    x += pesoDasMolas > 0 ? sobra * molas[mola].second / pesoDasMolas : 0;
                }
                linha[i].item->setGeometry(QRect(x, y, linha[i].largura, altura));
                x += linha[i].largura + espaco;
            }
        }
        y += altura;
        primeiraLinha = false;
        linha.clear();
        molas.clear();
        ocupada = 0;
    };

    for (const Peca& peca : pecas_) {
        if (peca.mola) {
            molas.emplace_back(static_cast<qsizetype>(linha.size()), peca.peso);
            continue;
        }
        QLayoutItem* item = peca.item;
        if (item->isEmpty())
            continue;
        const int menor = item->minimumSize().width();
        const int maior = std::max(menor, item->maximumSize().width());
        const int preferida = std::clamp(item->sizeHint().width(), menor, maior);
        // With a width of 200, a gap of 8 and three items of at least 90, the second brings the
        // line to 188 and the third would bring it to 286, so it starts a new line.
        const int comEspaco = linha.empty() ? menor : ocupada + espaco + menor;
        // A spring where a line breaks goes with that line, and gives nothing: the next line starts at the left.
        if (!linha.empty() && comEspaco > util.width())
            fecharLinha();
        // Worked out afresh because closing the line empties it, which makes this item the first
        // of the next.
        ocupada = linha.empty() ? menor : ocupada + espaco + menor;
        linha.push_back({item, menor, preferida, maior, peca.peso, menor});
    }
    // The last line has no following item to close it.
    fecharLinha();
    // The margins were taken off the area at the start, so they are added back; with no items they
    // are the whole height.
    return y - util.top() + contentsMargins().top() + contentsMargins().bottom();
}

} // namespace orvalis
