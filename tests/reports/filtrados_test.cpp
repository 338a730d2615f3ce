/*
 * Drives the report filter window as a user would and checks which rows, totals and messages come
 * out. preencher() opens the window on one panel and plays a list of steps; a final cmdnatelap,
 * cmdnatelar or cmdnatelab step sends the filters to frmrelatorio, whose lists and labels are then
 * read. Expected values follow from the rows ComLivro inserts, so changing that sample changes the
 * results here.
 */
#include "livro_de_exemplo.h"

#include <QCheckBox>
#include <QLabel>

namespace orvalis {
namespace {

class Filtrados : public ComLivro {
protected:
    /// Each step is "name" to click it, "name=text" to type or "name:item" to pick.
    void preencher(Tabela tabela, const QStringList& passos) {
        abrirConfRelatorio(ctx, tabela);
        for (const QString& passo : passos) {
            // The equals sign is looked for first and the text runs to the end of the step, so
            // typed text may itself hold a colon or another equals sign. Steps run in order, and
            // naming a checkbox twice switches it off again.
            if (passo.contains('='))
                digitar(passo.section('=', 0, 0), passo.section('=', 1));
            else if (passo.contains(':'))
                escolher(passo.section(':', 0, 0), passo.section(':', 1));
            else
                clicar(passo);
        }
    }
};

TEST_F(Filtrados, TheWindowStartsOnOnePanelWithItsFiltersOff) {
    preencher(Tabela::Pagar, {});
    fotografar("frmconfrelatorio", "conf-pagar");
    for (const char* nome : {"cbodata1p", "cbodata2p", "optpendentep", "cbofornecedorp", "cboorigemp", "cbodescricaop"})
        EXPECT_FALSE(achar(QString::fromUtf8(nome))->isEnabled()) << nome;
    EXPECT_EQ(texto("cbodescricaop"), "Digite a descricão ou selecione um plano de conta");
    EXPECT_EQ(texto("cboorigemp"), "Banco do Norte");
    // Typing does not replace the supplier: the field stays on "Ana", the name the filter uses
    // when nothing is picked.
    preencher(Tabela::Pagar, {"chkfornecedorp", "cbofornecedorp=Mariana"});
    EXPECT_EQ(texto("cbofornecedorp"), "Ana");
    EXPECT_TRUE(std::ranges::any_of(achar("picpagar")->findChildren<QLabel*>(), [](const QLabel* rotulo) {
        return rotulo->text() == "Mostrar apenas dados entre:" && rotulo->alignment() & Qt::AlignHCenter;
    }));
    EXPECT_EQ(achar("optpendentep")->y(), achar("optconcluidop")->y());
    EXPECT_GT(achar("optpendentep")->x(), achar("optconcluidop")->x());

    preencher(Tabela::Bancario, {"chkdatab", "chkorigemb"});
    fotografar("frmconfrelatorio", "conf-banco");
    EXPECT_FALSE(achar("picpagar")->isVisible());
    EXPECT_FALSE(achar("optvencm")->isEnabled());
    // The bank panel stacks its two status options.
    EXPECT_EQ(achar("optpendenteb")->x(), achar("optconcluidob")->x());
    EXPECT_GT(achar("optpendenteb")->y(), achar("optconcluidob")->y());
    clicar("cmdcancelarb");
    EXPECT_FALSE(aberta("frmconfrelatorio"));
    // Cancelling discards the filters, so the supplier box ticked earlier comes back clear.
    preencher(Tabela::Pagar, {});
    EXPECT_FALSE(achar<QCheckBox>("chkfornecedorp")->isChecked());
}

TEST_F(Filtrados, EachFilterAndOrderSelectsItsEntries) {
    // Without filters rows go by entry date. Date ranges include both ends: by due date, d2 (10
    // March) and d3 (1 March) both pass, still listed by entry date. A picked "A_B" matches
    // literally and leaves out "AxB", whereas a typed "%b" is a pattern and finds both. Amounts
    // sort as numbers, 4,00 before 1.000,00, and names ignore accents and case, placing Álvaro
    // before Ana.
    const std::pair<QStringList, QString> casos[] = {
        {{}, "d5|d4|d2|d1|d3"},
        {{"chkdatap", "cbodata1p=01032026", "cbodata2p=10032026"}, "d2|d1"},
        {{"optvenccadp", "chkdatap", "cbodata1p=01032026", "cbodata2p=10032026"}, "d2|d3"},
        {{"chkestatusp"}, "d5|d1"},
        {{"chkestatusp", "optpendentep"}, "d4|d2|d3"},
        {{"chkfornecedorp"}, "d1|d3"},
        {{"chkorigemp", "cboorigemp:Caixa"}, "d5|d1|d3"},
        {{"chkorigemp", "cboorigemp:Caixa", "chkorigemp"}, "d5|d4|d2|d1|d3"},
        {{"chkorigemp", "cboorigemp:Caixa", "chkfornecedorp", "chkestatusp"}, "d1"},
        {{"chkdescricaop", "cbodescricaop:A_B"}, "d2"},
        {{"chkdescricaop", "cbodescricaop=%b"}, "d2|d3"},
        {{"optvalorp"}, "d4|d5|d3|d2|d1"},
        {{"optfornecedorp"}, "d5|d1|d3|d2|d4"},
        {{"optvencimentop", "optdescp"}, "d1|d2|d3|d4|d5"},
        {{"optdocumentop", "optdescp"}, "d5|d4|d3|d2|d1"},
    };
    for (const auto& [passos, documentos] : casos) {
        preencher(Tabela::Pagar, passos + QStringList{"cmdnatelap"});
        EXPECT_EQ(resumo("lstpagar", 2), documentos) << passos.join(' ').toStdString();
        EXPECT_FALSE(aberta("frmconfrelatorio"));
    }
}

TEST_F(Filtrados, EachFilterAndOrderSelectsItsMovements) {
    // The typed pattern "caixa%" also finds Caixa 2, which picking "Caixa" does not.
    const std::pair<QStringList, QString> casos[] = {
        {{"optvalorb", "optdescb"}, "R$ 1.000,00|R$ 200,00|R$ 30,50|R$ 4,00"},
        {{"optmovimentob"}, "R$ 1.000,00|R$ 30,50|R$ 4,00|R$ 200,00"},
        {{"chkorigemb", "cboorigemb:Caixa"}, "R$ 1.000,00|R$ 30,50"},
        {{"chkorigemb", "cboorigemb=caixa%"}, "R$ 200,00|R$ 1.000,00|R$ 30,50"},
        {{"chkdestinob"}, "R$ 200,00"},
        {{"chkdatab", "cbodata1b=01032026", "cbodata2b=10032026"}, "R$ 200,00|R$ 1.000,00"},
    };
    for (const auto& [passos, valores] : casos) {
        preencher(Tabela::Bancario, passos + QStringList{"cmdnatelab"});
        EXPECT_EQ(resumo("lstmovimento", 4), valores) << passos.join(' ').toStdString();
    }
    // The report of the last case is still open, so these checks rely on the date range staying
    // last in the table. The period is the difference between the dates: 10 minus 1 gives 9 days.
    EXPECT_EQ(linha("lstmovimento", 1).join('|'), "10/03/2026|Depósito |Caixa | -  |R$ 1.000,00 |Concluído ");
    EXPECT_EQ(texto("LBLTIPO"), "MOVIMENTO BANCÁRIO");
    EXPECT_EQ(texto("lblsubtitulo"), "Relatório gerado entre as datas de 01/03/2026 e 10/03/2026 - Período de 9 dias.");
    EXPECT_EQ(texto("lblgeral"), "Total de cadastros no período: 2 (entre 01/03/2026 e 10/03/2026)\r\n"
                                 "Valor total: R$ 1.200,00 - Total concluído: R$ 1.000,00 - Total pendente: R$ 200,00");
}

TEST_F(Filtrados, AReportOfEntriesReplacesTheOneBefore) {
    // Showing payables first gives the filtered report a visible lstpagar that it has to hide.
    retmespagar(ctx);
    preencher(Tabela::Receber, {"optvenccadr", "chkdatar", "cbodata1r=01032026", "cbodata2r=31032026", "cmdnatelar"});
    fotografar("frmrelatorio", "filtrado");
    EXPECT_EQ(texto("frmrelatorio"), "Relatório");
    EXPECT_EQ(texto("LBLTIPO"), "CONTAS A RECEBER");
    EXPECT_FALSE(achar("lstpagar")->isVisible());
    EXPECT_EQ(linha("lstreceber", 0).join('|'),
              "01/03/2026|A_B |d2 |Mariana Queiroz |10/03/2026 |$ 200,00 |Pendente |Caixa 2 |Parcela 1 de 3 ");
    EXPECT_EQ(texto("lblsubtitulo"),
              "Relatório gerado entre os vencimentos de 01/03/2026 e 31/03/2026 - Período de 30 dias.");
    // The lower-case "pendente" of d3 passes the pending filter, but the totals put its 30,50
    // under received; only the 200,00 of d2 counts as pending.
    EXPECT_EQ(texto("lblgeral"), "Total de cadastros no período: 2 (entre 01/03/2026 e 31/03/2026)\r\n"
                                 "Total de receitas: R$ 230,50 - Total recebido: R$ 30,50 - Total pendente: R$ 200,00");
}

TEST_F(Filtrados, FiltersThatAreOffClaimNoDatesAndHideNoRows) {
    // Without a supplier and with an amount that is no number, d1 still counts among the 5 rows
    // but adds nothing: 200,00 + 30,50 + 4,00 + 5,00 = 239,50.
    sql("UPDATE pagar SET fornecedor = NULL, Valor = 'x' WHERE documento = 'd1'");
    preencher(Tabela::Pagar, {"chkdatap", "cbodata1p=01032026", "cbodata2p=10032026", "chkdatap", "cmdnatelap"});
    EXPECT_EQ(texto("lblsubtitulo"), QString(22, ' ') + "Obs. Este relatório não foi filtrado por data.");
    EXPECT_EQ(texto("lblgeral"), "Total de cadastros no período: 5 (entre  e )\r\n"
                                 "Total de despesas: R$ 239,50 - Total pago: R$ 35,50 - Total pendente: R$ 204,00");
}

TEST_F(Filtrados, ColumnsAreFittedToTheLongestTextForThatReportOnly) {
    const QString longa = "Manutenção preventiva dos elevadores do prédio";
    lancar(kPagar, {.valor = reais("1.234.567.890,00"), .descricao = longa, .documento = "NF 2026/000123456-ÚNICA"});
    preencher(Tabela::Pagar, {"cmdnatelap"});
    const Lista* lista = achar<Lista>("lstpagar");
    for (int i = 0; i < 9; ++i) {
        for (const QString& celula : coluna("lstpagar", i))
            EXPECT_GT(lista->columnWidth(i), lista->fontMetrics().horizontalAdvance(celula)) << celula.toStdString();
    }
    // Short account names shrink this column below 80 pixels; the period report opened next must
    // bring the wider one back.
    EXPECT_LT(lista->columnWidth(7), 80);
    retanopagar(ctx);
    EXPECT_GT(lista->columnWidth(7), 80);
}

TEST_F(Filtrados, AMessageLeavesBothWindowsAsTheyWere) {
    retdiapagar(ctx);
    const Mensagem semDatas{"Erro", "Selecione as que deseja filtrar(data de inicio e data final).", Icone::Aviso};
    preencher(Tabela::Pagar, {"chkdatap", "cbodata1p=10032026", "cmdnatelap"});
    EXPECT_EQ(mensagem(), semDatas);
    // The window was not cancelled, so the ticked box and the first date are still set; repeating
    // chkdatap here would switch the filter off. 31 February is no date and is treated like a
    // missing one.
    preencher(Tabela::Pagar, {"cbodata2p=31022026", "cmdnatelap"});
    EXPECT_EQ(mensagem(), semDatas);
    // Both dates are valid now, but the end lies before the start, so no row can match.
    preencher(Tabela::Pagar, {"cbodata2p=01032026", "cmdnatelap"});
    EXPECT_EQ(mensagem(), (Mensagem{"Info", "A pesquisa não retornou resultados", Icone::Informacao}));
    estragar("pagar");
    clicar("cmdnatelap");
    esperarErro(kTabelaEstragada);
    EXPECT_EQ(texto("cbodata1p"), "10/03/2026");
    EXPECT_EQ(resumo("lstpagar", 2), "d1");
}

} // namespace
} // namespace orvalis
