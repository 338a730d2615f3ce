/*
 * Stores a thousand payables of the same huge amount and checks that the lists, reports, charts,
 * comparisons and mail text print their sum exact to the cent. The fixture writes its rows
 * straight into the database with one statement. One test leaves the last row to the entry form,
 * the other stores them all and then asks for one result after another. Both compare with the same
 * formatted total, so a sum that overflowed or lost a cent would show up as a different text.
 */
#include "analysis/analysis.h"
#include "mail/conteudo.h"
#include "reports/reports.h"
#include "shell/programa.h"
#include "statistics/statistics.h"
#include "store/centros.h"
#include "store/contas.h"
#include "store/contatos.h"

namespace orvalis {
namespace {

/// A thousand rows of the largest amount that a field takes: their total is beyond 64 bits of four decimals.
class Somas : public Programa {
protected:
    // Counted in ten-thousandths, one row is 9.999.999.999.999.900, so a signed 64-bit sum would
    // overflow at row 923. kTotal is kLinhas times kMaior and has to be changed along with either
    // of them.
    static constexpr int kLinhas = 1000;
    const QString kMaior = "999.999.999.999,99";
    const QString kTotal = "999.999.999.999.990,00";

    /// All but the last, stored at once, settled and dated today.
    void gravarQuaseTodas() { gravar(kLinhas - 1); }

    // The rows refer to the account, contact and cost centre by name, so the names here and in the
    // statement must agree. The recursive query counts from 1 to linhas, and gives one row even
    // for 0.
    void gravar(int linhas) {
        inserirConta(banco(), {"Caixa"});
        inserirContato(banco(), kPagar, {.nome = "Fontes"});
        inserirCentro(banco(), kPagar, "Luz");
        banco().executar(QString("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                 "INSERT INTO pagar (estatus, origem, fornecedor, data, descricao, Valor, vencimento, "
                                 "moeda) SELECT 'Concluído', 'Caixa', 'Fontes', '2026/03/10', 'Luz', '%2', "
                                 "'2026/03/10', 'R$' FROM n")
                             .arg(linhas)
                             .arg(kMaior));
    }
};

TEST_F(Somas, TheSaveOfTheThousandthLargestAmountSucceedsAndEveryTotalIsExact) {
    gravarQuaseTodas();
    comecar();
    clicar("cmdadicionard");
    escolher("frmadicionar/cboorigem", "Caixa");
    digitar("frmadicionar/txtdescricao", "Luz");
    digitar("frmadicionar/cbotipo", "Fontes");
    digitar("frmadicionar/txtvalor", kMaior);
    digitar("frmadicionar/txtvencimento", "10032026");
    escolher("frmadicionar/cboestatus", kConcluido);
    clicar("frmadicionar/cmdinserir");
    EXPECT_EQ(mensagem(), Mensagem{});
    EXPECT_FALSE(aberta("frmadicionar"));
    // The amount is compared as text: the row saved by the form must be written exactly like the
    // 999 inserted directly.
    EXPECT_EQ(sql("SELECT count(*) FROM pagar WHERE Valor = '" + kMaior + "'"), QStringList{"1000"});

    EXPECT_EQ(achar<Lista>("frmprincipal/lstpagar")->model()->rowCount(), kLinhas);
    // Every row is settled, so the amount paid equals the whole and nothing is pending.
    EXPECT_EQ(texto("frmprincipal/lblpagarest"), "1000 cadastros  -  Total de despesas: R$ " + kTotal +
                                                     "  -  Total pago: R$ " + kTotal + "  -  Total pendente: R$ 0,00");

    retmespagar(ctx);
    EXPECT_EQ(texto("frmrelatorio/lblgeral"), "Total de cadastros no mês de (março de 2026): 1000\r\n"
                                              "Total de despesas: R$ " +
                                                  kTotal + " - Total pago: R$ " + kTotal +
                                                  " - Total pendente: R$ 0,00");
}

TEST_F(Somas, StatisticsChartsBalancesComparisonsGoalsAndMailAddThemExactly) {
    gravar(kLinhas);
    const QString total = "R$ " + kTotal;
    const auto pedir = [&](void (*comando)(Contexto&)) { ctx.tentar(nullptr, [&] { comando(ctx); }); };

    pedir(estmespagar);
    EXPECT_EQ(texto("frmestatisticas/lbltotal"), total);
    EXPECT_EQ(texto("frmestatisticas/lbltotalpg"), total);
    pedir(gramespagar);
    EXPECT_EQ(texto("frmgrafico/lbltotal"), total);

    pedir(comparardesp);
    escolher("XTab1", "Comparativo entre meses");
    escolher("cbomes1", "Fevereiro");
    escolher("cboanomes1", "2026");
    escolher("cbomes2", "Março");
    escolher("cboanomes2", "2026");
    clicar("cmdmes");
    // February has no rows, so the difference between the months is the whole total.
    EXPECT_THAT(texto("txtresultado2").split("\n\n"),
                testing::Contains("Valor total de despesas: mês de Fevereiro/2026 (R$ 0,00) - mês de: Março/"
                                  "2026 (" +
                                  total + ")\nDiferença de " + total));

    pedir(metadesp);
    escolher("cbomesdesp", "Março");
    escolher("cboanodesp", "2026");
    digitar("txtvalordesp", "10");
    clicar("cmddesp");
    // March has 31 days: 999.999.999.999.990 / 31 = 32.258.064.516.128,709..., rounded to ,71. The
    // goal of 10 leaves the total less 10.
    EXPECT_THAT(
        texto("txtresultadodesp").split('\n'),
        testing::IsSupersetOf({"Valor Efetivado: " + total, QString("Média diária efetivada: R$ 32.258.064.516.128,71"),
                               QString("Estatus: A meta foi atingida com sobra de R$ 999.999.999.999.980,00")}));

    comecar();
    escolher("frmprincipal/xtab", "Caixa e banco");
    // The account has no opening balance, so its balance is the total with the sign turned.
    EXPECT_EQ(linha("frmprincipal/lstcaixabanco", 0)[1], "R$ -" + kTotal);
    EXPECT_THAT(texto("frmprincipal/txtresucaixa"), Contem("Valor total em caixa/banco\nR$ -" + kTotal));

    Pedido pedido{.incluirreceber = false, .incluirbancario = false};
    EXPECT_THAT(CarregarDadosEstatisticas(banco(), pedido, ctx.hoje()), Contem("<b>Total geral:</b> " + total));
}

} // namespace
} // namespace orvalis
