#include "app/esperas.h"
#include "shell/programa.h"
#include "support/livro.h"

#include <iostream>

namespace orvalis {
namespace {

class Inicio : public Programa {
protected:
    void SetUp() override {
        // Large enough that each list takes longer to read, sort and show than the windows may stay still.
        gerarLivro(banco(), 40'000, ctx.hoje());
        ctx.conexao.fechar();
    }
};

TEST_F(Inicio, TheStartOfALargeBookLetsTheEventsRunAtLeastEveryTenthOfASecond) {
    const Pulso pulso;
    const Testemunha maquina;
    comecar();
    const qint64 duracao = pulso.decorrido();

    EXPECT_TRUE(aberta("frmprincipal"));
    EXPECT_FALSE(progresso());
    EXPECT_GT(achar<Lista>("frmprincipal/lstpagar")->numeroDeLinhas(), 0);
    EXPECT_LT(pulso.maiorIntervalo(), maquina.limite());
    std::cout << "start on " << QFileInfo(ctx.pastas.bancoLocal()).size() / 1024 / 1024 << " MiB: " << duracao
              << " ms, longest gap of the event loop " << pulso.maiorIntervalo() << " ms, allowed " << maquina.limite()
              << " ms\n";
}

TEST_F(Inicio, TheListsOfARestoredBookAreReadWithTheEventsRunningAtLeastEveryTenthOfASecond) {
    ASSERT_TRUE(QFile::copy(ctx.pastas.bancoLocal(), caminho("copia.orvbd")));
    comecar();
    const Pulso pulso;
    const Testemunha maquina;
    dialogos.arquivos << caminho("copia.orvbd");
    menu("mnurestbak");

    EXPECT_EQ(mensagem(), (Mensagem{"Backup", "Backup restaurado com sucesso!", Icone::Informacao}));
    EXPECT_GT(achar<Lista>("frmprincipal/lstpagar")->numeroDeLinhas(), 0);
    EXPECT_LT(pulso.maiorIntervalo(), maquina.limite());
    std::cout << "restore and the lists read again: " << pulso.decorrido() << " ms, longest gap of the event loop "
              << pulso.maiorIntervalo() << " ms, allowed " << maquina.limite() << " ms\n";
}

} // namespace
} // namespace orvalis
