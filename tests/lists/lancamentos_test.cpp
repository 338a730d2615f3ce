/*
 * Checks the expenses and income lists: how rows and totals are shown, which entries each filter
 * lets through, how columns sort, and which choices outlast a restart. Tests insert rows first and
 * call iniciar to load them, since an insert by itself does not refresh a list. Choosing an item
 * in a filter box runs the query again, and the outcome is mostly read as the row codes in their
 * order.
 */
#include "abas.h"
#include "controls/campos.h"

namespace orvalis {
namespace {

using Lancamentos = TesteDasAbas;

TEST_F(Lancamentos, RowsAndTotalsOfEachSide) {
    iniciar();
    EXPECT_EQ(texto("lblpagarest"), "0 cadastros  -  Total de despesas: 0  -  Total pago: 0  -  Total pendente: 0");
    EXPECT_EQ(texto("lblreceberest"),
              "0 cadastrados  -  Total de lucros: 0  -  Total recebido: 0  -  Total pendente: 0");

    lancar(kPagar,
           {{2026, 3, 9}, {2026, 4, 1}, reais("1.234,50"), "Luz", "Cemig", "Caixa", kPendente, "NF 7 ", "maio "});
    // The currency belongs to the entry and shows in its cell, while the totals are written in R$.
    // This entry's 0,10 is counted under Total pago, leaving 1.234,50 as pending.
    lancar(kPagar, {.data = {2026, 3, 1}, .valor = reais("0,10"), .estatus = "pendente", .moeda = "€"});
    lancar(kReceber, {.valor = reais("80"), .parte = "Ana", .estatus = kConcluido});
    // Written in plain SQL to store a date and an amount that can't be read. The row is shown with
    // those texts as they are, sorts first and counts as a record, but adds nothing to the totals.
    banco().executar("INSERT INTO pagar (data, Valor, moeda, estatus) VALUES ('ontem', 'muito', 'R$', 'Pendente')");
    iniciar();

    EXPECT_EQ(codigos("lstpagar"), "3 2 1");
    EXPECT_EQ(linha("lstpagar", 0), (QStringList{"3", "ontem", "", " ", "", "", "R$ muito", "Pendente", "", " "}));
    EXPECT_EQ(linha("lstpagar", 1)[6], "€ 0,10");
    // The cells add a space after the stored text, so "NF 7 " ends in two spaces and an empty one
    // shows a single space.
    EXPECT_EQ(linha("lstpagar", 2), (QStringList{"1", "09/03/2026", "Luz", "NF 7  ", "Cemig", "01/04/2026",
                                                 "R$ 1.234,50", "Pendente", "Caixa", "maio  "}));
    EXPECT_EQ(texto("lblpagarest"), "3 cadastros  -  Total de despesas: R$ 1.234,60  -  Total pago: R$ 0,10  -  "
                                    "Total pendente: R$ 1.234,50");
    EXPECT_EQ(coluna("lstreceber", 4), QStringList{"Ana"});
    EXPECT_EQ(texto("lblreceberest"), "1 cadastrados  -  Total de lucros: R$ 80,00  -  Total recebido: R$ 80,00  -  "
                                      "Total pendente: R$ 0,00");
}

TEST_F(Lancamentos, EachPeriodIncludesBothOfItsEnds) {
    {
        // One transaction for the 437 days, which spares SQLite a commit per row.
        Transacao transacao(banco());
        for (QDate dia(2025, 11, 25); dia < QDate(2027, 2, 5); dia = dia.addDays(1))
            lancar(kPagar, {.data = dia});
        transacao.confirmar();
    }
    iniciar();
    // Each case gives the first and last date expected in the list. On 31 March the previous month
    // must end on 28 February, although February has no day 31, and the cases of January and
    // December cross the year. Seven days back from the 10th starts on the 3rd, so eight dates are
    // included.
    const struct {
        QDate hoje;
        const char* periodo;
        const char* extremos;
    } casos[] = {
        {{2026, 3, 10}, "Apenas do dia", "10/03/2026 10/03/2026"},
        {{2026, 3, 10}, "Apenas deste mês", "01/03/2026 31/03/2026"},
        {{2026, 3, 10}, "Apenas deste ano", "01/01/2026 31/12/2026"},
        {{2026, 3, 31}, "Mês anterior", "01/02/2026 28/02/2026"},
        {{2026, 1, 15}, "Mês anterior", "01/12/2025 31/12/2025"},
        {{2026, 12, 31}, "Próximo mês", "01/01/2027 31/01/2027"},
        {{2026, 3, 10}, "Ultimos 7 dias", "03/03/2026 10/03/2026"},
        {{2026, 3, 10}, "Ultimos 15 dias", "23/02/2026 10/03/2026"},
        {{2026, 3, 10}, "Próximos 7 dias", "10/03/2026 17/03/2026"},
        {{2026, 3, 10}, "Próximos 15 dias", "10/03/2026 25/03/2026"},
        {{2026, 3, 10}, "Todos os dados", "25/11/2025 04/02/2027"},
    };
    for (const auto& caso : casos) {
        // The clock is stopped before choosing, because the limits of the period are worked out
        // from today's date at that moment.
        ctx.relogio.parar(caso.hoje.startOfDay());
        escolher("cbofiltrop", QString::fromUtf8(caso.periodo));
        const QStringList datas = coluna("lstpagar", 1);
        EXPECT_EQ(datas.value(0) + ' ' + datas.value(datas.size() - 1), QString::fromUtf8(caso.extremos))
            << caso.periodo;
    }
}

TEST_F(Lancamentos, TheDueDateBasisSelectsAndOrders) {
    lancar(kPagar, {.data = {2026, 1, 5}, .vencimento = {2026, 3, 20}});
    lancar(kPagar, {.data = {2026, 2, 5}, .vencimento = {2026, 3, 2}});
    lancar(kPagar, {.data = {2026, 3, 5}, .vencimento = {2026, 4, 1}});
    iniciar();
    escolher("cbofiltrop", "Apenas deste mês");
    // By entry date March holds just code 3. By due date it holds codes 2 and 1, ordered by the
    // 2nd and the 20th.
    EXPECT_EQ(codigos("lstpagar"), "3");
    escolher("cbobaseadoP", "Vencimento");
    EXPECT_EQ(codigos("lstpagar"), "2 1");
}

TEST_F(Lancamentos, NamesMatchWholeAndIgnoringCase) {
    lancar(kReceber, {.descricao = "A_B", .parte = "D'Ávila", .origem = "Caixa"});
    lancar(kReceber, {.descricao = "AxB", .parte = "D'ÁVILA", .origem = "Caixa 2", .estatus = "pendente"});
    lancar(kReceber, {.descricao = "A_B", .parte = "ana", .origem = "", .estatus = kConcluido});
    // Gives nothing but a date. This row, code 4, is absent at first and turns up just in the last
    // case below.
    banco().executar("INSERT INTO receber (data) VALUES ('2026/03/10')");
    iniciar();
    irPara("Receitas");
    // Spellings that differ in case, accented letters included, become one item.
    EXPECT_EQ(achar<CaixaDeLista>("cbocliente")->itens(), (QStringList{"Todos os clientes", "ana", "D'Ávila"}));
    EXPECT_EQ(codigos("lstreceber"), "1 2 3");

    // A_B must not match AxB, as it would if the underscore worked as a LIKE wildcard, and Caixa
    // must not match Caixa 2. The empty item is a choice of its own and finds the entry whose
    // account is an empty text.
    const QStringList casos[] = {
        {"cbocliente", "D'Ávila", "1 2"},
        {"cbocentrolucro", "A_B", "1 3"},
        {"cbobancor", "Caixa", "1"},
        {"cbobancor", "", "3"},
        {"cbotipor", "Pendentes", "1 2"},
        {"cbotipor", "Concluídos", "3"},
        {"cbofiltror", "Apenas do dia", "1 2 3 4"},
    };
    for (const QStringList& caso : casos) {
        escolher(caso[0], caso[1]);
        EXPECT_EQ(codigos("lstreceber"), caso[2]) << qPrintable(caso[1]);
        // Goes back to the first item so that the filters of two cases never combine.
        escolher(caso[0], achar<CaixaDeLista>(caso[0])->itens().first());
    }
}

TEST_F(Lancamentos, ChoicesSurviveARestartOnTheirOwnSide) {
    // Both sides get the same rows, so a choice that leaked from expenses to income would shorten
    // the income list as well.
    for (const Lado& lado : {kPagar, kReceber}) {
        lancar(lado, {.descricao = "Luz", .parte = "Cemig", .origem = "Caixa", .estatus = kConcluido});
        lancar(lado, {.descricao = "Água", .parte = "Copasa"});
    }
    const struct {
        const char* caixa;
        const char* escolha;
        Chave chave;
    } escolhas[] = {
        {"cbofiltrop", "Apenas do dia", chaves::FiltroP}, {"cbofornecedor", "Cemig", chaves::Fornecedor},
        {"cbotipop", "Concluídos", chaves::MostrarP},     {"cbocentrocusto", "Luz", chaves::CentroDeCusto},
        {"cbobancop", "Caixa", chaves::OrigemP},          {"cbobaseadoP", "Vencimento", chaves::BaseadoP},
    };
    iniciar();
    for (const auto& [caixa, escolha, chave] : escolhas) {
        escolher(QString::fromUtf8(caixa), QString::fromUtf8(escolha));
        EXPECT_EQ(ctx.config.ler(chave), QString::fromUtf8(escolha));
    }
    iniciar();
    for (const auto& [caixa, escolha, chave] : escolhas)
        EXPECT_EQ(texto(QString::fromUtf8(caixa)), QString::fromUtf8(escolha));
    EXPECT_EQ(codigos("lstpagar"), "1");
    EXPECT_EQ(codigos("lstreceber"), "1 2");
}

TEST_F(Lancamentos, StoredTextsOutsideTheItems) {
    lancar(kPagar, {.data = {2020, 1, 1}});
    lancar(kReceber, {.parte = "Ana"});
    // A stored period, status or basis that is not among the items gives way to a default, and
    // PENDENTES is recognised despite its case. A client's name is kept even when no entry has it,
    // and then the list is empty.
    ctx.config.salvar(chaves::FiltroP, "Sempre");
    ctx.config.salvar(chaves::MostrarP, "Alguns");
    ctx.config.salvar(chaves::BaseadoP, "Outra");
    ctx.config.salvar(chaves::MostrarR, "PENDENTES");
    ctx.config.salvar(chaves::Cliente, "Bia");
    iniciar();
    EXPECT_EQ((QStringList{texto("cbofiltrop"), texto("cbotipop"), texto("cbobaseadoP"), texto("cbotipor")}),
              (QStringList{"Todos os dados", "Pendentes e Concluídos", "Vencimento", "Pendentes"}));
    EXPECT_EQ(codigos("lstpagar"), "1");
    EXPECT_EQ(texto("cbocliente"), "Bia");
    EXPECT_EQ(codigos("lstreceber"), "");
}

TEST_F(Lancamentos, EnteringTheTabRefillsTheNamesButNotTheList) {
    lancar(kPagar, {.parte = "Cemig"});
    iniciar();
    escolher("cbofornecedor", "Cemig");
    lancar(kPagar, {.parte = "Águas"});
    lancar(kPagar, {.parte = "Cemig"});
    irPara("Receitas");
    irPara("Despesas");
    // Águas now comes before Cemig, which moves from place 1 to place 2. The choice has to follow
    // the text and not the place.
    EXPECT_EQ(achar<CaixaDeLista>("cbofornecedor")->itens(), (QStringList{"Todos os fornecedores", "Águas", "Cemig"}));
    EXPECT_EQ(texto("cbofornecedor"), "Cemig");
    EXPECT_EQ(codigos("lstpagar"), "1");

    focar("cbofornecedor");
    // One step up from Cemig is Águas, code 2. Had the box kept the old place, this would have
    // reached the item for all suppliers.
    teclar(Qt::Key_Up);
    EXPECT_EQ(codigos("lstpagar"), "2");
}

TEST_F(Lancamentos, EveryHeaderClickReversesAndOnlyTextOrdersOutlastAReload) {
    lancar(kPagar, {.data = {2025, 12, 31}, .valor = reais("1.000"), .parte = "ana"});
    lancar(kPagar, {.data = {2026, 1, 2}, .valor = reais("30"), .parte = "Zeca"});
    lancar(kPagar, {.data = {2026, 2, 1}, .valor = reais("200"), .parte = "Álvaro"});
    iniciar();
    // One direction is shared by the columns of a list and turns at each click: desc, asc, desc,
    // asc. Amounts sort as numbers, 30, 200, 1.000, and give "2 3 1". After a reload the supplier
    // order stays, while the date and amount orders return to "1 2 3" although they were saved.
    const struct {
        int coluna;
        QString ordenada;
        QString guardada;
        QString recarregada;
    } cliques[] = {
        {1, "3 2 1", " order by data desc", "1 2 3"},
        {1, "1 2 3", " order by data asc", "1 2 3"},
        {4, "2 1 3", " order by fornecedor desc", "2 1 3"},
        {6, "2 3 1", " order by valor asc", "1 2 3"},
    };
    for (const auto& clique : cliques) {
        clicarNaLinha("lstpagar", 1);
        // Remembers the code of the selected row, as the selection must follow the entry to its
        // new place after sorting.
        const QString escolhido = linha("lstpagar", 1)[0];
        clicarNoTitulo("lstpagar", clique.coluna);
        EXPECT_EQ(codigos("lstpagar"), clique.ordenada);
        EXPECT_EQ(ctx.config.ler(chaves::OrdemP), clique.guardada);
        EXPECT_EQ(linha("lstpagar", lista("lstpagar")->linhaSelecionada().value())[0], escolhido);
        // Choosing the item that is already current serves here as a plain reload.
        escolher("cbofiltrop", "Todos os dados");
        EXPECT_EQ(codigos("lstpagar"), clique.recarregada);
    }
    irPara("Receitas");
    clicarNoTitulo("lstreceber", 4);
    // The first click here sorts descending, so the income list keeps a direction of its own.
    EXPECT_EQ(ctx.config.ler(chaves::OrdemR), " order by cliente desc");
}

TEST_F(Lancamentos, ATextColumnSortsByItsLettersAndEqualTextsByCode) {
    for (const char* documento : {"NF 000012B", "NF 000012A", "nf 000012a", "Ação", "acao", "B"})
        lancar(kPagar, {.documento = QString::fromUtf8(documento)});
    iniciar();
    clicarNoTitulo("lstpagar", 3);
    // NF 000012A and nf 000012a count as equal and stay in code order, 2 3, in both directions.
    // Ação and acao differ by their accents, so they turn round with the direction: 4 5 here and 5
    // 4 after the next click.
    EXPECT_EQ(codigos("lstpagar"), "1 2 3 6 4 5");
    clicarNoTitulo("lstpagar", 3);
    EXPECT_EQ(codigos("lstpagar"), "5 4 6 2 3 1");
}

TEST_F(Lancamentos, AFailedQueryKeepsTheRowsAndTheChoiceThatTheyAreOf) {
    lancar(kPagar, {.valor = reais("10")});
    iniciar();
    const QString totais = texto("lblpagarest");
    estragar("pagar");
    escolher("cbotipop", "Pendentes");
    esperarErro(kTabelaEstragada);
    EXPECT_EQ(codigos("lstpagar"), "1");
    EXPECT_EQ(texto("lblpagarest"), totais);
    // The box and the saved setting both return to the earlier choice, so they still describe the
    // rows on display.
    EXPECT_EQ(texto("cbotipop"), "Pendentes e Concluídos");
    EXPECT_EQ(ctx.config.ler(chaves::MostrarP), "Pendentes e Concluídos");
}

} // namespace
} // namespace orvalis
