/*
 * Common ground for the entry tests: a fixture that fills the registers, records news and reads
 * rows back as text. The constructor inserts the names first and connects its listeners
 * afterwards, so noticias starts empty and holds only what a test causes.
 */
#pragma once

#include "entries/entries.h"
#include "store/centros.h"
#include "store/contas.h"
#include "store/contatos.h"
#include "support/teste.h"

namespace orvalis {

inline Mensagem aviso(const QString& texto) {
    return {"Erro", texto, Icone::Aviso};
}

/// A book with a few names in each register, none in alphabetical order, and an ear for the main window's news.
class TesteDeLancamentos : public Teste {
protected:
    TesteDeLancamentos() {
        for (const char* conta : {"Caixa", "Banco Azul"})
            inserirConta(banco(), {QString::fromUtf8(conta)});
        for (const char* nome : {"Papelaria Sul", "Padaria Norte", "Águas da Serra"})
            inserirContato(banco(), kPagar, {.nome = QString::fromUtf8(nome)});
        for (const char* nome : {"Zeca", "Ana"})
            inserirContato(banco(), kReceber, {.nome = QString::fromUtf8(nome)});
        for (const char* centro : {"Luz", "Aluguel"})
            inserirCentro(banco(), kPagar, QString::fromUtf8(centro));
        for (const char* centro : {"Vendas", "Serviços"})
            inserirCentro(banco(), kReceber, QString::fromUtf8(centro));
        ouvir(&Avisos::registroGravado, "gravado");
        ouvir(&Avisos::registrosAlterados, "alterados");
        ouvir(&Avisos::abaPedida, "aba");
    }

    // Turns a signal about a table into a short text such as "gravado pagar", so a test can
    // compare kind, side and order in one list.
    void ouvir(void (Avisos::*sinal)(Tabela), const QString& nome) {
        QObject::connect(&ctx.avisos, sinal, &ouvinte_, [this, nome](Tabela tabela) {
            noticias << nome + ' ' + QString::fromUtf8(ladoDe(tabela).nome);
        });
    }

    QStringList gravados(const Lado& lado) {
        // The column with the other party's name differs by side, as the table does, so both come
        // from lado.
        return sql(QString("SELECT estatus, origem, %1, data, descricao, documento, informacoes, Valor, vencimento, "
                           "moeda FROM %2 ORDER BY código")
                       .arg(QString::fromUtf8(lado.parte), QString::fromUtf8(lado.nome)));
    }

    /// The controls that a key visits, starting with the one that has the focus.
    QStringList percorrer(const QString& tecla, int vezes) {
        // The starting control counts too, so the list has one name more than there were key
        // presses.
        QStringList visitados{foco()};
        while (vezes-- > 0) {
            teclar(tecla);
            visitados << foco();
        }
        return visitados;
    }

    // The default argument is evaluated where the call stands, so a failure points at the test's
    // line and not at this helper.
    void esperarErroAoCadastrar(const QString& motivo, std::source_location onde = std::source_location::current()) {
        esperarErro(motivo, {kErroAoCadastrar.texto, Icone::Aviso}, onde);
    }

    QStringList noticias;

private:
    // Declared after noticias and so destroyed before it, which cuts the connections while the
    // list they write to still exists.
    QObject ouvinte_;
};

} // namespace orvalis
