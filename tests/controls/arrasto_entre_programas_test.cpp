#include "controls/campos.h"
#include "support/teste.h"

#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>
#include <iostream>
#include <unistd.h>

namespace orvalis {
namespace {

/// Set in a copy of this test that another one started, to the part it plays: "origem", a program with a box of
/// notes to drag text out of, or "alvo", one with an amount box and a date box.
constexpr char kPapel[] = "ORVALIS_PAPEL";

QJsonArray ponto(QPoint ponto) {
    return {ponto.x(), ponto.y()};
}

void responder(const char* tipo, const QJsonObject& dados) {
    std::cout << tipo << ' ' << QJsonDocument(dados).toJson(QJsonDocument::Compact).toStdString() << std::endl;
}

/// The part of a copy that another started, on a real screen. It reads its orders, one a line:
/// "pôr NOME TEXTO", which puts the text into the box, selects it all in the notes and answers "posto" with the
/// point of the screen to drag it from or to drop it on, and "ler", which answers "lido" with the texts of the boxes,
/// how many drags have come over them and where the one over them now hovers. It ends when its orders do.
void desempenhar(const QByteArray& papel) {
    Relogio relogio;
    QWidget janela;
    QList<QWidget*> caixas;
    if (papel == "origem")
        caixas << caixaDeNotas("notas");
    else
        caixas << new CaixaDeValor("valor") << new CaixaDeData("data", relogio);
    auto* pilha = new QVBoxLayout(&janela);
    // How many drags have come over the boxes, and where the one over them now hovers.
    int entradas = 0;
    QPoint pairando(-1, -1);
    struct Contador : QObject {
        int& entradas;
        QPoint& pairando;
        Contador(int& contadas, QPoint& ponto) : entradas(contadas), pairando(ponto) {}
        bool eventFilter(QObject* alvo, QEvent* evento) override {
            if (evento->type() == QEvent::DragEnter || evento->type() == QEvent::DragMove) {
                entradas += evento->type() == QEvent::DragEnter;
                pairando = static_cast<QWidget*>(alvo)->mapToGlobal(
                    static_cast<QDragMoveEvent*>(evento)->position().toPoint());
            } else if (evento->type() == QEvent::DragLeave || evento->type() == QEvent::Drop) {
                pairando = {-1, -1};
            }
            return false;
        }
    } contador(entradas, pairando);
    for (QWidget* caixa : caixas) {
        pilha->addWidget(caixa);
        caixa->installEventFilter(&contador);
    }
    janela.setGeometry(papel == "origem" ? QRect(40, 40, 360, 140) : QRect(40, 420, 360, 140));
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));

    const auto cumprir = [&](const QString& ordem) {
        if (ordem == "ler") {
            QJsonObject lido{{"entradas", entradas}, {"pairando", ponto(pairando)}};
            for (QWidget* caixa : caixas) {
                auto* notas = qobject_cast<QPlainTextEdit*>(caixa);
                lido[caixa->objectName()] = notas ? notas->toPlainText() : static_cast<QLineEdit*>(caixa)->text();
            }
            return responder("lido", lido);
        }
        const QString nome = ordem.section(' ', 1, 1);
        const QString texto = ordem.section(' ', 2);
        QWidget* caixa = janela.findChild<QWidget*>(nome);
        QPoint onde;
        if (auto* notas = qobject_cast<QPlainTextEdit*>(caixa)) {
            notas->setPlainText(texto);
            notas->selectAll();
            // Upon the selected text, within its first letter.
            QTextCursor letra(notas->document());
            letra.setPosition(1);
            onde = notas->viewport()->mapToGlobal(notas->cursorRect(letra).center() - QPoint(3, 0));
        } else {
            static_cast<QLineEdit*>(caixa)->setText(texto);
            // Past the end of a short text, where a drop brings it in after it.
            onde = caixa->mapToGlobal(caixa->rect().center());
        }
        responder("posto", {{"ponto", ponto(onde)}});
    };
    QString lendo;
    // While a drag is under way, in its own loop, an answer would tell the boxes as they are before its end.
    std::function<void()> seguir = [&] {
        if (QThread::currentThread()->loopLevel() > 1)
            return QTimer::singleShot(20, seguir);
        for (qsizetype fim; (fim = lendo.indexOf('\n')) >= 0;) {
            const QString ordem = lendo.left(fim);
            lendo.remove(0, fim + 1);
            cumprir(ordem);
        }
    };
    QSocketNotifier ordens(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&ordens, &QSocketNotifier::activated, [&] {
        char bloco[4096];
        const ssize_t lidos = read(STDIN_FILENO, bloco, sizeof bloco);
        if (lidos <= 0)
            return QCoreApplication::quit();
        lendo += QString::fromUtf8(bloco, lidos);
        seguir();
    });
    responder("pronto", {});
    QApplication::exec();
}

/// A copy of this test in one part, under that X server.
class Programa {
public:
    Programa(const char* papel, const QString& tela) {
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert("DISPLAY", tela);
        ambiente.insert(QString::fromLatin1(kPapel), QString::fromLatin1(papel));
        processo_.setProcessEnvironment(ambiente);
        // What it says besides its answers, such as the leak that the sanitizer finds in the system's D-Bus
        // library, is told only when it fails to answer.
        processo_.setProcessChannelMode(QProcess::MergedChannels);
        // A platform named on the command line comes before the screenless one that the tests' main sets.
        processo_.start(QCoreApplication::applicationFilePath(),
                        {"--gtest_filter=" + nomeDoTeste(), "-platform", "xcb"});
        if (!processo_.waitForStarted())
            throw std::runtime_error("the other program did not start");
        esperar("pronto");
    }

    ~Programa() {
        processo_.closeWriteChannel();
        if (!processo_.waitForFinished(5000))
            processo_.kill();
    }

    /// Puts `texto` into the box, and gives the point of the screen that the drag starts from or ends on.
    QPoint por(const QString& caixa, const QString& texto) {
        ordenar("pôr " + caixa + ' ' + texto);
        const QJsonArray ponto = esperar("posto")["ponto"].toArray();
        return {ponto[0].toInt(), ponto[1].toInt()};
    }

    QJsonObject ler() {
        ordenar("ler");
        return esperar("lido");
    }

    static QString nomeDoTeste() {
        const testing::TestInfo* teste = testing::UnitTest::GetInstance()->current_test_info();
        return QString::fromUtf8(teste->test_suite_name()) + '.' + QString::fromUtf8(teste->name());
    }

private:
    void ordenar(const QString& ordem) { processo_.write((ordem + '\n').toUtf8()); }

    QJsonObject esperar(const QByteArray& tipo) {
        const QDeadlineTimer limite(10000);
        while (!limite.hasExpired()) {
            while (processo_.canReadLine()) {
                const QByteArray linha = processo_.readLine().trimmed();
                if (linha.startsWith(tipo + ' '))
                    return QJsonDocument::fromJson(linha.mid(tipo.size() + 1)).object();
                dito_ += linha + '\n';
            }
            if (processo_.state() != QProcess::Running)
                break;
            processo_.waitForReadyRead(100);
        }
        throw std::runtime_error("no answer \"" + tipo.toStdString() + "\" from the other program, which said:\n" +
                                 dito_.toStdString());
    }

    QProcess processo_;
    QByteArray dito_;
};

/// An X server of its own, on a free display.
class ServidorX {
public:
    ServidorX() {
        processo_.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
        processo_.waitForStarted();
        for (const QDeadlineTimer limite(10000);
             !processo_.canReadLine() && processo_.state() == QProcess::Running && !limite.hasExpired();)
            processo_.waitForReadyRead(100);
        tela_ = ':' + QString::fromLatin1(processo_.readLine().trimmed());
        if (tela_ == ":")
            throw std::runtime_error("Xvfb did not start");
    }

    ~ServidorX() {
        processo_.terminate();
        if (!processo_.waitForFinished(5000))
            processo_.kill();
    }

    const QString& tela() const { return tela_; }

    void xdotool(const QStringList& ordens) const {
        QProcess xdotool;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert("DISPLAY", tela_);
        xdotool.setProcessEnvironment(ambiente);
        xdotool.start("xdotool", ordens);
        if (!xdotool.waitForFinished(20000) || xdotool.exitCode() != 0)
            throw std::runtime_error("xdotool failed: " + xdotool.readAllStandardError().toStdString());
    }

private:
    QProcess processo_;
    QString tela_;
};

/// Presses the mouse's left button at `de`, moves it by steps to `ate`, as a hand does, and lets go there once the
/// target has answered the drag there: the source ends it as the last answer that it got has it.
void arrastar(const ServidorX& servidor, QPoint de, QPoint ate, Programa& alvo) {
    const auto numeros = [](QPoint ponto) {
        return QStringList{QString::number(ponto.x()), QString::number(ponto.y())};
    };
    QStringList ordens = QStringList{"mousemove"} + numeros(de) + QStringList{"mousedown", "1"};
    constexpr int kPassos = 12;
    for (int passo = 1; passo <= kPassos; ++passo)
        ordens += QStringList{"sleep", "0.02", "mousemove"} + numeros(de + (ate - de) * passo / kPassos);
    servidor.xdotool(ordens);
    for (const QDeadlineTimer limite(10000); alvo.ler()["pairando"] != ponto(ate) && !limite.hasExpired();) {
        // A source that waits for the answer to a point sends none of the points that the mouse passes meanwhile.
        servidor.xdotool(QStringList{"mousemove"} + numeros(ate - QPoint(0, 1)) + QStringList{"sleep", "0.05"} +
                         QStringList{"mousemove"} + numeros(ate));
    }
    servidor.xdotool({"mouseup", "1"});
}

/// The target's boxes, once a drop that it takes has come in, or as they are when it took none.
QJsonObject lerAte(Programa& alvo, const QString& caixa, const QString& esperado) {
    QJsonObject lido = alvo.ler();
    for (const QDeadlineTimer limite(5000); lido[caixa].toString() != esperado && !limite.hasExpired();) {
        QThread::msleep(20);
        lido = alvo.ler();
    }
    return lido;
}

TEST(ArrastoEntreProgramas, TextThatABoxRefusesStaysInTheProgramItWasDraggedFromAndTextThatItTakesMoves) {
    if (const QByteArray papel = qgetenv(kPapel); !papel.isEmpty())
        return desempenhar(papel);
    if (QStandardPaths::findExecutable("Xvfb").isEmpty() || QStandardPaths::findExecutable("xdotool").isEmpty())
        GTEST_SKIP() << "needs Xvfb and xdotool";

    const ServidorX servidor;
    Programa origem("origem", servidor.tela());
    Programa alvo("alvo", servidor.tela());
    const char* const casos[][4] = {
        // the box, its text, what is dragged onto it out of the other program's notes, the box after it
        {"valor", "", "Pago em dinheiro", ""},     // refused
        {"data", "", "Pago em dinheiro", ""},      // refused
        {"valor", "12", "-5", "12"},               // refused
        {"data", "05/03/2027", "1", "05/03/2027"}, // refused
        {"valor", "", "1.234,56", "1.234,56"},     // taken
        {"valor", "12", ",5", "12,5"},             // taken after what the program put in
        {"data", "", "05.03.2027", "05/03/2027"},  // taken as the rule has it
    };
    int entradas = 0;
    for (const auto& [caixa, antes, arrastado, depois] : casos) {
        const QPoint de = origem.por("notas", QString::fromUtf8(arrastado));
        const QPoint ate = alvo.por(QString::fromUtf8(caixa), QString::fromUtf8(antes));
        arrastar(servidor, de, ate, alvo);

        const bool tomado = std::string_view(antes) != depois;
        // The source tells its drag's end once it has ended.
        EXPECT_EQ(origem.ler()["notas"].toString(), tomado ? "" : QString::fromUtf8(arrastado)) << arrastado;
        const QJsonObject lido = lerAte(alvo, QString::fromUtf8(caixa), QString::fromUtf8(depois));
        EXPECT_EQ(lido[QString::fromUtf8(caixa)].toString(), QString::fromUtf8(depois)) << arrastado;
        // The drag did come over the box.
        EXPECT_GT(lido["entradas"].toInt(), entradas) << arrastado;
        entradas = lido["entradas"].toInt();
    }
}

} // namespace
} // namespace orvalis
