/*
 * Drives the report of a single cost or profit centre through its windows, as a user would, and
 * reads back what the result window shows. The fixture stores the same entries for either side of
 * the accounts, opens the filter window and types March 2026 into it, so a test has only to choose
 * the date rule and press the button. The second test goes through the refusals in the order in
 * which the window checks them.
 */
#include "analysis/analysis.h"
#include "store/centros.h"
#include "support/teste.h"

namespace orvalis {
namespace {

class RelatorioDeCentros : public Teste {
protected:
    void preparar(const Lado& lado) {
        for (const char* centro : {"Obra 2", "Obra"})
            inserirCentro(banco(), lado, QString::fromUtf8(centro));
        // Entered in March but due on 1 April, so the filter by entry date takes this row and the
        // filter by due date drops it.
        lancar(lado, {{2026, 3, 31}, {2026, 4, 1}, reais("100"), "Obra", "Ana", "Caixa"});
        lancar(lado, {{2026, 3, 1}, {2026, 3, 2}, reais("1.000,05"), "OBRA", "Zeca", "Caixa", kConcluido});
        lancar(lado, {{2026, 3, 5}, {2026, 3, 5}, reais("7"), "Obra 2"});
        abrirRelatorioDeCentros(ctx, lado);
        digitar(lado.escolher("cbodata1c", "cbodata1l"), "01032026\t31032026");
    }
};

TEST_F(RelatorioDeCentros, ListsOneCentreByEntryDateOrByDueDate) {
    preparar(kPagar);
    fotografar("frmconfrelatorio2");
    clicar("cmdcentrocusto");
    EXPECT_FALSE(aberta("frmconfrelatorio2"));
    EXPECT_EQ(texto("LBLTIPO"), "CENTRO DE CUSTO");
    // OBRA counts as the centre Obra whatever its case, while Obra 2 is another centre and its R$
    // 7,00 stays out.
    EXPECT_EQ(coluna("lstpagar", 5), (QStringList{"R$ 100,00 ", "R$ 1.000,05 "}));
    // The period is the difference of the two dates, 31 - 1 = 30, and does not count both ends.
    EXPECT_EQ(texto("lblsubtitulo"),
              "Relatório gerado entre as datas de 01/03/2026 e 31/03/2026 - Período de 30 dias.");

    preparar(kReceber);
    EXPECT_EQ(texto("frmconfrelatorio2"), "Relatório de centro de lucro");
    marcar("optvencl");
    clicar("cmdcentrolucro");
    fotografar("frmrelatorio", "relatorio-de-centro");
    EXPECT_EQ(coluna("lstreceber", 3), QStringList{"Zeca "});
    EXPECT_FALSE(achar("lstpagar")->isVisible());
    EXPECT_EQ(texto("lblsubtitulo"),
              "Relatório gerado entre os vencimentos de 01/03/2026 e 31/03/2026 - Período de 30 dias.");
    EXPECT_EQ(texto("lblgeral"), "Total de cadastros no período: 1 (entre 01/03/2026 e 31/03/2026)\r\n"
                                 "Total de receitas: R$ 1.000,05 - Total pago: R$ 1.000,05 - Total pendente: R$ 0,00");
}

TEST_F(RelatorioDeCentros, ChecksKeepTheWindowOpen) {
    abrirRelatorioDeCentros(ctx, kPagar);
    clicar("cmdcentrocusto");
    EXPECT_EQ(mensagem(), (Mensagem{"Erro", "As datas que deseja filtrar devem ser definidas!", Icone::Aviso}));
    digitar("cbodata1c", "01032026\t31032026");
    clicar("cmdcentrocusto");
    EXPECT_EQ(mensagem(), (Mensagem{"Orvalis", "O centro de custo deve ser selecionado!", Icone::Aviso}));

    preparar(kPagar);
    // The end stays at 31/03/2026, so the range runs backwards; it is not refused but finds no
    // rows.
    digitar("cbodata1c", "01042026");
    clicar("cmdcentrocusto");
    EXPECT_EQ(mensagem(), (Mensagem{"Info", "A pesquisa não retornou resultados!", Icone::Informacao}));
    estragar("pagar");
    clicar("cmdcentrocusto");
    esperarErro(kTabelaEstragada);
    EXPECT_FALSE(aberta("frmrelatorio"));
    clicar("cmdcancela1");
    EXPECT_FALSE(aberta("frmconfrelatorio2"));
}

} // namespace
} // namespace orvalis
