/*
 * Checks reading, totals, balances and grouped writes of the store against a real database. The
 * tests enter rows through the fixture's helpers, or by raw SQL where the program would not write
 * such a row, and compare what comes back. Entries are numbered from 1 in the order they are made,
 * so a string of codes tells both which rows were found and in what order.
 */
#include "core/totais.h"
#include "store/centros.h"
#include "store/contas.h"
#include "support/teste.h"

namespace orvalis {
namespace {

class Livro : public Teste {
protected:
    // Joins the codes without a separator, which reads unambiguously while a test has fewer than
    // ten entries.
    QString codigos(const Filtro& filtro) {
        QString codigos;
        for (const Registro& registro : consultar(banco(), filtro))
            codigos += registro.texto(Campo::Codigo);
        return codigos;
    }
    const Filtro pagar{Tabela::Pagar};
};

TEST_F(Livro, FiltersAndOrdersByWhatTheTextsMean) {
    lancar(kPagar, {.data = {2026, 3, 31},
                    .valor = reais("1000"),
                    .parte = "Zeca",
                    .origem = "Caixa",
                    .documento = "nota fiscal b"});
    lancar(kPagar, {.data = {2026, 4, 1},
                    .valor = reais("200"),
                    .parte = "JOÃO",
                    .origem = "Caixa 2",
                    .documento = "nota fiscal Á"});
    lancar(kPagar, {.data = {2026, 3, 1},
                    .valor = reais("200"),
                    .parte = "Álvaro",
                    .origem = "CAIXA",
                    .documento = "NOTA FISCAL C"});
    lancar(kPagar, {.data = {2026, 2, 28}, .valor = reais("9"), .parte = "João", .documento = "Nota fiscal a"});

    // Both ends of a period belong to it: March takes in the entries of the 1st and the 31st, and
    // leaves out 28 February and 1 April.
    EXPECT_EQ(codigos(Filtro(pagar).entre(Periodo::mes(ctx.hoje()))), "13");
    EXPECT_EQ(codigos(Filtro(pagar).entre(Periodo::dia({2026, 3, 31}))), "1");
    EXPECT_EQ(codigos(Filtro(pagar).entre(Periodo::dia(ctx.hoje()), Campo::Vencimento)), "1234");
    // A period that ends before it starts matches nothing and is not turned round.
    EXPECT_EQ(codigos(Filtro(pagar).entre(Periodo{{2026, 4, 1}, {2026, 3, 1}})), "");
    // Equality ignores case but takes the whole text, so CAIXA matches and Caixa 2 does not.
    EXPECT_EQ(codigos(Filtro(pagar).onde(Campo::Origem, Criterio::igual("caixa"))), "13");
    EXPECT_EQ(codigos(Filtro(pagar).onde(Campo::Parte, Criterio::igual("joão")).ordenadoPor(Campo::Data)), "42");
    // By amount the order is 9, 200, 200, 1000; compared as texts, 1000 would come first and 9
    // last.
    EXPECT_EQ(codigos(Filtro(pagar).ordenadoPor(Campo::Valor)), "4231");
    // Descending turns the amounts round but not the ties: entries 2 and 3, both of 200, stay in
    // ascending code.
    EXPECT_EQ(codigos(Filtro(pagar).ordenadoPor(Campo::Valor, Sentido::Decrescente)), "1234");
    // Álvaro sorts among the names in A, whereas by character code it would follow Zeca. JOÃO and
    // João are equal keys, so code 2 goes before 4.
    EXPECT_EQ(codigos(Filtro(pagar).ordenadoPor(Campo::Parte)), "3241");
    EXPECT_EQ(codigos(Filtro(pagar).ordenadoPor(Campo::Parte, Sentido::Decrescente)), "1243");
    EXPECT_EQ(codigos(Filtro(pagar).ordenadoPor(Campo::Documento)), "4213");
    // Sorted again from another order, equal keys still go by code.
    Registros lidos = consultar(banco(), Filtro(pagar).ordenadoPor(Campo::Valor));
    QString novaOrdem;
    // A stable sort would not be enough here: going from 3241 to the order by amount, it would
    // keep 3 before 2 and give 4321 instead of 4231.
    for (const Ordem ordem : {Ordem{Campo::Parte}, Ordem{Campo::Valor}, Ordem{Campo::Codigo, Sentido::Decrescente}}) {
        lidos.ordenar(ordem);
        for (const Registro& registro : lidos)
            novaOrdem += registro.texto(Campo::Codigo);
        novaOrdem += ' ';
    }
    EXPECT_EQ(novaOrdem, "3241 4231 4321 ");
    // Spellings that differ in case are listed once, here as the earliest entry has them: JOÃO
    // from entry 2, Caixa from entry 1. The dash is the origin of entry 4, which was given none.
    EXPECT_EQ(nomesEmUso(banco(), Tabela::Pagar, {Campo::Parte, Campo::Origem}),
              (QList<QStringList>{{"Álvaro", "JOÃO", "Zeca"}, {"-", "Caixa", "Caixa 2"}}));
}

TEST_F(Livro, RowsWrittenByHandAreShownAsStoredAndAddNothing) {
    lancar(kReceber, {.valor = reais("10"), .parte = "ANA"});
    lancar(kReceber, {.valor = reais("0,01"), .parte = "Ana", .estatus = "pendente"});
    banco().executar("INSERT INTO receber (data, Valor, documento, moeda) VALUES ('ontem', 'dez', 'NF 1', '€')");

    const Registros lidos = consultar(banco(), Filtro(Tabela::Receber));
    const Registro& manual = lidos[2];
    EXPECT_EQ((QStringList{manual.texto(Campo::Data), manual.texto(Campo::Vencimento), manual.valorComMoeda(),
                           manual.documento(), manual.parte()}),
              (QStringList{"ontem", "", "€ dez", "NF 1", ""}));

    // By the exact rule, whatever is not spelled Pendente counts as settled: the lower-case
    // pendente and the row without a status make the 2, and 10 remains pending.
    const Totais exatos = totalizar(lidos);
    EXPECT_EQ(exatos.todos.quantidade, 3);
    EXPECT_EQ(exatos.concluidos.quantidade, 2);
    EXPECT_EQ(exatos.pendentes.valor, reais("10"));
    // With case ignored, pendente is pending too, which gives 10 + 0,01. The row without a status
    // is no longer settled, and its amount dez adds nothing under either rule.
    const Totais ignorandoMaiusculas = totalizar(lidos, RegraDoEstatus::IgnorandoMaiusculas);
    EXPECT_EQ(ignorandoMaiusculas.concluidos.quantidade, 0);
    EXPECT_EQ(ignorandoMaiusculas.pendentes.valor, reais("10,01"));
    EXPECT_EQ(TotaisPorNome(lidos, Campo::Parte).de("ana").todos.valor, reais("10,01"));
}

TEST_F(Livro, BalancesCountSettledRowsOfTheWholeNameInThePeriod) {
    inserirConta(banco(), {"Poupança", " ", reais("1000")});
    inserirConta(banco(), {"Poupança 2", " ", {}});
    EXPECT_THROW(inserirConta(banco(), {"POUPANÇA"}), NomeDuplicado);
    // Counts against Poupança despite the capitals, but falls outside the current year. The 7 of
    // the next entry is pending and enters no balance.
    lancar(kPagar, {.data = {1999, 1, 1}, .valor = reais("50"), .origem = "POUPANÇA", .estatus = kConcluido});
    lancar(kPagar, {.valor = reais("7"), .origem = "Poupança"});
    lancar(kReceber, {.valor = reais("80"), .origem = "Poupança", .estatus = kConcluido});
    movimentar({{}, kDeposito, reais("0,20"), "Poupança", " - ", kConcluido});
    movimentar({{}, kRetirada, reais("0,05"), "Poupança 2", " - ", kConcluido});
    movimentar({{}, kTransferencia, reais("100"), "Poupança", "Poupança 2", kConcluido});

    const auto atuais = [&](std::optional<Periodo> periodo) {
        const auto saldos = calcularSaldos(banco(), periodo);
        return saldos.at(0).atual().texto() + ' ' + saldos.at(1).atual().texto();
    };
    // Poupança: 1000 - 50 + 80 + 0,20 - 100 = 930,20. Poupança 2: 0 - 0,05 + 100 = 99,95, so a
    // transfer leaves one account and enters the other.
    EXPECT_EQ(atuais({}), "930,20 99,95");
    // Without the 50 of 1999 the first balance is 980,20. The opening 1000 counts whatever the
    // period, as the 950,00 up to 2000 also shows.
    EXPECT_EQ(atuais(Periodo::ano(ctx.hoje())), "980,20 99,95");
    EXPECT_EQ(atuais(Periodo::ate({2000, 1, 1})), "950,00 0,00");
}

TEST_F(Livro, ASeriesIsStoredWholeOrNotAtAllAndAGoneRowIsNotChanged) {
    std::vector<Lancamento> serie(3, {.data = ctx.hoje(), .vencimento = ctx.hoje()});
    serie[2].documento = "ruim";
    // From here on the table refuses the third entry of the series, after two that it would
    // accept; the count of 0 shows that those two were undone.
    impor("pagar", "documento <> 'ruim'");
    EXPECT_THROW(inserirLancamentos(banco(), kPagar, serie), Falha);
    EXPECT_EQ(contarRegistros(banco(), Tabela::Pagar), 0);

    const Registros removido = consultarPorCodigo(banco(), Tabela::Pagar, lancar(kPagar, {}));
    removerRegistro(banco(), removido[0]);
    // Another entry is added after the removal, so the table is not empty when the stale reading
    // is used; whatever code the new row has, it must not be changed in place of the removed one.
    lancar(kPagar, {});
    EXPECT_THROW(alterarLancamento(banco(), removido[0], serie[0]), RegistroDesatualizado);
}

TEST_F(Livro, ACentreIsRenamedWithItsEntriesOrNotAtAll) {
    inserirCentro(banco(), kPagar, "Água");
    inserirCentro(banco(), kPagar, "Gás");
    for (const char* descricao : {"Água", "ÁGUA", "Água 2"})
        lancar(kPagar, {.descricao = QString::fromUtf8(descricao)});
    EXPECT_THROW(inserirCentro(banco(), kPagar, "GÁS"), NomeDuplicado);
    EXPECT_THROW(renomearCentro(banco(), kPagar, "Água", "GÁS"), NomeDuplicado);

    // A centre may take another spelling of its own name, though that would be a duplicate for any
    // other centre. Its entries follow in whatever case they have it, and Água 2 is left alone as
    // a different name.
    renomearCentro(banco(), kPagar, "Água", "água");
    EXPECT_EQ(sql("SELECT descricao FROM pagar"), (QStringList{"água", "água", "Água 2"}));
    impor("pagar", "descricao <> 'Luz'");
    // The entries refuse the new name, so the centre has to keep the old one as well.
    EXPECT_THROW(renomearCentro(banco(), kPagar, "água", "Luz"), Falha);
    EXPECT_EQ(nomesDosCentros(banco(), kPagar), (QStringList{"água", "Gás"}));
}

} // namespace
} // namespace orvalis
