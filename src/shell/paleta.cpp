/*
 * Offers a fixed row of colour buttons, of which one at a time can be picked. `paletaDeCores`
 * marks the button whose index is stored under `posicao`, and a click saves both that index and
 * the colour's number.
 */
#include "shell/paleta.h"

#include "controls/controles.h"

#include <QButtonGroup>
#include <QPainter>

namespace orvalis {
namespace {

struct Cor {
    QRgb rgb;
    const char* nome;

    /// Settings keep red in the lowest byte.
    QString gravada() const { return QString::number(qBlue(rgb) << 16 | qGreen(rgb) << 8 | qRed(rgb)); }
};

// The index in this table is what `posicao` stores, so new colours belong at the end: moving one
// would mark another button for settings already saved.
constexpr Cor kCores[] = {{0xFFFFFF, "Branco"},      {0xFFFFC0, "Amarelo claro"}, {0xFFE0C0, "Laranja claro"},
                          {0xC0C0FF, "Azul claro"},  {0xFFC0C0, "Rosa"},          {0xE0E0E0, "Cinza"},
                          {0xC0FFC0, "Verde claro"}, {0x8080FF, "Azul"},          {0xC0FFFF, "Ciano"},
                          {0x000000, "Preto"},       {0xFF8000, "Laranja"},       {0x000080, "Azul-marinho"}};

class BotaoDeCor : public QAbstractButton {
public:
    // `QColor` ignores the alpha of a `QRgb`, so the table's colours paint opaque though their top
    // byte is 0.
    explicit BotaoDeCor(const Cor& cor) : cor_(cor.rgb) {
        setCheckable(true);
        setFixedSize(34, 30);
        setToolTip(QString::fromUtf8(cor.nome));
        setAccessibleName(QString::fromUtf8(cor.nome));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter pintor(this);
        pintor.setRenderHint(QPainter::Antialiasing);
        // A solid ring marks the picked button, a dotted one a button that has only the focus.
        if (isChecked() || hasFocus()) {
            pintor.setPen(QPen(kAzul, 2, isChecked() ? Qt::SolidLine : Qt::DotLine));
            pintor.drawRoundedRect(rect().adjusted(1, 1, -1, -1), 5, 5);
        }
        pintor.setPen(kCinzaDaBorda.darker(120));
        pintor.setBrush(cor_);
        // Leaves room for the ring: of 34 by 30, the swatch takes 25 by 21.
        pintor.drawRoundedRect(QRectF(rect()).adjusted(4.5, 4.5, -4.5, -4.5), 2, 2);
    }

private:
    QColor cor_;
};

} // namespace

QLayout* paletaDeCores(const QString& nome, Configuracoes& config, const Chave& posicao, const Chave& cor) {
    QHBoxLayout* botoes = fileira({});
    botoes->setSpacing(4);
    auto* exclusivos = new QButtonGroup(botoes);
    const QString escolhida = config.ler(posicao);
    for (int i = 0; i < std::ssize(kCores); ++i) {
        auto* botao = nomeado(new BotaoDeCor(kCores[i]), QString("%1(%2)").arg(nome).arg(i));
        // A stored text that is no index of the table, such as an empty one, marks no button.
        botao->setChecked(escolhida == QString::number(i));
        exclusivos->addButton(botao, i);
        botoes->addWidget(botao);
    }
    botoes->addStretch();
    // `config` is held by reference and must outlive the layout; the keys are copied.
    QObject::connect(exclusivos, &QButtonGroup::idClicked, botoes, [&config, posicao, cor](int i) {
        config.salvar(posicao, QString::number(i));
        // Laranja, index 10, is saved as "10" and "33023": 0 << 16 | 128 << 8 | 255.
        config.salvar(cor, kCores[i].gravada());
    });
    return botoes;
}

} // namespace orvalis
