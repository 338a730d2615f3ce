/*
 * Drives the program's windows in tests: it finds controls by object name, sends them mouse and
 * key events, and reads back what they show. Dialogs and links to the desktop are replaced by
 * recorders, so no test waits for a person. Most actions go through utilizavel or comFoco, which
 * insist on a control that a person could reach, and then let events run so that the next step
 * sees the result. A step that cannot be done throws through exigir, which ends the test at the
 * cause.
 */
#include "support/bancada.h"

#include "controls/campos.h"
#include "frame/visualizador.h"
#include "platform/arquivo.h"
#include "platform/cp1252.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QTest>

namespace orvalis {
namespace {

constexpr const char* kEsquemas[] = {"file", "http", "https", "mailto"};

void exigir(bool condicao, const QString& falta) {
    if (!condicao)
        throw std::logic_error(falta.toStdString());
}

// Takes the answer off the queue, so each preset one serves once. An empty queue gives false or an
// empty text, which the dialogs return as No or Cancel.
template <class T>
T proxima(QList<T>& fila) {
    return fila.isEmpty() ? T() : fila.takeFirst();
}

// The context owns the recorder, so the reference lasts until ctx.dialogos is replaced or the
// context goes.
DialogosPrevistos& prever(Contexto& ctx) {
    ctx.dialogos = std::make_unique<DialogosPrevistos>();
    return static_cast<DialogosPrevistos&>(*ctx.dialogos);
}

// Events run first, since a window just opened or closed may still have its change of focus
// pending. With no focused widget, the active window takes the keys.
QWidget* comFoco() {
    Bancada::processar();
    QWidget* alvo = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    exigir(alvo, "no window is active");
    return alvo;
}

// The picture comes as a function so that nothing is drawn unless a folder is set and can be made.
void guardarFoto(const QString& nome, const std::function<QImage()>& foto) {
    const QString pasta = qEnvironmentVariable("ORVALIS_FOTOS");
    if (!pasta.isEmpty() && QDir().mkpath(pasta))
        foto().save(pasta + '/' + nome + ".png");
}

} // namespace

// Takes the addresses that the program hands to QDesktopServices. Handlers hold for the whole
// process, so they are removed with the object. The destructor must not touch the list: Bancada
// declares it later than this object, so it is destroyed earlier.
class Navegador : public QObject {
    Q_OBJECT

public:
    explicit Navegador(QList<QUrl>& abertos) : abertos_(abertos) {
        for (const char* esquema : kEsquemas)
            QDesktopServices::setUrlHandler(QString::fromUtf8(esquema), this, "abrir");
    }
    ~Navegador() override {
        for (const char* esquema : kEsquemas)
            QDesktopServices::unsetUrlHandler(QString::fromUtf8(esquema));
    }

    // Qt calls this by the name given to setUrlHandler, so it has to stay invokable and keep that
    // name.
    Q_INVOKABLE void abrir(const QUrl& endereco) { abertos_ << endereco; }

private:
    QList<QUrl>& abertos_;
};

// The answer is taken after duranteAMensagem has run, so that function may still queue it. A
// message that asks nothing leaves the answers untouched.
bool DialogosPrevistos::mostrar(QWidget*, const Mensagem& mensagem) {
    mensagens << mensagem;
    if (duranteAMensagem)
        duranteAMensagem(mensagem);
    return mensagem.pergunta && proxima(respostas);
}

// Goes through mostrar to be recorded like the others; if the message is marked as a question,
// this also uses up one of respostas, whose value is ignored here. A caption that is not among the
// buttons gives index -1 and throws.
int DialogosPrevistos::escolher(QWidget* dono, const Mensagem& mensagem, const QStringList& oferecidos) {
    botoes << oferecidos;
    mostrar(dono, mensagem);
    const QString botao = proxima(escolhas);
    const qsizetype escolhido = botao.isEmpty() ? oferecidos.size() - 1 : oferecidos.indexOf(botao);
    exigir(escolhido >= 0, "no such button: " + botao);
    return int(escolhido);
}

QString DialogosPrevistos::arquivoParaSalvar(QWidget*, const PedidoDeArquivo& pedido) {
    pedidosDeArquivo << pedido;
    return proxima(arquivos);
}

QString DialogosPrevistos::arquivoParaAbrir(QWidget* dono, const PedidoDeArquivo& pedido) {
    return arquivoParaSalvar(dono, pedido);
}

bool DialogosPrevistos::escolherImpressora(QWidget*, QPrinter& impressora) {
    if (naImpressora)
        naImpressora(impressora);
    return bool(naImpressora);
}

QString DialogosPrevistos::pedirTexto(QWidget*, const QString&, const QString&, const QString&) {
    return proxima(textos);
}

// Relies on the order of the members: the folder and pausar come before ctx, which uses both, and
// dialogos comes after it. The list of opened addresses exists by the time the body hands it to
// Navegador.
Bancada::Bancada()
    : ctx({caminho("programa"), caminho("configuracao"), caminho("autostart"), caminho("impressao")}, pausaDaBancada()),
      dialogos(prever(ctx)) {
    navegador_ = std::make_unique<Navegador>(abertos);
    ctx.relogio.parar({QDate(2026, 3, 10), QTime(14, 5, 9)});
    instalarArquivos(ctx);
    ctx.ConectarBanco();
}

Bancada::~Bancada() = default;

bool Bancada::aberta(const QString& nome) {
    const Janela* achada = ctx.janelas().achar(nome);
    return achada && achada->isVisible();
}

Janela* Bancada::janela(const QString& nome) {
    exigir(aberta(nome), "window not open: " + nome);
    return ctx.janelas().achar(nome);
}

// Narrows the candidates one name at a time. For frmadicionar/txtvalor, the first step keeps what
// is called frmadicionar and the second searches inside that, at any depth. A hidden object is
// returned if no visible one matches.
QObject* Bancada::acharObjeto(const QString& nome) {
    QObjectList candidatos;
    // Prepending reverses the registry's order, and that order decides between several visible
    // matches.
    for (Janela* janela : ctx.janelas().todas())
        candidatos.prepend(janela);
    for (const QString& passo : nome.split('/')) {
        QObjectList dentro;
        for (QObject* candidato : candidatos) {
            if (candidato->objectName() == passo)
                dentro << candidato;
            // One object may be reached through two candidates and listed twice, which does no
            // harm as a single one is picked at the end.
            dentro << candidato->findChildren<QObject*>(passo);
        }
        candidatos = dentro;
    }
    exigir(!candidatos.isEmpty(), "not found: " + nome);
    const auto visivel = std::ranges::find_if(candidatos, [](QObject* objeto) {
        return objeto->isWidgetType() && static_cast<QWidget*>(objeto)->isVisible();
    });
    return visivel == candidatos.end() ? candidatos.first() : *visivel;
}

QWidget* Bancada::utilizavel(const QString& nome) {
    processar();
    QWidget* controle = achar(nome);
    exigir(controle->isVisible() && controle->isEnabled(), "hidden or disabled: " + nome);
    // Keys go to the active window, so a control in another one would not get them before its
    // window is activated.
    if (!controle->isActiveWindow()) {
        controle->activateWindow();
        processar();
    }
    return controle;
}

void Bancada::clicar(const QString& nome) {
    // The point is 8 pixels in, or the middle of a narrower button: 5 for one 10 pixels wide.
    QWidget* botao = utilizavel(nome);
    // Near the left edge, where a stretched tick box still has its indicator.
    QTest::mouseClick(botao, Qt::LeftButton, {}, {std::min(8, botao->width() / 2), botao->height() / 2});
    processar();
}

// Clicks when the state differs, so a box that is already right may even be disabled.
void Bancada::marcar(const QString& nome, bool marcado) {
    if (achar<QAbstractButton>(nome)->isChecked() != marcado)
        clicar(nome);
}

void Bancada::focar(const QString& nome) {
    utilizavel(nome)->setFocus();
}

QString Bancada::foco() const {
    return comFoco()->objectName();
}

// Empties the field by keys rather than by setting its text, so that the field's own key handling
// runs as it would for a person.
void Bancada::digitar(const QString& nome, const QString& texto) {
    focar(nome);
    teclar(Qt::Key_A, Qt::ControlModifier);
    teclar(Qt::Key_Delete);
    teclar(texto);
}

void Bancada::teclar(const QString& texto) {
    // The focus is looked up for each character, so with 12, a tab and 3, the 3 goes to the field
    // that the tab led to. The key code comes from the capital, as Qt names its letter keys, while
    // the text keeps the case.
    for (const QChar letra : texto) {
        if (letra == '\n' || letra == '\t')
            teclar(letra == '\n' ? Qt::Key_Return : Qt::Key_Tab);
        else
            QTest::sendKeyEvent(QTest::Click, comFoco(), Qt::Key(letra.toUpper().unicode()), QString(letra), {});
    }
    processar();
}

void Bancada::teclar(Qt::Key tecla, Qt::KeyboardModifiers modificadores) {
    const Janelas::Ocupado ocupado(ctx.janelas());
    QTest::keyClick(comFoco(), tecla, modificadores);
    processar();
}

void Bancada::escolher(const QString& nome, const QString& item) {
    if (auto* abas = qobject_cast<QTabWidget*>(utilizavel(nome))) {
        int aba = 0;
        while (aba < abas->count() && abas->tabText(aba) != item)
            ++aba;
        exigir(aba < abas->count(), "no such tab: " + item);
        abas->setCurrentIndex(aba);
    } else {
        auto* caixa = achar<QComboBox>(nome);
        const int indice = caixa->findText(item);
        exigir(indice >= 0, "no such item: " + item);
        caixa->setCurrentIndex(indice);
        // Setting the index from code does not emit these signals; Qt reserves them for a choice
        // made by the user, so handlers connected to them would not run.
        emit caixa->activated(indice);
        emit caixa->textActivated(item);
    }
    processar();
}

void Bancada::acionar(const QString& nome, const QStringList& caminho) {
    QList<QAction*> acoes = achar(nome)->actions();
    QAction* acao = nullptr;
    for (const QString& texto : caminho) {
        const auto achada = std::ranges::find(acoes, texto, &QAction::text);
        exigir(achada != acoes.end() && (*achada)->isEnabled(), "no such item: " + texto);
        acao = *achada;
        // An item without a submenu leaves an empty list, so a path that goes on past it fails as
        // not found.
        acoes = acao->menu() ? acao->menu()->actions() : QList<QAction*>();
    }
    exigir(acao, "empty path");
    acao->trigger();
    processar();
}

QString Bancada::texto(const QString& nome) {
    QWidget* controle = achar(nome);
    if (const auto* caixa = qobject_cast<CaixaDeLista*>(controle))
        return caixa->texto();
    // The first property that the control has wins, even when its value is empty. The window title
    // serves those that have none of them.
    for (const char* propriedade : {"plainText", "text", "Caption"}) {
        if (controle->property(propriedade).isValid())
            return controle->property(propriedade).toString();
    }
    return controle->windowTitle();
}

QStringList Bancada::linha(const QString& lista, int linha) {
    const Grade& grade = achar<Lista>(lista)->grade();
    exigir(linha < grade.numeroDeLinhas(), "no such row in " + lista);
    QStringList celulas;
    for (int coluna = 0; coluna < grade.numeroDeColunas(); ++coluna)
        celulas << grade.celula(linha, coluna);
    return celulas;
}

QStringList Bancada::coluna(const QString& lista, int coluna) {
    const Grade& grade = achar<Lista>(lista)->grade();
    QStringList celulas;
    for (int linha = 0; linha < grade.numeroDeLinhas(); ++linha)
        celulas << grade.celula(linha, coluna);
    return celulas;
}

QString Bancada::salvar(const QString& botao) {
    const QString arquivo = caminho("salvo");
    // The path is queued before the click, because the file dialog asks for it while the click is
    // being handled.
    dialogos.arquivos << arquivo;
    clicar(botao);
    // The question is the proof that a file was saved. It is answered No unless the test has
    // queued an answer.
    exigir(!dialogos.mensagens.isEmpty() && dialogos.mensagens.last().titulo == "Visualizar", "nothing was saved");
    dialogos.mensagens.removeLast();
    return lerArquivoSalvo(arquivo);
}

Documento Bancada::visualizado() {
    return static_cast<Visualizador*>(janela("frmvisualizar"))->documento();
}

void Bancada::processar() {
    // Twice: laying a window out, or activating it, posts its paint.
    QApplication::processEvents();
    QApplication::processEvents();
}

void Bancada::fotografar(const QString& nome, const QString& arquivo) {
    processar();
    guardarFoto(arquivo.isEmpty() ? nome : arquivo, [&] { return janela(nome)->grab().toImage(); });
}

void Bancada::fotografar(QWidget& janela, const QString& arquivo) {
    processar();
    guardarFoto(arquivo, [&] { return janela.grab().toImage(); });
}

void Bancada::fotografar(const Documento& documento, const QString& arquivo, int pagina) {
    guardarFoto(arquivo, [&] {
        // A twip is 1/1440 inch, so a fifteenth gives 96 pixels to the inch: a page of 12240
        // twips, 8.5 inches, is 816 pixels wide. The painter is scaled alike and goes on drawing
        // in twips.
        QImage foto((documento.papel.emTwips() / 15).toSize(), QImage::Format_RGB32);
        foto.fill(Qt::white);
        QPainter pintor(&foto);
        pintor.scale(1 / 15.0, 1 / 15.0);
        documento.pagina(pagina).pintar(pintor);
        return foto;
    });
}

// Groups the texts by height rounded to a whole unit, then sorts each group from left to right:
// heights 99.8 and 100.2 make one line, but 100.4 and 100.6 make two. Texts at the same x keep the
// order in which the page holds them.
QStringList linhasDaPagina(const Documento& documento, int pagina) {
    std::map<int, std::multimap<double, QString>> porAltura;
    for (const Pagina::Texto& texto : documento.pagina(pagina).textos)
        porAltura[qRound(texto.posicao.y())].emplace(texto.posicao.x(), texto.texto);
    QStringList linhas;
    for (const auto& [altura, trechos] : porAltura) {
        QStringList textos;
        for (const auto& [x, texto] : trechos)
            textos << texto;
        linhas << textos.join(" | ");
    }
    return linhas;
}

QString lerArquivoSalvo(const QString& caminho) {
    return deCp1252(lerArquivo(caminho));
}

Dinheiro reais(const QString& texto) {
    return Dinheiro::lerTexto(texto, 4).value();
}

void semTela() {
    // Static because the folder has to outlive this call: Qt reads the screen file when the
    // QApplication is made, and the runtime directory is in use until the end.
    static QTemporaryDir pasta;
    const QString tela = pasta.filePath("tela.json");
    // A small laptop screen, whose pixels stay the same under QT_SCALE_FACTOR: at 150 % the windows have
    // 911x512 to fit in, as they do on such a laptop.
    gravarArquivo(tela, R"({"screens": [{"name": "tela", "x": 0, "y": 0, "width": 1366, "height": 768,
                            "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(tela));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(pasta.path()));
    // The screenless platform remarks on every window call that it has no use for.
    static const QtMessageHandler anterior =
        qInstallMessageHandler([](QtMsgType tipo, const QMessageLogContext& onde, const QString& texto) {
            // Everything else is passed on to the handler that was installed before. That one is
            // static because a message handler is a plain function pointer and the lambda can
            // capture nothing.
            if (!texto.startsWith("This plugin does not support"))
                anterior(tipo, onde, texto);
        });
}

} // namespace orvalis

#include "bancada.moc"
