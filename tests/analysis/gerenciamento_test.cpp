/*
 * Checks the window that lists expenses or income by one criterion at a time, sorted by entry
 * date, with a total below. Each test stores data, opens the window with abrirGerenciamento, marks
 * an option and reads the list that the query button fills. The window is shared by both sides,
 * and so is the sort direction. Tests that expect an empty or failed query fill the list
 * beforehand, so that clearing and keeping can be told apart.
 */
#include "analysis/analysis.h"
#include "store/contas.h"
#include "store/contatos.h"
#include "support/teste.h"

namespace orvalis {
namespace {

class JanelaDeGerenciamento : public Teste {
protected:
    // The names are chosen to trip a careless query: an apostrophe, an underscore that SQL's LIKE
    // would let stand for the x in AxB, and an accented capital that differs from the contact's
    // spelling.
    void preencher(const Lado& lado) {
        for (const char* nome : {"D'Ávila", "A_B", "AxB"})
            inserirContato(banco(), lado, {.nome = QString::fromUtf8(nome)});
        lancar(lado, {{2026, 3, 5}, {2027, 1, 1}, reais("1.200"), "Aluguel", "D'ÁVILA", "Caixa", kConcluido});
        lancar(lado, {{2026, 1, 31}, {2027, 1, 1}, reais("34,50"), "Água", "A_B", "Caixa 2"});
        // The total adds amounts whatever their currency: 1.200 + 34,50 + 5 = 1.239,50, labelled
        // R$.
        lancar(lado, {.data = {2026, 2, 1}, .valor = reais("5"), .descricao = "Luz", .parte = "AxB", .moeda = "US$"});
    }

    // Runs the query again on each call, so it also serves as the click when the result is
    // ignored.
    QString despesas() {
        clicar("cmdconsultardesp");
        return coluna("lstdespesas", 1).join(' ');
    }
};

TEST_F(JanelaDeGerenciamento, OnlyTheCriterionThatIsOnSelects) {
    preencher(kPagar);
    for (const char* nome : {"Caixa 2", "Caixa"})
        inserirConta(banco(), {QString::fromUtf8(nome)});
    abrirGerenciamento(ctx, kPagar);
    EXPECT_EQ(texto("lbltotaldesp"), "Valor Total: R$ 0,00");
    // A supplier is already chosen, but without its option marked it must not narrow the list.
    EXPECT_EQ(texto("cbofornecedordesp"), "AxB");
    EXPECT_EQ(despesas(), "Água Luz Aluguel");
    EXPECT_EQ(linha("lstdespesas", 1), (QStringList{"01/02/2026", "Luz", "US$ 5,00"}));
    EXPECT_EQ(texto("lbltotaldesp"), "Valor total R$ 1.239,50");
    fotografar("frmgerenciamento");

    marcar("optfornecedordesp");
    escolher("cbofornecedordesp", "A_B");
    EXPECT_EQ(despesas(), "Água");
    escolher("cbofornecedordesp", "D'Ávila");
    EXPECT_EQ(despesas(), "Aluguel");
    marcar("optestatusdesp");
    EXPECT_EQ(despesas(), "Aluguel");
    marcar("optpendentedesp");
    EXPECT_EQ(despesas(), "Água Luz");
    marcar("optorigemdesp");
    EXPECT_EQ(despesas(), "Aluguel");
    marcar("optdatadesp");
    // Both dates are inclusive, as Água and Luz lie exactly on them: 34,50 + 5 = 39,50.
    digitar("cbodata1p", "31012026");
    digitar("cbodata2p", "01022026");
    EXPECT_EQ(despesas(), "Água Luz");
    EXPECT_EQ(texto("lbltotaldesp"), "Valor total R$ 39,50");
}

// The direction set in one panel must appear in the other, both ways, even though the window is
// already open.
TEST_F(JanelaDeGerenciamento, BothPanelsShowTheOneDirection) {
    preencher(kPagar);
    preencher(kReceber);
    abrirGerenciamento(ctx, kPagar);
    marcar("optdescr");
    abrirGerenciamento(ctx, kReceber);
    EXPECT_EQ(texto("frmgerenciamento"), "Gerenciamento de receitas");
    EXPECT_FALSE(achar("picdespesas")->isVisible());
    for (const char* data : {"cbodata1r", "cbodata2r"})
        EXPECT_TRUE(achar(QString::fromUtf8(data))->font().bold()) << data;
    EXPECT_TRUE(achar<QAbstractButton>("optdesclucros")->isChecked());
    clicar("cmdconsultarlucros");
    EXPECT_EQ(coluna("lstlucros", 1).join(' '), "Aluguel Luz Água");

    marcar("optasclucros");
    abrirGerenciamento(ctx, kPagar);
    EXPECT_TRUE(achar<QAbstractButton>("optascr")->isChecked());
    EXPECT_EQ(despesas(), "Água Luz Aluguel");
}

TEST_F(JanelaDeGerenciamento, AnEmptyResultSaysWhatWasLookedFor) {
    const qint64 codigo = lancar(kPagar, {.valor = reais("8")});
    inserirConta(banco(), {"Caixa"});
    abrirGerenciamento(ctx, kPagar);
    despesas();
    // Deleted only after a first query, so the list has a row to lose and the boxes keep their
    // choices.
    remover(Tabela::Pagar, codigo);
    digitar("cbodata1p", "01012026");
    digitar("cbodata2p", "02012026");
    const std::pair<const char*, const char*> casos[] = {
        {"opttodasdesp", "Não há nenhuma conta cadastrada em contas a pagar!"},
        {"optfornecedordesp", "Não há nenhum despesa cadastrada com o fornecedor "},
        {"optestatusdesp", "Não há nenhuma despesa cadastrada com o estatus Concluído"},
        {"optorigemdesp", "Não há nenhum despesa cadastrada na conta Caixa"},
        {"optdatadesp", "Não há nenhum despesa cadastrada entre a data 01/01/2026 e 02/01/2026"},
    };
    for (const auto& [opcao, aviso] : casos) {
        marcar(QString::fromUtf8(opcao));
        despesas();
        EXPECT_EQ(mensagem(), (Mensagem{"Gerenciamento", QString::fromUtf8(aviso), Icone::Aviso}));
        EXPECT_EQ(achar<Lista>("lstdespesas")->numeroDeLinhas(), 0);
        EXPECT_EQ(texto("lbltotaldesp"), "Valor total R$ 0,00");
    }
}

TEST_F(JanelaDeGerenciamento, AMissingDateEmptiesTheListBeforeItsMessageAndAFailedQueryLeavesIt) {
    preencher(kPagar);
    abrirGerenciamento(ctx, kPagar);
    const QString antes = despesas();
    ASSERT_EQ(antes, "Água Luz Aluguel");
    marcar("optdatadesp");
    digitar("cbodata1p", "01012026");
    // Starts at -1 so that 0 proves the message appeared and found the list already empty.
    int linhasDuranteAMensagem = -1;
    dialogos.duranteAMensagem = [&](const Mensagem&) {
        linhasDuranteAMensagem = achar<Lista>("lstdespesas")->numeroDeLinhas();
    };
    EXPECT_EQ(despesas(), "");
    EXPECT_EQ(linhasDuranteAMensagem, 0);
    EXPECT_EQ(mensagem(), (Mensagem{"info", "As datas devem ser preenchidas!", Icone::Aviso}));
    // Only the list is emptied; the total stays from the query before.
    EXPECT_EQ(texto("lbltotaldesp"), "Valor total R$ 1.239,50");
    // Removed because the handler must not run for the later messages.
    dialogos.duranteAMensagem = {};

    marcar("opttodasdesp");
    EXPECT_EQ(despesas(), antes);
    estragar("pagar");
    EXPECT_EQ(despesas(), antes);
    esperarErro(kTabelaEstragada);
    EXPECT_EQ(texto("lbltotaldesp"), "Valor total R$ 1.239,50");
}

} // namespace
} // namespace orvalis
