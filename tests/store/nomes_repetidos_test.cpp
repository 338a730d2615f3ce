/*
 * Runs pairs of spellings through the name functions and then through the registers of centres,
 * accounts and users, expecting the same verdict from each. The rows of one case stay in the
 * database for the next ones, so no pair may fold to a name of another pair.
 */
#include "core/nomes.h"
#include "store/centros.h"
#include "store/contas.h"
#include "store/usuarios.h"
#include "support/teste.h"

namespace orvalis {
namespace {

class Registros : public Teste {};

// Each register refuses a second spelling of one name, and only that, by the one rule of core/nomes.h.
TEST_F(Registros, EveryRegisterTakesNamesThatDifferInCaseForOneAndInAccentsForTwo) {
    const struct {
        QString primeiro;
        QString segundo;
        bool iguais;
    } casos[] = {
        {"João", "JOÃO", true},
        {"ÁGUA", "água", true},
        {"Maçã verde", "MAÇÃ VERDE", true},
        {"ênio", "Ênio", true},
        {"Conceição", "Conceicao", false},
        {"Álvaro", "Alvaro", false},
        {"Luz", "Luz ", false},
        {"Sé", "Se", false},
    };
    size_t usuarios = 0;
    for (const auto& [primeiro, segundo, iguais] : casos) {
        SCOPED_TRACE(segundo.toStdString());
        EXPECT_EQ(nomesIguais(primeiro, segundo), iguais);
        EXPECT_EQ(dobrar(primeiro) == dobrar(segundo), iguais);
        EXPECT_EQ(contemNome({"Outro", primeiro}, segundo), iguais);

        // The same name goes in under both kinds without a clash, as each kind has its own names.
        // Outro is there to be renamed below.
        inserirCentro(banco(), kPagar, primeiro);
        inserirCentro(banco(), kReceber, primeiro);
        inserirCentro(banco(), kReceber, "Outro");
        inserirConta(banco(), {primeiro, " ", {}});
        inserirUsuario(banco(), primeiro, "1");
        // Held as functions so that one loop can run them under either expectation.
        const std::function<void()> segundos[] = {
            [&] { inserirCentro(banco(), kPagar, segundo); },
            [&] { renomearCentro(banco(), kReceber, "Outro", segundo); },
            [&] {
                inserirConta(banco(), {segundo, " ", {}});
            },
            [&] { inserirUsuario(banco(), segundo, "1"); },
        };
        for (const auto& inserir : segundos) {
            if (iguais)
                EXPECT_THROW(inserir(), NomeDuplicado);
            else
                EXPECT_NO_THROW(inserir());
        }
        // Renamed, or left for the next case to take again.
        if (iguais)
            removerCentro(banco(), kReceber, "Outro");
        // The count is by exact spelling, so a refused name gives 0 although its twin is there.
        EXPECT_EQ(nomesDosCentros(banco(), kPagar).count(segundo), iguais ? 0 : 1);
        // Users are never removed here: the four equal pairs leave 4, and the four different ones
        // bring that to 12.
        usuarios += iguais ? 1 : 2;
        EXPECT_EQ(lerUsuarios(banco()).size(), usuarios);
    }
}

} // namespace
} // namespace orvalis
