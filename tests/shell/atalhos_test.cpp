/*
 * Presses four Ctrl shortcuts from tabs 0 to 3 of the main window, sixteen combinations in all,
 * and checks which window opens and in which mode. P and R share frmadicionar, so only the title
 * and the confirm button tell their modes apart.
 */
#include "programa.h"
#include "store/contas.h"

#include <QTabWidget>

namespace orvalis {
namespace {

class Atalhos : public Programa {
public:
    Atalhos() {
        // The account is in the book before the program starts on it.
        inserirConta(banco(), {"Caixa"});
        comecar();
    }
};

TEST_F(Atalhos, TheAddKeysOpenTheirWindowInItsModeWhicheverTabIsShown) {
    const struct {
        Qt::Key tecla;
        const char *janela, *titulo, *botao;
    } casos[] = {{Qt::Key_P, "frmadicionar", "Adicionar Contas a pagar - Despesa", "&Inserir despesa"},
                 {Qt::Key_R, "frmadicionar", "Adicionar Contas a receber - Receita", "&Inserir receita"},
                 {Qt::Key_M, "frmmovimentobanc", "Adicionar Movimento Bancário", "&Adicionar"},
                 {Qt::Key_B, "frmbanco", "Cadastrar Banco/Caixa", "&Inserir Banco/caixa"}};
    for (int aba = 0; aba < 4; ++aba) {
        achar<QTabWidget>("frmprincipal/xtab")->setCurrentIndex(aba);
        processar();
        for (const auto& caso : casos) {
            SCOPED_TRACE(QString("%1 %2").arg(aba).arg(QString::fromUtf8(caso.titulo)).toStdString());
            // The focus returns to the tabs each time, since the window opened by the previous key
            // had taken it.
            focar("frmprincipal/xtab");
            teclar(caso.tecla, Qt::ControlModifier);
            ASSERT_TRUE(aberta(QString::fromUtf8(caso.janela)));
            EXPECT_EQ(janela(QString::fromUtf8(caso.janela))->windowTitle(), QString::fromUtf8(caso.titulo));
            const char* confirmar = caso.tecla == Qt::Key_M ? "/cmdadicionar" : "/cmdinserir";
            EXPECT_EQ(texto(QString::fromUtf8(caso.janela) + QString::fromUtf8(confirmar)),
                      QString::fromUtf8(caso.botao));
            // A window left open could satisfy the next case without its key having worked.
            janela(QString::fromUtf8(caso.janela))->close();
            processar();
        }
    }
}

} // namespace
} // namespace orvalis
