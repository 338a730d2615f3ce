/*
 * Sets up the look and the language that every window of the program shares. prepararAplicacao
 * hands the style, palette, font, locale, key filter and translator to the one QApplication, so it
 * runs before the first window is built. The style answers Qt's requests for stock icons through
 * icone, and leaves to Fusion whatever it does not replace.
 */
#include "controls/tema.h"

#include "platform/chaves.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QProxyStyle>
#include <QTranslator>
#include <map>

namespace orvalis {
namespace {

/// Fusion, with drop-down lists that scroll instead of covering the screen, and stock dialogs in the program's own
/// icons.
class Estilo : public QProxyStyle {
public:
    Estilo() : QProxyStyle("Fusion") {}

    int styleHint(StyleHint dica, const QStyleOption* opcao, const QWidget* widget,
                  QStyleHintReturn* retorno) const override {
        if (dica == SH_ComboBox_Popup || dica == SH_DialogButtonBox_ButtonsHaveIcons)
            return 0;
        return QProxyStyle::styleHint(dica, opcao, widget, retorno);
    }

    QIcon standardIcon(StandardPixmap qual, const QStyleOption* opcao, const QWidget* widget) const override {
        static const std::map<StandardPixmap, const char*> kProprios{
            {SP_MessageBoxInformation, "dialog-information"}, {SP_MessageBoxWarning, "dialog-warning"},
            {SP_MessageBoxCritical, "dialog-error"},          {SP_MessageBoxQuestion, "dialog-question"},
            {SP_ArrowLeft, "orvalis-mes-anterior"},           {SP_ArrowRight, "orvalis-mes-seguinte"}};
        // An arrow asked for by another widget, or by none, is sent to end() and so keeps Fusion's
        // icon: a white one would be lost on a light button.
        const bool seta = qual == SP_ArrowLeft || qual == SP_ArrowRight;
        // The arrows are white, for the calendar's blue bar.
        const auto proprio =
            seta && !(widget && widget->inherits("QCalendarWidget")) ? kProprios.end() : kProprios.find(qual);
        return proprio == kProprios.end() ? QProxyStyle::standardIcon(qual, opcao, widget)
                                          : icone(QString::fromUtf8(proprio->second));
    }
};

/// Qt types the letter of an Alt combination that no button answers to. AltGr is another modifier and still types.
class AltNaoDigita : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* alvo, QEvent* evento) override {
        // Installed on the application, the filter sees the events of all its objects, so the
        // cheap tests come first. The widget test also makes the cast to QWidget below valid.
        if (evento->type() != QEvent::KeyPress || !alvo->isWidgetType())
            return false;
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        // True swallows the key. Ctrl must be absent because Windows reports AltGr as Ctrl+Alt;
        // Shift is not looked at, so Alt+Shift+A is swallowed too. Alt+Left carries no text and
        // passes, as does any key for a widget that takes no typing.
        return (tecla->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) == Qt::AltModifier &&
               !tecla->text().isEmpty() && tecla->text().front().isPrint() &&
               static_cast<QWidget*>(alvo)->testAttribute(Qt::WA_InputMethodEnabled);
    }
};

QPalette paletaClara() {
    QPalette paleta(kCinzaDaFaixa, Qt::white);
    paleta.setColor(QPalette::AlternateBase, QColor(0xF6, 0xF8, 0xFB));
    paleta.setColor(QPalette::Highlight, QColor(0x2F, 0x78, 0xAC));
    paleta.setColor(QPalette::HighlightedText, Qt::white);
    paleta.setColor(QPalette::Mid, kCinzaDaBorda);
    paleta.setColor(QPalette::PlaceholderText, QColor(0x8A, 0x92, 0x9C));
    // setColor without a group writes to all groups, so the Disabled colours must come after any
    // such call for the same role.
    paleta.setColor(QPalette::Disabled, QPalette::Base, kCinzaDaFaixa);
    for (const auto papel : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        paleta.setColor(QPalette::Disabled, papel, QColor(0x8A, 0x92, 0x9C));
    return paleta;
}

} // namespace

QIcon icone(const QString& nome) {
    const QString arquivo = ":/icons/" + nome + ".svg";
    // Checked in debug builds only; elsewhere a wrong name gives an icon that draws nothing.
    Q_ASSERT_X(QFile::exists(arquivo), "icone", qPrintable(nome));
    return QIcon(arquivo);
}

void prepararAplicacao() {
    QApplication::setApplicationName(kProduto);
    QApplication::setStyle(new Estilo);
    QApplication::setPalette(paletaClara());
    // Column widths are fixed figures, chosen for Arial's letter widths.
    QApplication::setFont(QFont("Arial", 10));
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    qApp->installEventFilter(new AltNaoDigita(qApp));
    // installTranslator does not take ownership, so the parent keeps the translator alive. If
    // loading fails, Qt's own texts stay in English.
    auto* tradutor = new QTranslator(qApp);
    if (tradutor->load("qtbase_pt_BR", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(tradutor);
}

} // namespace orvalis
