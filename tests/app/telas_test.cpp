#include "app/passeio.h"
#include "store/compromissos.h"
#include "support/livro.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>

namespace orvalis {
namespace {

/// The smallest size that Qt would let a layout give the widget.
QSize menorTamanho(const QWidget& widget) {
    return widget.minimumSize().expandedTo(widget.minimumSizeHint()).boundedTo(widget.maximumSize());
}

/// Where the widget may be seen: the window, or the contents of the scroll area that holds it.
const QWidget* moldura(const QWidget& widget, const QWidget& janela) {
    for (const QWidget* pai = widget.parentWidget(); pai && pai != &janela; pai = pai->parentWidget()) {
        if (const auto* rolagem =
                qobject_cast<const QScrollArea*>(pai->parentWidget() ? pai->parentWidget()->parentWidget() : nullptr);
            rolagem && rolagem->widget() == pai)
            return pai;
    }
    return &janela;
}

/// What the user can read: no control cut, squeezed or out of its window, and every list with room for its heading and
/// three rows.
QStringList defeitos(const QWidget& janela) {
    QStringList achados;
    for (const QWidget* controle : janela.findChildren<QWidget*>()) {
        // The parts of Qt's own controls, such as the text of a choice box or its popup, are judged with the control.
        if (!controle->isVisibleTo(&janela) || controle->window() != &janela ||
            controle->objectName().startsWith("qt_") || qobject_cast<const QComboBox*>(controle->parentWidget()))
            continue;
        const QString nome = QString("%1 %2 \"%3\"")
                                 .arg(QString::fromUtf8(controle->metaObject()->className()), controle->objectName(),
                                      controle->property("text").toString());
        const bool comTexto = (qobject_cast<const QLabel*>(controle) || controle->inherits("QAbstractButton")) &&
                              controle->property("text").toString().size() > 1;
        const bool campo = qobject_cast<const QComboBox*>(controle) || qobject_cast<const QLineEdit*>(controle);
        if (comTexto || campo) {
            const QSize menor = menorTamanho(*controle);
            const int altura = controle->hasHeightForWidth() ? controle->heightForWidth(controle->width()) : 0;
            if (controle->width() < menor.width() || controle->height() < std::max(altura, menor.height()))
                achados << QString("%1 is %2x%3, needs %4x%5")
                               .arg(nome)
                               .arg(controle->width())
                               .arg(controle->height())
                               .arg(menor.width())
                               .arg(std::max(altura, menor.height()));
            // Each of the widgets that hold it, up to the window or the sheet of a scroll area, would cut it off.
            const QWidget* onde = moldura(*controle, janela);
            for (const QWidget* pai = controle->parentWidget(); pai; pai = pai->parentWidget()) {
                if (!pai->rect().contains(QRect(controle->mapTo(pai, QPoint()), controle->size()))) {
                    achados << nome + " is cut off by " + QString::fromUtf8(pai->metaObject()->className()) + " " +
                                   pai->objectName();
                    break;
                }
                if (pai == onde)
                    break;
            }
        }
        if (const auto* vista = qobject_cast<const QAbstractItemView*>(controle);
            vista && !qobject_cast<const QHeaderView*>(controle)) {
            const auto* tabela = qobject_cast<const QTableView*>(controle);
            const int linha = tabela ? tabela->verticalHeader()->defaultSectionSize() : vista->fontMetrics().height();
            if (vista->viewport()->height() < 3 * linha)
                achados << QString("%1 shows %2 px of rows").arg(nome).arg(vista->viewport()->height());
        }
    }
    return achados;
}

/// At its first size and at its smallest, the window lies on its screen and shows all of its contents. `foto` names
/// the pictures that it leaves of both.
void conferir(QWidget& janela, const QString& foto) {
    SCOPED_TRACE((janela.objectName() + " " + janela.windowTitle()).toStdString());
    Bancada::processar();
    const QRect tela = janela.screen()->availableGeometry();
    const QSize menor = janela.minimumSize().expandedTo(janela.layout() ? janela.layout()->minimumSize() : QSize());
    EXPECT_TRUE(tela.contains(janela.geometry()))
        << "at " << janela.geometry().x() << "," << janela.geometry().y() << " " << janela.width() << "x"
        << janela.height() << " on " << tela.width() << "x" << tela.height();
    // Room for the title bar, as when the window is placed.
    EXPECT_TRUE(menor.width() <= tela.width() && menor.height() <= tela.height() - 32)
        << "needs " << menor.width() << "x" << menor.height();
    if (janela.layout() && janela.layout()->hasHeightForWidth()) {
        EXPECT_LE(janela.layout()->totalMinimumHeightForWidth(janela.width()), janela.height())
            << "at its first width " << janela.width();
    }
    EXPECT_EQ(defeitos(janela), QStringList()) << "at its first size " << janela.width() << "x" << janela.height();
    // What scrolls is shown whole where the screen has room for it.
    for (const QScrollArea* rolagem : janela.findChildren<QScrollArea*>()) {
        if (rolagem->widgetResizable() && rolagem->isVisibleTo(&janela) && rolagem->verticalScrollBar()->isVisible()) {
            EXPECT_GE(janela.height(), tela.height() - 40) << "it scrolls, though the screen has room";
        }
    }
    Bancada::fotografar(janela, foto);
    if (janela.minimumSize() == janela.maximumSize())
        return;
    // A maximised window may be given back its frame and made smaller too.
    const bool maximizada = janela.isMaximized();
    const QRect antes = janela.geometry();
    if (maximizada)
        janela.showNormal();
    janela.resize(1, 1);
    Bancada::processar();
    EXPECT_EQ(defeitos(janela), QStringList()) << "at its smallest " << janela.width() << "x" << janela.height();
    Bancada::fotografar(janela, foto + "-menor");
    if (maximizada)
        janela.showMaximized();
    else
        janela.setGeometry(antes);
    Bancada::processar();
}

class Telas : public Passeio {
protected:
    void SetUp() override {
        Passeio::SetUp();
        gerarLivro(banco(), 100, ctx.hoje());
        inserirCompromisso(banco(), {.data = dataGravada(ctx.hoje()), .Titulo = "Contador"});
        comecar();
    }
};

TEST_F(Telas, EveryWindowFitsTheScreenAndShowsAllOfItsContentsAtEverySizeItAllows) {
    dialogos.duranteAMensagem = [this](const Mensagem&) { dialogos.arquivos = QStringList(4, caminho("salvo")); };
    const QString escala = qEnvironmentVariable("QT_SCALE_FACTOR", "1");
    auto* abas = achar<QTabWidget>("xtab");
    for (int aba = 0; aba < abas->count(); ++aba) {
        SCOPED_TRACE(abas->tabText(aba).toStdString());
        abas->setCurrentIndex(aba);
        conferir(*janela("frmprincipal"), QString("tela-%1-principal-%2").arg(escala).arg(aba));
    }
    int vistas = 0;
    percorrer([&](Janela& janela) {
        conferir(janela,
                 QString("tela-%1-%2-%3").arg(escala).arg(++vistas, 3, 10, QChar('0')).arg(janela.objectName()));
    });
    EXPECT_GT(vistas, 100);
}

} // namespace
} // namespace orvalis
