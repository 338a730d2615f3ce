#include "entries/entries.h"
#include "programa.h"
#include "store/banco_ilegivel.h"
#include "store/centros.h"
#include "store/contatos.h"

namespace orvalis {
namespace {

using testing::ElementsAre;

/// A book that passed the checks at the start and is then changed by another program while it is open.
class LivroAberto : public Programa {
public:
    LivroAberto() {
        inserirCentro(banco(), kPagar, "Luz");
        inserirContato(banco(), kPagar, {.nome = "Padaria Norte"});
        lancar(kPagar, {.descricao = "Luz"});
        lancar(kReceber, {.descricao = "Vendas"});
    }

    /// Types a payable in the add window, which is to stay open and say when it stored one.
    void adicionarDespesa() {
        abrirAdicao(ctx, kPagar);
        marcar("chkcontinuar");
        digitar("txtvalor", "10");
        digitar("txtvencimento", "01042026");
        clicar("cmdinserir");
    }
    QStringList linhas() {
        return sql(
            "SELECT 'pagar', código, descricao FROM pagar UNION ALL SELECT 'receber', código, descricao FROM receber");
    }
};

TEST_F(LivroAberto, WhatIsPlantedInTheOpenBookNeitherActsNorLetsAnAddBeToldAsStored) {
    const QString colunas = "código INTEGER PRIMARY KEY AUTOINCREMENT, estatus TEXT, origem TEXT, fornecedor TEXT, "
                            "data TEXT, descricao TEXT UNIQUE ON CONFLICT %1, documento TEXT, informacoes TEXT, "
                            "Valor TEXT, vencimento TEXT, moeda TEXT";
    const auto refeita = [&](const QString& resolucao) {
        return "CREATE TABLE nova (" + colunas.arg(resolucao) +
               "); INSERT INTO nova SELECT * FROM pagar; DROP TABLE pagar; ALTER TABLE nova RENAME TO pagar;";
    };
    // What another program can do to the open book, and what the next add meets once it holds the lock.
    const auto recusado = &recusadoAoGravar;
    const QString refeitaAchada = "o índice \"sqlite_autoindex_pagar_1\", que o programa não cria, e a tabela "
                                  "\"pagar\", com uma definição que não é a do programa";
    const std::pair<QString, QString> casos[] = {
        {"CREATE TRIGGER limpa AFTER INSERT ON pagar BEGIN DELETE FROM receber; DELETE FROM pagar WHERE código <> "
         "new.código; END;",
         recusado("o gatilho \"limpa\", que o programa não cria")},
        {"CREATE TRIGGER engole BEFORE INSERT ON pagar BEGIN SELECT RAISE(IGNORE); END;",
         recusado("o gatilho \"engole\", que o programa não cria")},
        // Each add of a repeated description would remove the earlier row, or be dropped without a word.
        {refeita("REPLACE"), recusado(refeitaAchada)},
        {refeita("IGNORE"), recusado(refeitaAchada)},
        // A definition rewritten in place, as the engine lets a program do, with the version of the schema moved on.
        {"PRAGMA writable_schema = 1; UPDATE sqlite_master SET sql = replace(substr(sql, 1, length(sql) - 1), "
         "'Valor TEXT', 'Valor TEXT DEFAULT ''0,00''') || ', CHECK (length(documento) < 40))' WHERE name = 'pagar'; "
         "PRAGMA schema_version = 1000;",
         recusado("a tabela \"pagar\", com uma definição que não é a do programa")},
    };
    comecar();
    const QByteArray sao = lerArquivo(ctx.pastas.bancoLocal());
    const QStringList antes = linhas();
    for (const auto& [plantado, motivo] : casos) {
        SCOPED_TRACE(plantado.toStdString());
        ASSERT_EQ(noShell(ctx.pastas.bancoLocal(), ctx.conexao.senha(), plantado), "");
        adicionarDespesa();
        esperarErro(motivo, {kErroAoCadastrar.texto, Icone::Aviso});
        EXPECT_TRUE(aberta("frmadicionar"));
        EXPECT_EQ(linhas(), antes);
        janela("frmadicionar")->close();
        encerrar(ctx);
        processar();
        ctx.conexao.fechar();
        gravarArquivo(ctx.pastas.bancoLocal(), sao);
        comecar();
    }

    ASSERT_EQ(noShell(ctx.pastas.bancoLocal(), ctx.conexao.senha(), "CREATE VIEW espia AS SELECT * FROM pagar;"), "");
    try {
        sql("SELECT * FROM espia");
        ADD_FAILURE() << "the view was read";
    } catch (const BancoEstranho& falha) {
        EXPECT_EQ(falha.motivo(), recusadoPorDentro("espia"));
    }
}

} // namespace
} // namespace orvalis
