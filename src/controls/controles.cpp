/*
 * Makes the controls and layouts that windows are put together from: they are created without a
 * parent, set up and handed back for the caller to place. Richer controls build on plainer ones,
 * as a heading does on a bold label, and the rows and stacks all pass their items through
 * preencher. Scrolling contents lie on a Folha inside a Rolagem. To measure a window unscrolled,
 * tamanhoSemRolar briefly switches a flag that all Rolagem objects share.
 */
#include "controls/controles.h"

#include <QScrollBar>
#include <QShortcutEvent>

namespace orvalis {
namespace {

/// Qt's own shortcut clicks after a delay, during which more keys could arrive, and repeats while the key is held.
class Botao : public QPushButton {
public:
    using QPushButton::QPushButton;

    // The 12 extra pixels are wished for, not required: a hint of 60 by 24 from Qt becomes 72 by
    // 28 here but 60 by 28 as the minimum, so a tight row gives up the padding before the text.
    QSize sizeHint() const override { return QPushButton::sizeHint().expandedTo({0, 28}) + QSize(12, 0); }
    QSize minimumSizeHint() const override { return QPushButton::sizeHint().expandedTo({0, 28}); }

protected:
    bool event(QEvent* evento) override {
        if (evento->type() != QEvent::Shortcut)
            return QPushButton::event(evento);
        // Qt registers a new shortcut id whenever the button's text changes, so repeat is turned
        // off for the id that has just arrived, not once at construction.
        setShortcutAutoRepeat(static_cast<QShortcutEvent*>(evento)->shortcutId(), false);
        click();
        return true;
    }

    /// Outside a dialog Qt lets only the space bar press the focused button.
    void keyPressEvent(QKeyEvent* tecla) override {
        if ((tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) && !tecla->isAutoRepeat())
            click();
        else
            QPushButton::keyPressEvent(tecla);
    }
};

class Folha : public QWidget {
public:
    // QWidget would answer with the layout's preferred height; with the least one, the sheet is
    // not made taller than it must be, which would bring the scroll bar sooner.
    int heightForWidth(int largura) const override { return menorAlturaPara(*this, largura); }
};

/// Asks for the whole height of its contents, and needs only a few lines of it.
class Rolagem : public QScrollArea {
public:
    explicit Rolagem(QWidget* folha) {
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setWidget(folha);
        // The sheet shows the window's own background.
        viewport()->setAutoFillBackground(false);
        // setWidget() switches this fill on, so it can only be switched off after that call.
        folha->setAutoFillBackground(false);
    }

    // The bar's width is added even while no bar shows: with sideways scrolling off, a bar that
    // appeared later would otherwise cover room that the contents need.
    QSize sizeHint() const override { return widget()->sizeHint() + QSize(verticalScrollBar()->sizeHint().width(), 0); }
    QSize minimumSizeHint() const override {
        const QSize folha = widget()->minimumSizeHint();
        return {folha.width() + verticalScrollBar()->sizeHint().width(),
                inteira ? folha.height() : std::min(folha.height(), 12 * fontMetrics().height())};
    }

    /// While it is set, every scroll area needs all of its contents.
    static inline bool inteira = false;
};

// Serves any layout whose addWidget, addLayout and addStretch take a weight. An item with neither
// widget nor layout becomes a stretch.
template <class Caixa>
Caixa* preencher(Caixa* caixa, const std::vector<Item>& itens) {
    caixa->setContentsMargins({});
    caixa->setSpacing(8);
    for (const Item& item : itens) {
        if (item.widget)
            caixa->addWidget(item.widget, item.peso);
        else if (item.leiaute)
            caixa->addLayout(item.leiaute, item.peso);
        else
            caixa->addStretch(item.peso);
    }
    return caixa;
}

void colorir(QWidget* widget, QPalette::ColorRole papel, const QColor& cor) {
    QPalette paleta = widget->palette();
    paleta.setColor(papel, cor);
    widget->setPalette(paleta);
}

} // namespace

QPushButton* botao(const QString& nome, const QString& texto, const QString& nomeDoIcone) {
    QPushButton* botao = nomeado(new Botao(texto), nome);
    if (!nomeDoIcone.isEmpty())
        botao->setIcon(icone(nomeDoIcone));
    return botao;
}

QCheckBox* marcador(const QString& nome, const QString& texto, bool marcado) {
    QCheckBox* caixa = nomeado(new QCheckBox(texto), nome);
    caixa->setChecked(marcado);
    return caixa;
}

QRadioButton* opcao(const QString& nome, const QString& texto, bool marcada) {
    QRadioButton* opcao = nomeado(new QRadioButton(texto), nome);
    opcao->setChecked(marcada);
    return opcao;
}

QLabel* rotulo(const QString& texto, const QString& nome) {
    QLabel* rotulo = nomeado(new QLabel, nome);
    rotulo->setTextFormat(Qt::PlainText);
    rotulo->setText(texto);
    return rotulo;
}

QLabel* rotuloEmNegrito(const QString& texto, const QString& nome) {
    QLabel* forte = rotulo(texto, nome);
    QFont fonte = forte->font();
    fonte.setBold(true);
    forte->setFont(fonte);
    return forte;
}

QLabel* paragrafo(const QString& texto, const QString& nome) {
    QLabel* paragrafo = rotulo(texto, nome);
    paragrafo->setWordWrap(true);
    return paragrafo;
}

QString quebravel(const QString& texto) {
    // A word longer than this may break after every `kPedaco` of its letters.
    constexpr qsizetype kMaiorPalavra = 30;
    constexpr qsizetype kPedaco = 5;
    QString partida;
    qsizetype palavra = 0;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        if (texto[i].isSpace()) {
            palavra = 0;
        } else if (palavra++ == 0) {
            const qsizetype fim = texto.indexOf(' ', i);
            // Measured once, at the word's first letter. A long word counts its letters from 1, so
            // a zero-width space goes in before the 6th, 11th, 16th and so on; 31 letters get six,
            // 30 get none. A short word starts at minus the text's length, which its remaining
            // letters cannot bring up to 0, so it is neither broken nor measured again.
            palavra = (fim < 0 ? texto.size() : fim) - i > kMaiorPalavra ? 1 : -texto.size();
        } else if (palavra > 0 && (palavra - 1) % kPedaco == 0) {
            partida += QChar(0x200B);
        }
        partida += texto[i];
    }
    return partida;
}

QLabel* titulo(const QString& texto, const QString& nome) {
    QLabel* titulo = rotuloEmNegrito(texto, nome);
    QFont fonte = titulo->font();
    fonte.setPointSizeF(13.2);
    titulo->setFont(fonte);
    titulo->setAlignment(Qt::AlignCenter);
    colorir(titulo, QPalette::WindowText, kAzul);
    return titulo;
}

QLabel* linhaDeTotais(const QString& texto, const QString& nome) {
    QLabel* linha = rotuloEmNegrito(texto, nome);
    linha->setWordWrap(true);
    linha->setAlignment(Qt::AlignCenter);
    linha->setFrameShape(QFrame::StyledPanel);
    linha->setMargin(5);
    // A label does not fill its background by default, and the yellow would not show.
    linha->setAutoFillBackground(true);
    colorir(linha, QPalette::Window, kAmarelo);
    return linha;
}

QLabel* figura(const QString& nomeDoIcone, int lado) {
    auto* figura = new QLabel;
    figura->setPixmap(icone(nomeDoIcone).pixmap(lado));
    return figura;
}

QFrame* divisoria() {
    auto* linha = new QFrame;
    linha->setFrameShape(QFrame::HLine);
    colorir(linha, QPalette::WindowText, kCinzaDaBorda);
    return linha;
}

QPlainTextEdit* quadroDeTexto(const QString& nome) {
    QPlainTextEdit* quadro = nomeado(new QPlainTextEdit, nome);
    quadro->setReadOnly(true);
    return quadro;
}

QPushButton* botaoImprimir(const QString& texto, const QString& nome) {
    return botao(nome, texto, "document-print");
}

QPushButton* botaoTxt(const QString& nome) {
    return botao(nome, "Salvar em TXT", "document-save");
}

QPushButton* botaoHtml(const QString& nome) {
    return botao(nome, "Salvar em HTML", "globe");
}

QPushButton* botaoSair(const QString& texto, const QString& nome) {
    QPushButton* sair = botao(nome, texto, "dialog-close");
    // The window is looked up at the click: while the button is being made it has no parent and
    // would be its own window.
    QObject::connect(sair, &QPushButton::clicked, sair, [sair] { sair->window()->close(); });
    return sair;
}

Item estica(Item item, int peso) {
    item.peso = peso;
    return item;
}

QHBoxLayout* fileira(const std::vector<Item>& itens) {
    return preencher(new QHBoxLayout, itens);
}

QVBoxLayout* pilha(const std::vector<Item>& itens) {
    return preencher(new QVBoxLayout, itens);
}

FileiraQuebravel* fileiraQuebravel(const std::vector<Item>& itens) {
    return preencher(new FileiraQuebravel, itens);
}

QScrollArea* rolagem(QWidget* conteudo, const QString& nome) {
    return nomeado(new Rolagem(conteudo), nome);
}

QScrollArea* rolagem(QLayout* conteudo, const QString& nome) {
    return rolagem(painel(conteudo), nome);
}

QSize tamanhoSemRolar(QWidget& janela) {
    QList<QWidget*> rolagens;
    for (QScrollArea* area : janela.findChildren<QScrollArea*>()) {
        // Rolagem has no Q_OBJECT, so findChildren cannot pick it out by itself.
        if (dynamic_cast<Rolagem*>(area))
            rolagens << area;
    }
    if (rolagens.isEmpty() || !janela.layout())
        return janela.minimumSizeHint();
    // Qt keeps the sizes of the widgets between each scroll area and the window.
    const auto esquecer = [&] {
        for (QWidget* rolagem : std::as_const(rolagens)) {
            for (QWidget* widget = rolagem; widget && widget != &janela; widget = widget->parentWidget())
                widget->updateGeometry();
        }
        janela.layout()->invalidate();
    };
    // The order matters. The sizes are forgotten after the flag is set, or the old ones would be
    // measured, and again after it is cleared, or the layouts would keep the full height as their
    // minimum. An early return in between would leave every Rolagem asking for its whole contents.
    Rolagem::inteira = true;
    esquecer();
    const QSize inteiro = janela.layout()->totalMinimumSize();
    Rolagem::inteira = false;
    esquecer();
    return inteiro;
}

QLayout* comMargens(QLayout* leiaute) {
    leiaute->setContentsMargins(12, 12, 12, 12);
    return leiaute;
}

QVBoxLayout* rotulado(const QString& texto, Item campo) {
    QLabel* legenda = rotulo(texto);
    // The label keeps its height, so spare height goes to the field.
    legenda->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    if (campo.widget)
        campo.widget->setAccessibleName(texto);
    QVBoxLayout* par = pilha({legenda, campo});
    par->setSpacing(3);
    return par;
}

QGroupBox* grupo(const QString& texto, QLayout* conteudo) {
    auto* grupo = new QGroupBox(texto);
    conteudo->setContentsMargins(9, 9, 9, 9);
    grupo->setLayout(conteudo);
    return grupo;
}

int menorAlturaPara(const QWidget& widget, int largura) {
    const QLayout* leiaute = widget.layout();
    // The call names QWidget on purpose: Folha's own heightForWidth() calls this function, and a
    // virtual call would recurse without end. What comes back here is -1, Qt's answer for a height
    // that does not depend on the width.
    if (!leiaute || !leiaute->hasHeightForWidth())
        return widget.QWidget::heightForWidth(largura);
    return leiaute->totalMinimumHeightForWidth(largura);
}

QWidget* painel(QLayout* conteudo, const QString& nome) {
    QWidget* painel = nomeado(new Folha, nome);
    painel->setLayout(conteudo);
    return painel;
}

void habilitarCom(QAbstractButton* caixa, const QList<QWidget*>& widgets) {
    for (QWidget* widget : widgets) {
        // toggled() tells only of changes, so the present state is applied by hand. The connection
        // belongs to the widget and ends with it.
        widget->setEnabled(caixa->isChecked());
        QObject::connect(caixa, &QAbstractButton::toggled, widget, &QWidget::setEnabled);
    }
}

} // namespace orvalis
