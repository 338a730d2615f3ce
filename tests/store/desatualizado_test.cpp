/*
 * Plants rows by raw SQL and then writes to them through the store, which takes the row as it was
 * read and throws RegistroDesatualizado when the table no longer holds it. Each block keeps its
 * first reading and uses it again after a successful write has made it stale. The closing queries
 * show what those writes left in the tables.
 */
#include "store/compromissos.h"
#include "store/contas.h"
#include "store/contatos.h"
#include "support/teste.h"

namespace orvalis {
namespace {

using Desatualizado = Teste;

/// Rows as another program may leave them: NULLs, texts that are no amount, date or UTF-8. Read as the lists read
/// them, each is written once unchanged; the second write, from the same stale reading, is refused.
TEST_F(Desatualizado, AnOddRowIsWrittenAsReadAndOnlyOnce) {
    banco().executar("INSERT INTO pagar (Valor, data) VALUES ('abc', '31/02')");
    banco().executar("INSERT INTO bancario (Valor, estatus) VALUES ('9,999', NULL)");
    // FF is a byte that no UTF-8 text contains, so the decoded name cannot give back the stored
    // bytes, and the row must still be recognised as unchanged.
    banco().executar("INSERT INTO cliente (nome, cidade) VALUES (CAST(X'41FF42' AS TEXT), NULL)");
    banco().executar("INSERT INTO banco (banco, saldo) VALUES (NULL, 'x')");
    banco().executar("INSERT INTO compromisso (Titulo) VALUES (NULL)");

    const Registros pagar = consultar(banco(), Filtro(Tabela::Pagar));
    EXPECT_NO_THROW(baixarLancamento(banco(), pagar[0], ctx.hoje()));
    EXPECT_THROW(removerRegistro(banco(), pagar[0]), RegistroDesatualizado);

    const Registros movimentos = consultar(banco(), Filtro(Tabela::Bancario));
    EXPECT_NO_THROW(alterarMovimento(banco(), movimentos[0], {.data = ctx.hoje()}));
    EXPECT_THROW(removerRegistro(banco(), movimentos[0]), RegistroDesatualizado);

    const ContatosCompactos clientes(banco(), kReceber);
    const Contato cliente = clientes[0];
    EXPECT_NO_THROW(alterarContato(banco(), kReceber, cliente, {.codigo = cliente.codigo, .nome = "AB"}));
    EXPECT_THROW(removerContato(banco(), kReceber, cliente), RegistroDesatualizado);

    const Conta conta = lerContas(banco()).at(0);
    EXPECT_NO_THROW(removerConta(banco(), conta));
    EXPECT_THROW(removerConta(banco(), conta), RegistroDesatualizado);

    const Compromisso listado = lerCompromissos(banco(), std::nullopt, OrdemDaAgenda::DeCadastro).at(0);
    // The change goes through a fresh reading, which leaves listado as the stale one for the
    // removal below.
    EXPECT_NO_THROW(alterarCompromisso(banco(), *relerCompromisso(banco(), listado), {.local = "Sala"}));
    EXPECT_THROW(removerCompromisso(banco(), listado), RegistroDesatualizado);

    // Settling touches the status and keeps the text abc, while the movement is replaced whole:
    // its 9,999 and NULL give way to the defaults 0,00 and Pendente.
    EXPECT_EQ(sql("SELECT estatus, Valor FROM pagar UNION ALL SELECT estatus, Valor FROM bancario UNION ALL "
                  "SELECT nome, cidade FROM cliente UNION ALL SELECT Titulo, local FROM compromisso"),
              (QStringList{"Concluído|abc", "Pendente|0,00", "AB|", "|Sala"}));
    EXPECT_THAT(sql("SELECT banco FROM banco"), testing::IsEmpty());
}

} // namespace
} // namespace orvalis
