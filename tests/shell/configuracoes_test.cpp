/*
 * Operates the settings window through its controls and checks that a change reaches the stored
 * configuration, the matching menu item, the lists, the autostart entry or the tip window. Most
 * cases prepare configuration or files first and then call `abrir`, which starts the program on
 * the wanted tab. Some checks need a reactivation or a second start, because a setting can be
 * saved at once and take effect later. The tip cases replace the tips file and reopen the tip
 * window from the menu.
 */
#include "platform/inicio_automatico.h"
#include "programa.h"
#include "reports/reports.h"

#include <QCheckBox>

namespace orvalis {
namespace {

class Opcoes : public Programa {
public:
    // Starts the program itself, so anything the start must find has to be set before this call.
    void abrir(const QString& aba) {
        comecar();
        menu("mnuconfiguracoes");
        escolher("frmconfigsoft/xtab", aba);
        fotografar("frmconfigsoft", aba);
    }
    bool ligado(const QString& nome) { return achar<QAbstractButton>(nome)->isChecked(); }
    QString entradaDeInicio() const { return QString::fromUtf8(lerArquivo(ctx.pastas.autostart + "/Lunaris.desktop")); }
};

TEST_F(Opcoes, TheLookIsSavedAtOnceAndReachesTheLists) {
    abrir("Conf Visual");
    // Button 9 is the default font colour and matches entry 9 of the palette below, "0", which is
    // black.
    EXPECT_TRUE(ligado("optcorfundo1(0)") && ligado("optcorfundo2(0)") && ligado("optcorfonte(9)"));
    EXPECT_EQ(texto("cboffonte") + texto("cboftamanho") + texto("txtnome"), "Arial10Orvalis");

    // Colours are stored as decimal numbers with blue in the highest of three bytes: 8388608 is
    // 0x800000, which the list must show as `QColor(0, 0, 0x80)`.
    const QStringList paleta{"16777215", "12648447", "12640511", "16761024", "12632319", "14737632",
                             "12648384", "16744576", "16777152", "0",        "33023",    "8388608"};
    // The loop ends on button 11, and the colour and button checks at the end of the test rely on
    // that.
    for (int i = 0; i < paleta.size(); ++i) {
        clicar(QString("optcorfonte(%1)").arg(i));
        EXPECT_EQ(ctx.config.ler(chaves::Corfonte), paleta[i]);
    }
    clicar("optcorfundo1(1)");
    clicar("optcorfundo2(5)");
    escolher("cboftamanho", "12");
    // The tab leaves the field, which is enough to save it. The slogan below gets no tab, so
    // closing the window has to save it.
    digitar("txtnome", "Padaria\t");
    EXPECT_EQ(ctx.config.ler(chaves::Nome), "Padaria");
    digitar("txtslogan", "Pão quente");
    janela("frmconfigsoft")->close();
    EXPECT_EQ(ctx.config.ler(chaves::Slogan), "Pão quente");

    reativar();
    EXPECT_EQ(achar("lstpagar")->font().pointSize(), 12);
    EXPECT_EQ(achar("lstpagar")->palette().text().color(), QColor(0, 0, 0x80));
    menu("mnuconfiguracoes");
    EXPECT_TRUE(ligado("optcorfundo1(1)") && ligado("optcorfundo2(5)") && ligado("optcorfonte(11)"));
}

TEST_F(Opcoes, ABoxAndItsMenuItemShareOneSetting) {
    abrir("Conf Personlizada");
    const std::tuple<QString, QString, Chave> gemeos[] = {{"chkalertavenc", "mnualertavenc", chaves::AlertasVencimento},
                                                          {"chkdica", "mnudicadia", chaves::ExibirDica},
                                                          {"chkatualizar", "mnuatualizarsaldo", chaves::AtualizarSaldo},
                                                          {"chkiniciar", "mnuiniciar", chaves::Iniciar}};
    for (const auto& [caixa, item, chave] : gemeos) {
        SCOPED_TRACE(chave.nome);
        // Taken from the configuration, so the case works whatever the default is. The box flips
        // the value and the menu item flips it back.
        const bool antes = ctx.config.ligada(chave);
        EXPECT_EQ(ligado(caixa), antes);
        clicar(caixa);
        EXPECT_EQ(ctx.config.ligada(chave), !antes);
        EXPECT_EQ(marcado(item), !antes);
        menu(item);
        EXPECT_EQ(ctx.config.ligada(chave), antes);
    }
    clicar("optdesc");
    EXPECT_EQ(sentidoordem(ctx.config), Sentido::Decrescente);
}

TEST_F(Opcoes, AChosenBookWaitsForTheNextStart) {
    lancar(kPagar, {.descricao = "Local"});
    abrir("Conf Avançada");
    EXPECT_FALSE(achar("cmdlocal")->isEnabled());
    marcar("chkrede");
    // No file is queued, so the dialog gives none and the setting must still name the local book.
    clicar("cmdlocal");
    EXPECT_EQ(ctx.config.ler(chaves::RedeLocal), ctx.pastas.bancoLocal());

    dialogos.arquivos << outroLivro("rede.orvbd", "Da rede");
    clicar("cmdlocal");
    EXPECT_EQ(ctx.config.ler(chaves::RedeLocal), caminho("rede.orvbd"));
    reativar();
    // The setting already names the other book, yet the open connection still reads the local one.
    EXPECT_EQ(sql("SELECT descricao FROM pagar"), QStringList{"Local"});

    marcar("chkrede", false);
    // Two values joined: "0" for the switch and "SemRede" for the path, so unticking the box also
    // forgets the chosen book.
    EXPECT_EQ(ctx.config.ler(chaves::EmRede) + ctx.config.ler(chaves::RedeLocal), "0SemRede");
    EXPECT_EQ(texto("txtbd"), ctx.pastas.bancoLocal());
}

TEST_F(Opcoes, TheStartEntryQuotesTheProgramAndStaysWhenSwitchedOff) {
    GravarRegistro(ctx.pastas, R"(/opt/a "b" $c 100%/orvalis)");
    // Inside the quoted `Exec` value a quote or a dollar sign takes a backslash, which the file
    // format doubles, and a percent sign is doubled because a single one starts a field code.
    EXPECT_THAT(entradaDeInicio(), Contem(R"(Exec="/opt/a \\"b\\" \\$c 100%%/orvalis")"));

    ctx.config.ligar(chaves::Iniciar, true);
    abrir("Conf Personlizada");
    // The start rewrites the entry with the path of the running program, replacing the one written
    // above.
    EXPECT_THAT(entradaDeInicio(), Contem("Exec=\"" + QCoreApplication::applicationFilePath() + '"'));
    clicar("chkiniciar");
    // The file stays, with an empty command; `Hidden=true` makes the desktop treat the entry as
    // deleted.
    EXPECT_THAT(entradaDeInicio(), Contem("Exec=\nHidden=true\n"));
}

TEST_F(Opcoes, AStartEntryThatCannotBeWrittenChangesNothing) {
    // A plain file where the folder should be makes writing the entry fail.
    gravarArquivo(ctx.pastas.autostart, QByteArray("a file in the folder's place"));
    abrir("Conf Personlizada");
    menu("mnuiniciar");
    esperarErro(naoGravado(ctx.pastas.autostart + "/Lunaris.desktop", kNaoEPasta));
    clicar("chkiniciar");
    esperarErro(naoGravado(ctx.pastas.autostart + "/Lunaris.desktop", kNaoEPasta));
    // After both failures the menu item, the box and the stored value must agree that it is off.
    EXPECT_FALSE(marcado("mnuiniciar") || ligado("chkiniciar") || ctx.config.ligada(chaves::Iniciar));
}

TEST_F(Opcoes, TheTipShowsAtStartUntilItIsSwitchedOff) {
    ctx.config.ligar(chaves::ExibirDica, true);
    comecar();
    EXPECT_TRUE(lerArquivoSalvo(ctx.pastas.arquivo("dicas.txt")).split("\r\n").contains(texto("lblTipText")));
    // In front of the main window, which shows after its load, and with the keyboard.
    EXPECT_EQ(QApplication::activeWindow(), achar("frmdica"));
    fotografar("frmdica");
    marcar("chkdicadia", false);
    clicar("cmdok");
    EXPECT_FALSE(aberta("frmdica") || marcado("mnudicadia"));

    encerrar(ctx);
    comecar();
    EXPECT_FALSE(aberta("frmdica"));
    // The menu shows a tip even with the start setting off, and opening it this way must not
    // switch the setting on again.
    menu("mnumostrardicadia");
    EXPECT_NE(texto("lblTipText"), "");
    EXPECT_FALSE(ligado("chkdicadia") || ctx.config.ligada(chaves::ExibirDica));
}

TEST_F(Opcoes, EachLineOfTheTipsFileIsATip) {
    comecar();
    // The first content is in Windows-1252, where E7, E3 and 80 are "ç", "ã" and "€"; the second
    // is UTF-8 with a bare line feed. A blank line between two tips counts as a tip, but the final
    // line break adds none. An empty file gives one empty tip, and `nullopt` means that there is
    // no file.
    const std::pair<std::optional<QByteArray>, QSet<QString>> casos[] = {
        {"Aten\xE7\xE3o\r\n\r\n\x80 5\r\n", {"Atenção", "", "€ 5"}},
        {"Atenção\n", {"Atenção"}},
        {"", {""}},
        {std::nullopt,
         {"não foi possível encontrar o arquivo de dicas dicas.txt\r\na reinstalação do software pode corrigir o "
          "problema. "}}};
    for (const auto& [conteudo, esperadas] : casos) {
        QFile::remove(ctx.pastas.arquivo("dicas.txt"));
        if (conteudo)
            gravarArquivo(ctx.pastas.arquivo("dicas.txt"), *conteudo);
        menu("mnumostrardicadia");
        QSet<QString> vistas;
        // A set ignores order and repeats, and 80 views of at most three tips leave next to no
        // chance of missing one even if they are drawn at random.
        for (int vez = 0; vez < 80; ++vez) {
            vistas << texto("lblTipText");
            clicar("cmdNextTip");
        }
        EXPECT_EQ(vistas, esperadas);
        clicar("cmdok");
    }
}

TEST_F(Opcoes, ALongTipIsShownWithinTheWindowAsAnyOther) {
    comecar();
    const QString dicas = ctx.pastas.arquivo("dicas.txt");
    gravarArquivo(dicas, "Use Ctrl+P para cadastrar uma conta a pagar.\r\n");
    menu("mnumostrardicadia");
    // The size with a short tip is the measure for the long ones.
    const QSize comum = janela("frmdica")->size();
    clicar("cmdok");

    // In the text below, the "a" after `\xE7` is written as `\x61` because a plain "a" would be
    // read as one more hex digit of the escape.
    QByteArray palavras;
    while (palavras.size() < 1'000'000)
        palavras += "Fa\xE7\x61 um backup toda semana e guarde a c\xF3pia fora deste computador. ";
    // The second text is a single word with no place to break, which could stretch the window
    // where ordinary words would wrap.
    for (const QByteArray& longa : {palavras, QByteArray(1'000'000, 'a')}) {
        gravarArquivo(dicas, longa + "\r\n");
        menu("mnumostrardicadia");
        const QString dica = texto("lblTipText");
        EXPECT_LE(dica.size(), 250);
        // Zero-width spaces, which allow a line break inside a word, may have been added to the
        // tip, so they are removed before its start is compared with the file.
        EXPECT_TRUE(QString(dica).remove(QChar(0x200B)).startsWith(QString::fromLatin1(longa.left(20))))
            << dica.left(20).toStdString();
        // U+2026 is the ellipsis that marks a shortened tip, and it counts towards the 250
        // characters.
        EXPECT_TRUE(dica.endsWith(QChar(0x2026))) << dica.right(20).toStdString();
        EXPECT_EQ(janela("frmdica")->size(), comum);
        fotografar("frmdica", QString::fromUtf8(longa.startsWith('a') ? "frmdica-palavra-longa" : "frmdica-longa"));
        clicar("cmdok");
    }
}

} // namespace
} // namespace orvalis
