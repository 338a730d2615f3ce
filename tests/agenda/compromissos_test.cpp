/*
 * Drives the agenda of appointments through its list, its editor, its reports and its files and
 * printouts. The fixture stores four appointments and opens the window, and the tests then act by
 * key, button or menu and compare what is shown with what the database holds. Some tests change
 * the table behind the window's back, to see that it copes with rows that have changed or can no
 * longer be read.
 */
#include "agenda/agenda.h"
#include "store/compromissos.h"
#include "support/teste.h"

#include <QMenu>
#include <QTest>

namespace orvalis {
namespace {

class Agenda : public Teste {
protected:
    void SetUp() override {
        for (const auto& [data, titulo] : {std::pair{"2026/03/11", "Dentista"},
                                           {"2026/03/10", "%"},
                                           {"2025/03/08", "Dentista"},
                                           {"2026/03/31", "Contador & <sócio>"}})
            inserirCompromisso(banco(), {.data = QString::fromUtf8(data),
                                         .hora = "09:30",
                                         .Titulo = QString::fromUtf8(titulo),
                                         .local = "Centro"});
        abrirCompromissos(ctx);
    }
    // Focus goes to the list as well, since the tests press shortcuts right after picking a line.
    void escolherLinha(int linha) {
        achar<Lista>("lstcompromisso")->selecionar(linha);
        focar("frmcompromisso/lstcompromisso");
    }
    QStringList titulos() { return coluna("lstcompromisso", 2); }
};

TEST_F(Agenda, ListsByDateWithTheDaysToGoAndFiltersARange) {
    fotografar("frmcompromisso");
    EXPECT_EQ(foco(), "cbodata1");
    // Counted from 10 March 2026: 8 March of the year before is 365 and 2 days back, and 31 March
    // is 21 days ahead.
    EXPECT_EQ(coluna("lstcompromisso", 4), (QStringList{"-367 dias", "0 dias", "1 dias", "21 dias"}));

    digitar("cbodata1", "10032026");
    // With one end of the range still empty the filter is refused.
    clicar("cmdfiltrar");
    EXPECT_EQ(mensagem(), (Mensagem{"Erro", "As datas devem ser preenchidas!", Icone::Aviso}));
    digitar("cbodata2", "11032026");
    clicar("cmdfiltrar");
    EXPECT_EQ(titulos(), (QStringList{"%", "Dentista"}));
    // Both end dates are part of the range, yet the heading counts the days between them, here 1.
    EXPECT_EQ(texto("lbltopo"), "Filtrando dados entre as datas de 10/03/2026 e 11/03/2026 - 1 dias");

    QTest::mouseClick(achar<Lista>("lstcompromisso")->viewport(), Qt::MiddleButton);
    EXPECT_TRUE(achar("mnupopup")->isVisible());
    // An open popup would take the input meant for the steps that follow.
    achar("mnupopup")->close();

    // The agenda's heading is plain, the report's bold; the editor fades from white into blue.
    mnuretcompgeral(ctx);
    EXPECT_FALSE(achar("frmcompromisso/lbltopo")->font().bold());
    EXPECT_TRUE(achar("frmretcompromisso/lbltopo")->font().bold());
    EXPECT_TRUE(janela("frmretcompromisso")->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    acionar("frmcompromisso/tbrbarra", {"&Novo compromisso"});
    const QImage editor = janela("frmcadcompromisso")->grab().toImage();
    // Samples one point near the top and one near the bottom; little red in the lower one is
    // enough to tell blue from white.
    EXPECT_EQ(editor.pixelColor(editor.width() / 2, 1), QColor(Qt::white));
    EXPECT_LT(editor.pixelColor(editor.width() / 2, editor.height() - 2).red(), 200);
}

TEST_F(Agenda, ReadsEachColumnAsStoredInOrderOfDateThenOfEntry) {
    // Adds a missing place, an empty time and a missing date, three cases that reading must keep
    // apart.
    banco().executar("INSERT INTO compromisso (data, hora, Titulo, local) VALUES ('2026/03/10', '09:30', 'B', NULL), "
                     "('2026/03/10', '', 'C', 'Centro'), (NULL, '09:30', 'D', 'Centro')");
    const auto titulos = [&] {
        QStringList titulos;
        for (const Compromisso& compromisso : lerCompromissos(banco(), {}, OrdemDaAgenda::PorData))
            titulos << compromisso.Titulo;
        return titulos;
    };
    // The row without a date comes first, and the three of 10 March keep the order in which they
    // were entered.
    EXPECT_EQ(titulos(), (QStringList{"D", "Dentista", "%", "B", "C", "Dentista", "Contador & <sócio>"}));
    const auto lidos = lerCompromissos(banco(), {}, OrdemDaAgenda::DeCadastro);
    ASSERT_EQ(lidos.size(), 7u);
    // In order of entry the new rows are numbers 4 to 6, after the four of the fixture. A NULL is
    // read as a null string, whereas an empty text stays empty.
    EXPECT_TRUE(lidos[4].local.isNull());
    EXPECT_EQ((QStringList{lidos[5].hora, lidos[5].local, lidos[6].hora}), (QStringList{"", "Centro", "09:30"}));
    EXPECT_TRUE(lidos[6].data.isNull());

    // A date typed by hand puts the whole list in the order of the stored texts.
    banco().executar("INSERT INTO compromisso (data, Titulo) VALUES ('ontem', 'E'), ('2026/01/01', 'F')");
    // Compared as text, a letter comes after any digit, so 'ontem' goes last, while the real date
    // still finds its place between 2025 and March.
    EXPECT_EQ(titulos(), (QStringList{"D", "Dentista", "F", "%", "B", "C", "Dentista", "Contador & <sócio>", "E"}));
}

TEST_F(Agenda, AddsByKeyboardAndRefusesATextThatIsNoDate) {
    teclar(Qt::Key_A, Qt::AltModifier);
    // The date typed is 31 February. The refusal leaves the editor open with the other fields
    // filled, so below only the date is typed again.
    teclar("31022026\t 14h \t Banco \tSala 2\t linha 1\nlinha 2");
    fotografar("frmcadcompromisso");
    teclar(Qt::Key_I, Qt::AltModifier);
    esperarErro("\"31/02/2026\" não é uma data válida.", kErroAoCadastrar);

    digitar("cbodata", "05032024");
    teclar(Qt::Key_A, Qt::AltModifier);
    EXPECT_FALSE(aberta("frmcadcompromisso"));
    // The date is stored with the year first. Time, title and place lose their outer spaces, but
    // the notes keep their leading space and get CR LF as line break.
    EXPECT_EQ(sql("SELECT * FROM compromisso").last(), "2024/03/05|14h|Banco|Sala 2| linha 1\r\nlinha 2");
    EXPECT_EQ(titulos().first(), "Banco");
}

TEST_F(Agenda, EditAndRemoveTouchThePickedRowOnly) {
    escolherLinha(0);
    teclar(Qt::Key_E, Qt::AltModifier);
    EXPECT_EQ(texto("cbodata"), "08/03/2025");
    EXPECT_FALSE(achar("txttitulo")->isEnabled());
    digitar("txtlocal", "Clínica");
    clicar("cmdok");
    EXPECT_EQ(sql("SELECT local FROM compromisso WHERE Titulo = 'Dentista'"), (QStringList{"Centro", "Clínica"}));

    dialogos.respostas = {false, true, true};
    for (const int linha : {3, 1, 0}) {
        escolherLinha(linha);
        teclar(Qt::Key_R, Qt::ControlModifier);
        EXPECT_EQ(mensagem().titulo, "Remover");
    }
    EXPECT_EQ(titulos(), (QStringList{"Dentista", "Contador & <sócio>"}));
}

TEST_F(Agenda, ARowThatIsGoneIsNeverEditedAndANewOneStartsClean) {
    escolherLinha(3);
    acionar("tbrbarra", {"&Editar compromisso"});
    // The accountant was entered fourth and has rowid 4. SQLite gives a new row the highest number
    // plus one, so the next row gets 4 again, and a save that went by the number alone would
    // overwrite a stranger.
    banco().executar("DELETE FROM compromisso WHERE rowid = 4");
    inserirCompromisso(banco(), {.Titulo = "Herdou o número da linha"});
    clicar("cmdok");
    esperarErro(kRegistroSumiu, {"Ocorreu o seguinte erro ao tentar editar os dados: "});

    acionar("tbrbarra", {"&Novo compromisso"});
    // Nothing of the failed edit may show up in the editor for a new appointment.
    EXPECT_EQ(texto("txttitulo") + texto("txtlocal") + texto("cbodata"), "");
    EXPECT_TRUE(achar("txttitulo")->isEnabled());
    clicar("cmdsair");

    acionar("tbrbarra", {"&Editar compromisso"});
    EXPECT_FALSE(aberta("frmcadcompromisso"));
    EXPECT_EQ(linha("lstcompromisso", 0), (QStringList{"", "", "Herdou o número da linha", "", ""}));
}

TEST_F(Agenda, ReportsReplaceEachOtherAndSurviveAFailedQuery) {
    mnuretcompmes(ctx);
    fotografar("frmretcompromisso");
    // These are in order of entry and of March 2026 alone: the dentist listed is the one of the
    // 11th, not that of 2025.
    EXPECT_EQ(titulos(), (QStringList{"Dentista", "%", "Contador & <sócio>"}));
    EXPECT_EQ(texto("lbltopo"), "Mostrando todos os compromissos do mês - março");
    mnuretcompdia(ctx);
    estragar("compromisso");
    // The error is caught by tentar and shown as a message. The query fails before the open report
    // is replaced, so the heading and the total of the day's report must still stand.
    ctx.tentar(nullptr, [&] { mnuretcompgeral(ctx); });
    esperarErro(kTabelaEstragada);
    EXPECT_EQ(texto("lbltopo"), "Mostrando todos os compromissos de hoje - terça-feira, 10 de março de 2026");
    EXPECT_EQ(texto("lblbaixo"), "Total de compromissos: 1");
}

TEST_F(Agenda, EachWindowSignsItsFilesAndPrintsInItsOwnWay) {
    ctx.config.salvar(chaves::Nome, "Silva & Filhos");
    // Saves through the toolbar of the window named, checks that the question about opening the
    // file came up, and returns what was written. Every call uses the same path, so a later file
    // replaces the earlier one.
    const auto salvo = [&](const char* janela, const char* botao) {
        dialogos.arquivos << caminho("a");
        acionar(QString::fromUtf8(janela) + "/tbrbarra", {QString::fromUtf8(botao)});
        EXPECT_EQ(mensagem().titulo, "Visualizar");
        return lerArquivoSalvo(caminho("a"));
    };
    EXPECT_THAT(salvo("frmcompromisso", "Salvar em &TXT"),
                testing::AllOf(Contem("LISTA DE COMPROMISSO\r\n\r\nExibindo todos os compromissos\r\n\r\nData   "),
                               Contem("21 dias    \r\n\r\nGerado terça-feira"), Contem("\r\nSilva & Filhos\r\n")));
    // The same window signs its text file with the configured name but its HTML with the
    // program's, while the report below puts the configured name into its HTML.
    EXPECT_THAT(salvo("frmcompromisso", "&Salvar em HTML"),
                testing::AllOf(Contem("Contador &amp; &lt;sócio&gt;&nbsp;"), Contem("<b>ORVALIS</b><br>")));
    // The folder does not exist, so the save must fail with a message that names the path.
    dialogos.arquivos << caminho("sem pasta/a.txt");
    acionar("tbrbarra", {"Salvar em &TXT"});
    esperarErro(naoGravado(caminho("sem pasta/a.txt"), kSemPasta));
    acionar("tbrbarra", {"&Imprimir lista"});
    mnuretcompgeral(ctx);
    EXPECT_THAT(salvo("frmretcompromisso", "Salvar em HTML"), Contem("<b>Silva &amp; Filhos</b><br>"));
    acionar("tbrbarra", {"Imprimir lista"});

    ASSERT_EQ(impressos.size(), 2);
    fotografar(impressos[0], "compromissos_impressos");
    fotografar(impressos[1], "relatorio_de_compromissos_impresso");
    EXPECT_THAT(linhasDaPagina(impressos[0]),
                testing::IsSupersetOf(QStringList{
                    "LISTA DE COMPROMISSOS", "Filtrado por: Exibindo todos os compromissos",
                    "11/03/2026 | 09:30 | Dentista | Centro | 1 dias", "Total de compromissos: 4", "Silva & Filhos"}));
    EXPECT_EQ(linhasDaPagina(impressos[1]).first(), "RELATÓRIOS DE COMPROMISSOS");
    // The report's printout leaves out the configured name, which the agenda's printout carries.
    EXPECT_FALSE(linhasDaPagina(impressos[1]).contains("Silva & Filhos"));
}

} // namespace
} // namespace orvalis
