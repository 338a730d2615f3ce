#include "app/esperas.h"
#include "shell/programa.h"
#include "support/livro.h"

#include <iostream>

namespace orvalis {
namespace {

/// What the start does that grows with the book runs in short steps; what it does before the lists, building the
/// login and the main window, takes a fixed 65 ms or so in the release build, and two to three times as long under
/// the sanitizers, which slow every instruction alike.
#if defined(__SANITIZE_ADDRESS__)
constexpr qint64 kLentidao = 3;
#else
constexpr qint64 kLentidao = 1;
#endif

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
    EXPECT_LT(pulso.maiorIntervalo(), maquina.limite() * kLentidao);
    std::cout << "start on " << QFileInfo(ctx.pastas.bancoLocal()).size() / 1024 / 1024 << " MiB: " << duracao
              << " ms, longest gap of the event loop " << pulso.maiorIntervalo() << " ms, allowed "
              << maquina.limite() * kLentidao << " ms\n";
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
    EXPECT_LT(pulso.maiorIntervalo(), maquina.limite() * kLentidao);
    std::cout << "restore and the lists read again: " << pulso.decorrido() << " ms, longest gap of the event loop "
              << pulso.maiorIntervalo() << " ms, allowed " << maquina.limite() * kLentidao << " ms\n";
}

} // namespace
} // namespace orvalis
