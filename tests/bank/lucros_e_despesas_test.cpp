/*
 * Checks the profit and expense window, whose tabs total the settled rows by year, month, day or
 * free range. The constructor opens the window over the book from ComLivro, and each test switches
 * tabs, runs queries and reads the lists or summary labels. Bank movements take no part in these
 * figures.
 */
#include "livro.h"

#include <QCalendarWidget>

namespace orvalis {
namespace {

class Lucros : public ComLivro {
protected:
    Lucros() { abrirLucrosEDespesas(ctx); }
};

TEST_F(Lucros, EachTabSelectsByEntryDateAndKeepsItsOwnResult) {
    // The second click must replace the rows of the first, not append to them; lstano is expected
    // to hold two.
    clicar("cmdveranual");
    clicar("cmdveranual");
    fotografar("frmrelacaodesluc", "lucros-ano");

    escolher("XTab1", "Por mês");
    // The month buttons count from 0, so 2 is March.
    clicar("optmes2");
    clicar("cmdvermensal");
    fotografar("frmrelacaodesluc", "lucros-mes");

    escolher("XTab1", "Por dia");
    achar<QCalendarWidget>("caldia")->setSelectedDate({2026, 3, 1});
    clicar("cmdverdiario");
    fotografar("frmrelacaodesluc", "lucros-dia");

    escolher("XTab1", "Relação Geral");
    clicar("cmdvergeral");
    fotografar("frmrelacaodesluc", "lucros-geral");

    // Read only after all the tabs have run, so a tab that overwrote another's result would show.
    // For Caixa the year gives 1.500 + 5 - 100,10 = 1.404,90.
    EXPECT_EQ(coluna("lstano", 3), (QStringList{"R$ 1.404,90", "R$ -20,00"}));
    EXPECT_EQ(linha("lstmes", 0), (QStringList{"Caixa", "R$ 100,10", "R$ 1.500,00", "R$ 1.399,90"}));
    EXPECT_EQ(texto("lbldia"), "Total de despesas R$ 100,10 - Total de lucros R$ 0,00 - Saldo total R$ -100,10");
    EXPECT_EQ(texto("lblgeral"), "Total de despesas R$ 123,10 - Total de lucros R$ 1.505,00 - Saldo total R$ 1.381,90");

    clicar("optentredatas");
    digitarPeriodo();
    clicar("cmdvergeral");
    EXPECT_EQ(texto("lblgeral"), texto("lblmes"));
}

TEST_F(Lucros, AMessageLeavesTheLastResult) {
    escolher("XTab1", "Relação Geral");
    clicar("cmdvergeral");
    const QString totais = texto("lblgeral");

    clicar("optentredatas");
    clicar("cmdvergeral");
    EXPECT_EQ(mensagem(), (Mensagem{"Erro", "As data inicial e a data final devem ser preenchidas!", Icone::Aviso}));
    digitarPeriodo();
    estragar("receber");
    clicar("cmdvergeral");
    esperarErro(kTabelaEstragada);
    // The table is still damaged here, yet the missing accounts are what gets reported, so they
    // are checked before it is read.
    banco().executar("DELETE FROM banco");
    clicar("cmdvergeral");
    EXPECT_EQ(mensagem(), (Mensagem{"Erro", "Não há nenhum banco cadastrado!", Icone::Aviso}));

    EXPECT_EQ(texto("lblgeral"), totais);
    EXPECT_EQ(coluna("lstgeral", 0).size(), 2);
}

} // namespace
} // namespace orvalis
