#include "app/esperas.h"
#include "shell/programa.h"
#include "support/livro.h"

#include <iostream>

namespace orvalis {
namespace {

using Inicio = Programa;

TEST_F(Inicio, TheStartOfALargeBookLetsTheEventsRunAtLeastEveryTenthOfASecond) {
    // Large enough that each list takes longer to read, sort and show than the windows may stay still.
    gerarLivro(banco(), 40'000, ctx.hoje());
    ctx.conexao.fechar();
    const Pulso pulso;
    const Testemunha maquina;
    comecar();
    const qint64 duracao = pulso.decorrido();

    EXPECT_TRUE(aberta("frmprincipal"));
    EXPECT_GT(achar<Lista>("frmprincipal/lstpagar")->numeroDeLinhas(), 0);
    EXPECT_LT(pulso.maiorIntervalo(), maquina.limite());
    std::cout << "start on " << QFileInfo(ctx.pastas.bancoLocal()).size() / 1024 / 1024 << " MiB: " << duracao
              << " ms, longest gap of the event loop " << pulso.maiorIntervalo() << " ms, allowed " << maquina.limite()
              << " ms\n";
}

} // namespace
} // namespace orvalis
