/*
 * Drives the service order from typing to printing. The fixture opens the window and adds products
 * by keyboard, and the tests check the lists, the refusals and the printed totals. The last test
 * needs no window: it builds an order directly and looks at how its lines fall on the pages.
 */
#include "agenda/agenda.h"
#include "agenda/ordem_de_servico.h"
#include "support/teste.h"

#include <QClipboard>

namespace orvalis {
namespace {

class OrdemImpressa : public Teste {
protected:
    void SetUp() override { abrirOrdemDeServico(ctx); }
    // Tabs part the seven fields, from the name to the price in sixth place and the quantity in
    // seventh.
    void produto(const QString& teclas) {
        clicar("cmdadpro");
        teclar(teclas);
        fotografar("frmcadprodorc");
        teclar(Qt::Key_A, Qt::AltModifier);
    }
};

TEST_F(OrdemImpressa, PrintsItsLinesAndTheirTotals) {
    teclar("Oficina Central\tRua das Flores, 10\t3333-1234\tMaria Souza");
    produto("Notebook\tAcme\tX1\t42\tUsado\t1234,5\t3,7");
    produto("Engano\t\t\t\t\t9\t");
    produto("Desconto\t\t\t\t\t10\t-1,5");
    // Quantities are rounded down to whole numbers, so 3,7 becomes 3 and -1,5 becomes -2; an empty
    // one counts as 1.
    EXPECT_EQ(coluna("lstprodutos", 6), (QStringList{"3", "1", "-2"}));
    fotografar("frmordemserv");
    // Takes out the second product, whose 9 must not reach the totals.
    achar<Lista>("lstprodutos")->selecionar(1);
    clicar("cmdrempro");
    escolher("XTab1", "Controle de Serviços");
    clicar("cmdadserv");
    teclar(" Limpeza \tInterna\t80");
    fotografar("frmcadservord");
    clicar("cmdadicionar");
    fotografar("frmordemserv", "frmordemserv-servicos");

    clicar("cmdimprimir");
    ASSERT_EQ(impressos.size(), 1);
    fotografar(impressos[0], "ordem_impressa");
    EXPECT_THAT(linhasDaPagina(impressos[0]),
                testing::IsSupersetOf(QStringList{"Telefone de contato: 3333-1234", "ORDEM DE SERVIÇO",
                                                  "Nome do cliente: Maria Souza", "Valor:  | R$ 1.234,50",
                                                  "Tipo de serviço:  | Limpeza", "Total de produtos: | R$ 3.683,50",
                                                  "Total de serviços: | R$ 80,00", "Total a pagar: | R$ 3.763,50"}));
}

TEST_F(OrdemImpressa, RefusesALineThatCouldNotBePrinted) {
    // A name of spaces counts as none, and the price is checked before the quantity.
    const char* const casos[][2] = {{" \t\t\t\t\t1", "O nome do produto deve ser digitado!"},
                                    {"Cabo", "O valor do produto deve ser digitado!"},
                                    {"Cabo\t\t\t\t\tdez\t1", "\"dez\" não é um valor válido."},
                                    {"Cabo\t\t\t\t\t0.500\t1", "\"0.500\" não é um valor válido."},
                                    {"Cabo\t\t\t\t\t1\tdois", "A quantidade deve ser digitada!"}};
    for (const auto& [teclas, aviso] : casos) {
        produto(QString::fromUtf8(teclas));
        EXPECT_EQ(mensagem(), (Mensagem{"Erro", QString::fromUtf8(aviso), Icone::Aviso}));
        // A refused line leaves its window open, so it is closed before the next case.
        clicar("cmdcancelar");
    }
    EXPECT_EQ(achar<Lista>("lstprodutos")->numeroDeLinhas(), 0);

    // Price and quantity are each accepted, but their product, 810 quadrillion, is too large. The
    // error appears only on printing, and no page may come out.
    produto("Ouro\t\t\t\t\t900000000000\t900000");
    clicar("cmdimprimir");
    EXPECT_THAT(mensagem().texto, Contem(" Ocorreu um erro ao tentar imprimir"));
    EXPECT_TRUE(impressos.isEmpty());

    clicar("cmdadpro");
    // Closing the order must take the open product window with it.
    clicar("frmordemserv/cmdsair");
    EXPECT_FALSE(aberta("frmcadprodorc"));
}

TEST_F(OrdemImpressa, ALineTakesAPastedSignAsATypedOne) {
    escolher("XTab1", "Controle de Serviços");
    // The sign is pasted along with the number in the first case and typed before the pasted
    // number in the second; both must end up negative.
    for (const auto& [teclas, colado] : {std::pair{"", "-5"}, {"-", "1,5"}}) {
        clicar("cmdadserv");
        teclar(QString("Desconto\t\t") + QString::fromUtf8(teclas));
        QGuiApplication::clipboard()->setText(QString::fromUtf8(colado));
        teclar(Qt::Key_V, Qt::ControlModifier);
        clicar("cmdadicionar");
    }
    EXPECT_EQ(coluna("lstservicos", 2), (QStringList{"R$ -5,00", "R$ -1,50"}));
}

TEST(OrdemEmPaginas, NoLineAndNotTheSummaryIsSplitByAPage) {
    OrdemDeServico ordem{.empresa = "Oficina"};
    // Enough lines to fill three pages. Each carries its texts for printing and, apart from them,
    // the value that is added up: 14 times 1 and 9 times 2 give the 32,00 expected below.
    for (int i = 0; i < 14; ++i)
        ordem.produtos.push_back({{QString("Peça %1").arg(i), "", "", "", "", "R$ 1,00", "1"}, reais("1")});
    for (int i = 0; i < 9; ++i)
        ordem.servicos.push_back({{QString("Serviço %1").arg(i), "", "R$ 2,00"}, reais("2")});
    const Documento documento =
        documentoDaOrdem(ordem, Identidade{.nome = "Orvalis", .momento = QDateTime(QDate(2026, 3, 10), QTime(14, 5))});
    ASSERT_GE(documento.paginas, 3);
    const auto quantas = [](const QStringList& linhas, const QString& inicio) {
        return std::ranges::count_if(linhas, [&](const QString& linha) { return linha.startsWith(inicio); });
    };
    for (int pagina = 0; pagina < documento.paginas; ++pagina) {
        const QStringList linhas = linhasDaPagina(documento, pagina);
        // A product begins with its name and ends with its quantity, so equal counts on a page
        // mean that none was cut in two.
        EXPECT_EQ(quantas(linhas, "Nome do produto:"), quantas(linhas, "Quantidade:")) << pagina;
        // Products print a value as well, so theirs are subtracted to leave those of the services.
        EXPECT_EQ(quantas(linhas, "Tipo de serviço:"), quantas(linhas, "Valor:") - quantas(linhas, "Nome do produto:"))
            << pagina;
    }
    const QStringList ultima = linhasDaPagina(documento, documento.paginas - 1);
    EXPECT_THAT(ultima, testing::IsSupersetOf(QStringList{"RESUMO", "Total a pagar: | R$ 32,00"}));
    // The closing line with the time must appear just once on the last page.
    EXPECT_EQ(quantas(ultima, "Gerado "), 1);
}

} // namespace
} // namespace orvalis
