/*
 * Lays out reports with Listagem, Impressora and ListaImpressa and checks the resulting Documento
 * in two ways. linhasDaPagina() and tudo() turn pages into lines of text, with " | " between the
 * texts of a line, so that words can be counted and order compared; conferirLeitura() checks the
 * geometry. Concluding a Listagem or Impressora consumes it, so everything has to be written
 * before that. Positions and widths are in twips.
 */
#include "output/lista_impressa.h"
#include "output/listagem.h"
#include "support/impresso.h"
#include "support/teste.h"

#include <QPdfWriter>

namespace orvalis {
namespace {

// The fixed moment lets the tests compare the printed date and time letter by letter.
const Identidade kEmpresa{"Padaria", "Pão quente", {}, {QDate(2026, 3, 10), QTime(14, 5, 9)}};

/// No text leaves the paper or runs into another.
void conferirLeitura(const Documento& documento) {
    // Keeps one Metrica for each font met, so that it is not built again for each text.
    std::vector<std::pair<Fonte, Metrica>> metricas;
    for (int numero = 0; numero < documento.paginas; ++numero) {
        // Starts empty on each page, since texts on different pages may share a position.
        std::vector<QRectF> ocupados;
        for (const Pagina::Texto& texto : documento.pagina(numero).textos) {
            if (std::ranges::find(metricas, texto.fonte, &std::pair<Fonte, Metrica>::first) == metricas.end())
                metricas.emplace_back(texto.fonte, Metrica(texto.fonte));
            const Metrica& m = std::ranges::find(metricas, texto.fonte, &std::pair<Fonte, Metrica>::first)->second;
            // Spaces at the ends do not count as ink, and the height is one twip short, so that
            // lines stacked directly on each other do not count as overlapping.
            const QRectF area(texto.posicao, QSizeF(m.largura(texto.texto.trimmed()), m.alturaDaLinha() - 1));
            // A failed ASSERT leaves only this function; the calling test goes on.
            ASSERT_TRUE(QRectF({}, documento.papel.emTwips()).contains(area)) << texto.texto.toStdString();
            ASSERT_TRUE(std::ranges::none_of(ocupados, [&](const QRectF& outro) { return outro.intersects(area); }))
                << texto.texto.toStdString();
            ocupados.push_back(area);
        }
    }
}

// Joins the pages with a line break as well, so a count or a search covers the whole document.
QString tudo(const Documento& documento) {
    QStringList linhas;
    for (int pagina = 0; pagina < documento.paginas; ++pagina)
        linhas << linhasDaPagina(documento, pagina);
    return linhas.join('\n');
}

TEST(Listagem, RowsStayWholeUnderARepeatedHeaderAndClearOfTheFooter) {
    Listagem folha(kEmpresa, "Movimento do mês de contas a pagar", "De 01/03/2026 até hoje");
    folha.cabecalho(cabecalhodespesa());
    for (int i = 1; i <= 30; ++i) {
        // The block holds i by reference, so item() has to run it before the loop moves on. The
        // note grows with i, which gives the items different heights and makes page ends fall at
        // different places within them.
        folha.item([&] {
            folha.fonte.pontos = 11;
            folha.colunas({{0, "10/03/2026"}, {13, "Aluguel"}, {68, "NF 123"}, {83, "Imobiliária Boa Vista Ltda"}});
            folha.colunas({{0, "Estatus: Pendente"}, {30, QString("nota comprida ").repeated(i) + "fim"}});
            folha.linha();
        });
    }
    folha.fecho([&] { folha.linha("Estatísticas"); });
    const Documento documento = std::move(folha).concluir("Movimento");
    Bancada::fotografar(documento, "listagem");

    conferirLeitura(documento);
    // Stops the test here if there are too few pages for the loop below.
    ASSERT_GT(documento.paginas, 2);
    for (int pagina = 0; pagina < 3; ++pagina) {
        const QStringList linhas = linhasDaPagina(documento, pagina);
        EXPECT_EQ(linhas[3], "DATA | DESCRIÇÃO DA DESPESA | DOC. | FORNECEDOR");
        EXPECT_EQ(linhas[5], "10/03/2026 | Aluguel | NF 123 | Imobiliária Boa Vista Ltda");
        EXPECT_EQ(linhas.last(), QString("ORVALIS     -    PÁGINA: %1").arg(pagina + 1));
    }
    // Item i holds the word i times, so 1 + 2 + ... + 30 = 465 means that no part of a note was
    // lost or printed twice.
    EXPECT_EQ(tudo(documento).count("comprida"), 30 * 31 / 2);
    EXPECT_THAT(tudo(documento),
                Contem("Estatísticas\nGerado terça-feira, 10 de março de 2026 às 14:05:09\nPadaria\nPão quente"));
}

TEST(Listagem, TheClosingBlockStartsABarePageFrom2500TwipsAboveTheFoot) {
    for (const int folga : {2501, 2500}) {
        Listagem folha(kEmpresa, "Título", "");
        folha.cabecalho(cabecalhofluxo());
        // Puts the writing position exactly folga twips above the foot. With 2501 the block still
        // fits on the page that begins with the title; with 2500 it opens a new page, whose first
        // line is the block's own because no header is repeated.
        folha.y = folha.altura() - folga;
        folha.fecho([&] { folha.linha("Totais"); });
        const Documento documento = std::move(folha).concluir({});
        EXPECT_EQ(linhasDaPagina(documento, documento.paginas - 1).first(), folga == 2500 ? u"Totais" : u"Título");
    }
}

TEST(Impressora, APassedColumnGoesToTheNextLine) {
    Impressora folha(kEmpresa);
    // The first text already runs beyond column 10, so the second cannot start there without
    // covering it.
    folha.colunas({{0, "Uma descrição que passa da coluna"}, {10, "depois"}});
    EXPECT_EQ(linhasDaPagina(std::move(folha).concluir({})),
              (QStringList{"Uma descrição que passa da coluna", "depois"}));
}

TEST(Metrica, BreaksALineAnywhereButInsideAnAmountOrBetweenItAndItsCurrency) {
    const Metrica metrica(Fonte{10});
    // Limits are given in widths of a digit, so the cases hold whatever font the machine supplies.
    const double digito = metrica.largura(u"0");
    const struct {
        QString texto;
        double limite;
        QStringList linhas;
    } casos[] = {
        {"R$ 999.999.999.999,99", 6 * digito, {"R$ 999.999.999.999,99"}},
        {"R$ -1.234,50 pago", 4 * digito, {"R$ -1.234,50", "pago"}},
        {"999.999.999.999,99", 6 * digito, {"999.999.999.999,99"}},
        {"Valor: R$ 1.000.000.000,00", 12 * digito, {"Valor: ", "R$ 1.000.000.000,00"}},
        {"Total (R$ 1.000.000,00).", 6 * digito, {"Total ", "(R$ 1.000.000,00)."}},
        {"NF-1234567890", 6 * digito, {"NF-123", "456789", "0"}},
    };
    // An amount stays whole even where it is wider than the limit, together with its currency,
    // sign, brackets and full stop. The digits of "NF-1234567890" form no amount, so they are cut
    // wherever six digit widths are full. A space before an amount stays with the part before it,
    // while the one after an amount is dropped at the break.
    for (const auto& [texto, limite, linhas] : casos) {
        QStringList partes;
        for (const QStringView parte : metrica.quebrar(texto, limite))
            partes << parte.toString();
        EXPECT_EQ(partes, linhas) << texto.toStdString();
    }
}

TEST(Impressora, AnAmountPastTheRightEdgeEndsThereOrOnTheNextLineAndAPrinterWithWiderMarginsShrinksThePage) {
    const QString grande = "R$ 999.999.999.999,99";
    Impressora folha(kEmpresa);
    folha.fonte.pontos = 11;
    folha.colunas({{0, "livre"}, {102, grande}});
    // Moved left to end at the margin, the amount would cover this longer text, so it goes down a
    // line instead. In the first row "livre" leaves enough room.
    folha.colunas({{70, "Transferência entre contas"}, {102, grande}});
    const Documento documento = std::move(folha).concluir("Valores");
    conferirLeitura(documento);
    const Pagina pagina = documento.pagina(0);
    const Metrica metrica(Fonte{11});
    const auto direita = [&](const Pagina::Texto& texto) { return texto.posicao.x() + metrica.largura(texto.texto); };
    EXPECT_EQ(linhasDaPagina(documento), (QStringList{"livre | " + grande, "Transferência entre contas", grande}));
    // The texts are stored in writing order, so 1 and 3 are the two amounts. Both must end 5 mm
    // from the right edge of the paper, give or take a twip.
    EXPECT_NEAR(direita(pagina.textos[1]), documento.papel.emTwips().width() - milimetros(5), 1);
    EXPECT_NEAR(direita(pagina.textos[3]), documento.papel.emTwips().width() - milimetros(5), 1);

    QTemporaryDir pasta;
    for (const double minima : {4.0, 8.0}) {
        const QString arquivo = pasta.filePath(QString("%1.pdf").arg(minima));
        {
            // The inner block destroys the writer before the file is read back, so the PDF is
            // complete by then.
            QPdfWriter pdf(arquivo);
            pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, {}, QPageLayout::Millimeter,
                                          {minima, minima, minima, minima}));
            desenhar(documento, pdf);
        }
        const Impresso impresso = lerImpresso(arquivo);
        EXPECT_EQ(impresso.vezes(grande), 2);
        // Within 5 mm of the edge only where the printer reaches that far, and then at its full size.
        EXPECT_THAT(impresso.foraDasMargens(minima), testing::IsEmpty());
        // With margins of 4 mm the amounts keep their place 5 mm from the edge and so lie outside
        // 5.2 mm. With 8 mm the whole page is shrunk and nothing is left out there.
        EXPECT_EQ(impresso.foraDasMargens(5.2).isEmpty(), minima > 5) << minima;
    }
}

TEST(ListaImpressa, KeepsTheWidthsOnScreenWhereTheColumnsFitAndElsePrintsThemAllNarrower) {
    const auto imprimir = [](std::vector<Coluna> colunas) {
        ListaImpressa lista = rlt_ListView();
        lista.Grid = Grade::deTextos(std::move(colunas), {{}});
        return paginar(lista, kEmpresa.momento);
    };
    // The text has to be on the first page, as the search result is used without a check.
    const auto esquerda = [](const Documento& documento, const QString& texto) {
        const Pagina folha = documento.pagina(0);
        return std::ranges::find(folha.textos, texto, &Pagina::Texto::texto)->posicao.x();
    };
    // The printable width is 11339 twips.
    const Documento cabe = imprimir({{"ID", 0}, {"A", 5000}, {"B", 6278}});
    EXPECT_EQ(linhasDaPagina(cabe).value(1), "A | B");
    // Each column is followed by a gap of 60 twips: 5000 + 60 + 6278 = 11338, one less than the
    // page holds, so the widths stay as they are. The ID column of width 0 takes no part.
    EXPECT_EQ(esquerda(cabe, "B") - esquerda(cabe, "A"), 5060);

    const struct {
        std::vector<Coluna> colunas;
        QString titulos;
    } casos[] = {
        {{{"A", 5000}, {"B", 6279}, {"C", 500}}, "A | B | C"},
        {{{"A", 10700}, {"oculta", 0}, {"C", 500}}, "A | C"},
        {{{"Data", 1300},
          {"Descrição", 6000},
          {"Fornecedor", 5000},
          {"Valor", 1650, Qt::AlignRight},
          {"Estatus", 1250}},
         "Data | Descrição | Fornecedor | Valor | Estatus"},
    };
    // The widths of the last case add up to 15200 twips, yet all five titles must appear on one
    // line. A column of width 0 stays hidden and leaves no title behind.
    for (const auto& caso : casos)
        EXPECT_EQ(linhasDaPagina(imprimir(caso.colunas)).value(1), caso.titulos);
}

TEST(ListaImpressa, WidensAnAmountsColumnToHoldItsAmountsTakingTheRoomFromTheOthersWhereThePageHasNone) {
    const QString grande = "R$ 999.999.999.999,99";
    const QString nome = "Distribuidora de Alimentos Boa Vista Comércio e Representações Ltda";
    // With 3000 the columns take 7000 twips and leave room to widen the amounts. With 5000 they
    // take 11000 of the 11339, so most of the extra width has to come from the two names.
    for (const double largura : {3000.0, 5000.0}) {
        ListaImpressa lista = rlt_ListView();
        lista.Grid = Grade::deTextos({{"Cliente", largura}, {"Fornecedor", largura}, {"Valor", 1000, Qt::AlignRight}},
                                     {{nome, nome, grande}, {"Ana", "Zeca", "R$ 1,00"}});
        const Documento documento = paginar(lista, kEmpresa.momento);
        conferirLeitura(documento);
        const QString texto = tudo(documento);
        EXPECT_THAT(texto, Contem(" | " + grande + "\n")) << largura;
        EXPECT_THAT(texto, Contem("Ana | Zeca | R$ 1,00")) << largura;
        // One for each of the two name cells: the narrowed names wrap and keep their last words.
        EXPECT_EQ(texto.count("Representações"), 2) << largura;
    }
}

TEST(ListaImpressa, CutsTheWidestTextsAndKeepsAmountsAndDatesWhole) {
    QList<QStringList> linhas;
    for (int i = 0; i < 60; ++i) {
        linhas << QStringList{"10/03/2026",
                              "Pagamento de " + QString("serviço prestado ").repeated(1 + i % 4),
                              "Distribuidora de Alimentos Boa Vista Comércio Ltda",
                              "NF 12345",
                              QString("R$ 1.234.%1,50").arg(100 + i),
                              "Pendente",
                              "Caixa econômica",
                              QString("observação longa ").repeated(i % 3)};
    }
    ListaImpressa lista = rlt_impressao();
    lista.Titulo = "CONTAS A PAGAR";
    // These widths add up to 23700 twips, more than twice what the page holds.
    lista.Grid = Grade::deTextos({{"Data", 1300},
                                  {"Descrição", 7000},
                                  {"Fornecedor", 5200},
                                  {"Doc.", 1300},
                                  {"Valor", 1650, Qt::AlignRight},
                                  {"Estatus", 1250},
                                  {"Conta Origem", 2000},
                                  {"Informações", 4000}},
                                 linhas);
    const Documento documento = paginar(lista, kEmpresa.momento);
    Bancada::fotografar(documento, "lista_estreitada");
    conferirLeitura(documento);
    const QString texto = tudo(documento);
    // The titles must stay on one line and appear once on each page.
    EXPECT_EQ(texto.count("Data | Descrição | Fornecedor | Doc. | Valor | Estatus | Conta Origem | Informações"),
              documento.paginas);
    EXPECT_EQ(texto.count("10/03/2026 | Pagamento de"), 60);
    EXPECT_EQ(texto.count(QRegularExpression("R\\$ 1\\.234\\.1\\d\\d,50")), 60);
    // The repeats run 1, 2, 3, 4 through 15 rounds of four rows: 15 * 10 = 150. The notes below
    // run 0, 1, 2 through 20 rounds: 20 * 3 = 60.
    EXPECT_EQ(texto.count("serviço"), 150);
    EXPECT_EQ(texto.count("observação"), 60);
    // The words are also the beginning of "não couberam", so this rules out the notice for one
    // column as well as for several.
    EXPECT_THAT(texto, testing::Not(Contem("não coube")));
}

TEST(ListaImpressa, LeavesOutTheLastColumnsOnlyWhereEvenCutTextsDoNotFitAndSaysHowMany) {
    std::vector<Coluna> colunas;
    QStringList linha;
    for (int i = 0; i < 20; ++i) {
        colunas.push_back({QString("Coluna%1").arg(i), 2000});
        linha << "um texto bem comprido para uma coluna";
    }
    ListaImpressa lista = rlt_ListView();
    lista.Grid = Grade::deTextos(colunas, QList<QStringList>(200, linha));
    const Documento documento = paginar(lista, kEmpresa.momento);
    conferirLeitura(documento);
    const QStringList primeira = linhasDaPagina(documento);
    // The separators between the titles, plus one, give the number of columns printed.
    const int impressas = static_cast<int>(primeira.value(1).count('|')) + 1;
    // At full width only five would fit, as 5 * 2000 + 4 * 60 = 10240 and a sixth needs 12300.
    // More than eight shows that the columns were narrowed before any was left out.
    EXPECT_GT(impressas, 8);
    EXPECT_LT(impressas, 20);
    // Columns are dropped from the end: if 12 are printed, the last is Coluna11 and the notice on
    // each page speaks of 8.
    EXPECT_TRUE(primeira.value(1).endsWith(QString("Coluna%1").arg(impressas - 1)));
    for (int pagina = 0; pagina < documento.paginas; ++pagina) {
        EXPECT_EQ(linhasDaPagina(documento, pagina).last(),
                  QString("%1 colunas não couberam na página").arg(20 - impressas));
    }
}

TEST(ListaImpressa, EveryWordIsPrintedOnceEvenOfARowTallerThanAPage) {
    QList<QStringList> linhas;
    // Row 50 holds 900 words, enough to run over a page end by itself, and the others hold from 0
    // to 8.
    for (int i = 0; i < 120; ++i)
        linhas << QStringList{QString("item%1").arg(i), QString("palavra ").repeated(i == 50 ? 900 : i % 9), "R$ 1,00"};
    ListaImpressa lista = rlt_impressao();
    lista.Titulo = "CONTAS A PAGAR";
    lista.lblestatus = "Total: R$ 120,00";
    lista.Grid = Grade::deTextos({{"Item", 2000}, {"Notas", 3000}, {"Valor", 1500, Qt::AlignRight}}, linhas);
    const Documento documento = paginar(lista, kEmpresa.momento);
    Bancada::fotografar(documento, "lista_impressa");

    conferirLeitura(documento);
    const QString texto = tudo(documento);
    // The count minds the case, so the title "Item" on each page does not add to it.
    EXPECT_EQ(texto.count("item"), 120);
    // The sum of i % 9 over 120 rows is 13 * 36 + 0 + 1 + 2 = 471; row 50 would have given 5 of
    // them but holds 900 instead, which makes 1366.
    EXPECT_EQ(texto.count("palavra"), 900 + 471 - 5);
    EXPECT_EQ(texto.count("Item | Notas | Valor"), documento.paginas);
    // The total belongs to the list as a whole, so unlike the titles it is not repeated on each
    // page.
    EXPECT_EQ(texto.count("Total: R$ 120,00"), 1);
    EXPECT_EQ(linhasDaPagina(documento, 1).last(),
              QString("Emitido em terça-feira, 10 de março de 2026 às 14:05:09 | Página atual: 2 de %1")
                  .arg(documento.paginas));
}

} // namespace
} // namespace orvalis
