/*
 * Fills the test database with a small sample book and offers resumo() to read one list column as
 * text. The constructor runs before each test body, so tests built on ComLivro find the rows in
 * place. Their expected strings spell out these dates, amounts and names, and an edit here shifts
 * rows and totals there.
 */
#pragma once

#include "reports/reports.h"
#include "store/centros.h"
#include "store/contas.h"
#include "store/contatos.h"
#include "support/teste.h"

namespace orvalis {

/// The same five entries on each side, and four movements, around today, 10 March 2026.
class ComLivro : public Teste {
protected:
    ComLivro() {
        for (const char* conta : {"Caixa", "Caixa 2", "Banco do Norte"})
            inserirConta(banco(), {QString::fromUtf8(conta), " ", {}});
        for (const Lado& lado : {kPagar, kReceber}) {
            // "AxB" would match "A_B" if a query read the underscore as an SQL wildcard.
            for (const char* centro : {"Aluguel", "A_B", "AxB"})
                inserirCentro(banco(), lado, QString::fromUtf8(centro));
            // Ana is inserted second, so order by name and order of insertion differ.
            for (const char* nome : {"Mariana Queiroz", "Ana"})
                inserirContato(banco(), lado, {.nome = QString::fromUtf8(nome), .tipo = "f"});
            lancar(lado, {{2026, 3, 10},
                          {2026, 4, 5},
                          reais("1.000,00"),
                          "Aluguel",
                          "Ana",
                          "Caixa",
                          kConcluido,
                          "d1",
                          "Sala <2> & copa"});
            // The last field replaces the R$ shown before the amount.
            lancar(lado, {{2026, 3, 1},
                          {2026, 3, 10},
                          reais("200,00"),
                          "A_B",
                          "Mariana Queiroz",
                          "Caixa 2",
                          kPendente,
                          "d2",
                          "Parcela 1 de 3",
                          "$"});
            // "ANA" and "pendente" repeat a name and a status in other casing, which the filters
            // must still match.
            lancar(lado, {{2026, 3, 31}, {2026, 3, 1}, reais("30,50"), "AxB", "ANA", "Caixa", "pendente", "d3"});
            lancar(lado, {{2026, 1, 31}, {2026, 2, 10}, reais("4,00"), "Água e esgoto", "Zeca", "-", kPendente, "d4"});
            // Same day and month a year earlier: this entry must stay out of the reports of today,
            // this month and this year.
            lancar(lado, {{2025, 3, 10}, {2025, 3, 10}, reais("5,00"), "Luz", "Álvaro", "Caixa", kConcluido, "d5"});
        }
        movimentar({{2026, 3, 10}, kDeposito, reais("1.000,00"), "Caixa", " - ", kConcluido, "Vendas do dia"});
        movimentar({{2026, 3, 1}, kTransferencia, reais("200,00"), "Caixa 2", "Banco do Norte"});
        // Later than today but within the year: the yearly report includes it, so its range does
        // not stop at the current day.
        movimentar({{2026, 12, 31}, kRetirada, reais("30,50"), "Caixa"});
        movimentar({{2025, 3, 10}, kRetirada, reais("4,00"), "Banco do Norte"});
    }

    /// One column without its blanks, as "a|b|c".
    QString resumo(const QString& lista, int indice) {
        EXPECT_TRUE(achar(lista)->isVisible()) << lista.toStdString();
        QStringList celulas = coluna(lista, indice);
        for (QString& celula : celulas)
            celula = celula.trimmed();
        return celulas.join('|');
    }

    /// The order of the period views and reports, as the lists' popups would hand it.
    OrdemDasVisoes ordem;
};

} // namespace orvalis
