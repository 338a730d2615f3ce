/*
 * Fills a small account book before each test so that bank tests can compare against fixed
 * amounts. The constructor adds the accounts and then books rows through quitar and mover, which
 * mark them as settled; derived tests use the same helpers to add more.
 */
#pragma once

#include "bank/bank.h"
#include "store/contas.h"
#include "support/teste.h"

namespace orvalis {

inline constexpr AoFalhar kFalhaAoGravar{kErroAoCadastrar.texto, Icone::Aviso};

/// Two accounts whose names begin alike, with settled rows in March 2026 and rows that no figure may count.
class ComLivro : public Teste {
protected:
    ComLivro() {
        inserirConta(banco(), {"Caixa", "Loja <A> ", reais("1.000")});
        inserirConta(banco(), {"Caixa 2", " ", reais("234,50")});

        // These two rows lie on the first and last day of March, so both ends of the period must
        // be inclusive.
        quitar(kPagar, {2026, 3, 1}, "100,10", "CAIXA");
        quitar(kPagar, {2026, 3, 31}, "20", "Caixa 2");
        quitar(kReceber, {2026, 3, 5}, "1.500", "Caixa");
        mover(kDeposito, "100", "Caixa");
        mover(kRetirada, "40", "Caixa");
        mover(kTransferencia, "7", "Caixa 2", "Caixa");

        // Outside March, these two count only in wider ranges: without a period, expenses are
        // 100,10 + 20 + 3 = 123,10 and revenue is 1.500 + 5 = 1.505,00.
        quitar(kPagar, {1999, 12, 31}, "3", "Caixa");
        quitar(kReceber, {2026, 4, 1}, "5", "Caixa");
        // An unknown account or the lack of a settled status keeps the 999 rows out, and the
        // amount makes a leak easy to spot.
        quitar(kReceber, {2026, 3, 5}, "999", "Conta extinta");
        lancar(kPagar, {.valor = reais("999"), .origem = "Caixa"});
        movimentar({.valor = reais("999"), .origem = "Caixa"});
    }

    void quitar(const Lado& lado, QDate data, const QString& valor, const QString& conta) {
        lancar(lado, {.data = data,
                      .vencimento = {2026, 3, 15},
                      .valor = reais(valor),
                      .descricao = lado.escolher("Aluguel", "Vendas"),
                      .parte = lado.escolher("Silva & Filhos", "Ana"),
                      .origem = conta,
                      .estatus = kConcluido,
                      .documento = "NF 1 ",
                      .informacoes = "à vista "});
    }

    // The default destination is the text stored for a movement that has none.
    void mover(const QString& tipo, const QString& valor, const QString& origem, const QString& destino = " - ") {
        movimentar(
            {.movimento = tipo, .valor = reais(valor), .origem = origem, .destino = destino, .estatus = kConcluido});
    }

    void digitarPeriodo(const QString& inicio = "01032026", const QString& fim = "31032026") {
        digitar("cbodata1", inicio);
        digitar("cbodata2", fim);
    }
};

} // namespace orvalis
