/*
 * Runs commands of the tabs while another process holds the database lock, and checks that a read
 * which fails leaves the rows, totals, choice and stored setting as they were. Each Caso names a
 * tab, its widgets, a command and the results expected; SetUp fills the database, creates the
 * lock's process and enters the tab while the lock is still free. The test then takes the lock,
 * runs the command through executar(), releases the lock and runs the same command again, which
 * must now go through.
 */
#include "abas.h"
#include "app/esperas.h"
#include "store/contas.h"

#include <QAbstractButton>
#include <QComboBox>

namespace orvalis {
namespace {

/// A command of a tab, the box that it changes and the choice, and what the tab shows once the command went through.
struct Caso {
    const char* nome;
    const char* aba;
    const char* lista;
    const char* totais;
    // Run twice by the test, first under the lock and then without it, so it must be repeatable.
    std::function<void(Bancada&)> comando;
    /// Empty for a command that changes no choice. A box's text, or "optascm" and "True" or "False".
    const char* caixa = "";
    const char* antes = "";
    const char* depois = "";
    // The setting in which the choice is kept between starts.
    Chave chave{"", ""};
    /// The rows that the list shows once the command could read them.
    const char* codigosDepois = "";
    /// Given up with Cancelar on the wait, or refused at the lock's limit.
    bool cancelar = false;
    /// A settle asks first.
    bool pergunta = false;
};

// GoogleTest finds this by the parameter's type, so it has to stay in the namespace of Caso. A
// failure then prints the case's name instead of its raw bytes.
void PrintTo(const Caso& caso, std::ostream* saida) {
    *saida << caso.nome;
}

// The answer is queued before the item is triggered, because the question comes up while the
// command runs. The submenu is a parameter because the two popups spell it with different
// capitals.
void baixar(Bancada& bancada, const char* popup, const char* submenu) {
    bancada.dialogos.respostas = {true};
    bancada.acionar(QString::fromUtf8(popup), {QString::fromUtf8(submenu), "Efetuar Baixa"});
}

// The expected rows come from SetUp: account 1 is pending since 1 March and account 2 is concluded
// and dated today, so "Pendentes" leaves "1" and "Apenas do dia" leaves "2". Settling changes a
// status but removes no row, hence "1 2".
const Caso kCasos[] = {
    {.nome = "PayablesSettleAtTheLimit",
     .aba = "Despesas",
     .lista = "lstpagar",
     .totais = "lblpagarest",
     .comando = [](Bancada& b) { baixar(b, "poppagar", "Recursos adicionais"); },
     .codigosDepois = "1 2",
     .pergunta = true},
    {.nome = "ReceivablesSettleAtTheLimit",
     .aba = "Receitas",
     .lista = "lstreceber",
     .totais = "lblreceberest",
     .comando = [](Bancada& b) { baixar(b, "popreceber", "Recursos Adicionais"); },
     .codigosDepois = "1 2",
     .pergunta = true},
    {.nome = "PayablesFilterCancelled",
     .aba = "Despesas",
     .lista = "lstpagar",
     .totais = "lblpagarest",
     .comando = [](Bancada& b) { b.escolher("cbotipop", "Pendentes"); },
     .caixa = "cbotipop",
     .antes = "Pendentes e Concluídos",
     .depois = "Pendentes",
     .chave = chaves::MostrarP,
     .codigosDepois = "1",
     .cancelar = true},
    {.nome = "ReceivablesFilterCancelled",
     .aba = "Receitas",
     .lista = "lstreceber",
     .totais = "lblreceberest",
     .comando = [](Bancada& b) { b.escolher("cbotipor", "Pendentes"); },
     .caixa = "cbotipor",
     .antes = "Pendentes e Concluídos",
     .depois = "Pendentes",
     .chave = chaves::MostrarR,
     .codigosDepois = "1",
     .cancelar = true},
    {.nome = "PayablesPeriodFromThePopupAtTheLimit",
     .aba = "Despesas",
     .lista = "lstpagar",
     .totais = "lblpagarest",
     .comando =
         [](Bancada& b) {
             b.acionar("poppagar", {"Visualizar dados", "Apenas do dia"});
         },
     .caixa = "cbofiltrop",
     .antes = "Todos os dados",
     .depois = "Apenas do dia",
     .chave = chaves::FiltroP,
     .codigosDepois = "2"},
    {.nome = "ReceivablesFilterAtTheLimit",
     .aba = "Receitas",
     .lista = "lstreceber",
     .totais = "lblreceberest",
     .comando = [](Bancada& b) { b.escolher("cbotipor", "Pendentes"); },
     .caixa = "cbotipor",
     .antes = "Pendentes e Concluídos",
     .depois = "Pendentes",
     .chave = chaves::MostrarR,
     .codigosDepois = "1"},
    {.nome = "MovementsFilterCancelled",
     .aba = "Movimento Bancário",
     .lista = "lstmovimento",
     .totais = "lblmovimentoest",
     .comando = [](Bancada& b) { b.escolher("cbotipom", "Depósitos"); },
     .caixa = "cbotipom",
     .antes = "Todos os dados",
     .depois = "Depósitos",
     .chave = chaves::MostrarM,
     .codigosDepois = "2",
     .cancelar = true},
    {.nome = "MovementsDirectionAtTheLimit",
     .aba = "Movimento Bancário",
     .lista = "lstmovimento",
     .totais = "lblmovimentoest",
     .comando = [](Bancada& b) { b.clicar("optdescm"); },
     .caixa = "optascm",
     .antes = "True",
     .depois = "False",
     .chave = chaves::OrdemM,
     .codigosDepois = "2 1"},
    {.nome = "BalancesAtTheLimit",
     .aba = "Caixa e banco",
     .lista = "lstcaixabanco",
     .totais = "txtresucaixa",
     .comando =
         [](Bancada& b) {
             // The movements' tab reads nothing on entering.
             b.escolher("xtab", "Movimento Bancário");
             b.escolher("xtab", "Caixa e banco");
         },
     .codigosDepois = "Caixa"},
};

class SobTrava : public TesteDasAbas, public testing::WithParamInterface<Caso> {
protected:
    // The steps depend on their order: data first, then the connection closed, the lock's process
    // created, the tabs opened and the tab entered. Entering it before the lock is taken gives the
    // list contents that it can keep.
    void SetUp() override {
        inserirConta(banco(), {"Caixa", "Dinheiro ", reais("100")});
        // One pending account of 10 and one concluded of 20 on each side, so that the status
        // filter and the settling have something to change.
        for (const Lado& lado : {kPagar, kReceber}) {
            lancar(lado, {{2026, 3, 1}, {2026, 3, 1}, reais("10"), "Luz", "Ana", "Caixa"});
            lancar(lado, {ctx.hoje(), ctx.hoje(), reais("20"), "Luz", "Ana", "Caixa", kConcluido});
        }
        movimentar({{2026, 3, 1}, kRetirada, reais("5"), "Caixa", " - ", kConcluido});
        movimentar({{2026, 3, 2}, kDeposito, reais("7"), "Caixa", " - ", kConcluido});
        // Forked before the connection that the tabs use, which must not cross a fork.
        ctx.conexao.fechar();
        trava_ = std::make_unique<Trava>(ctx.pastas.bancoLocal(), ctx.conexao.senha(), true);
        iniciar();
        irPara(QString::fromUtf8(GetParam().aba));
    }

    // Column 0 holds the ids, except in the list of balances, where it holds the account's name,
    // "Caixa".
    QString codigosNaTela() { return coluna(QString::fromUtf8(GetParam().lista), 0).join(' '); }
    QString escolhaNaTela() {
        const Caso& caso = GetParam();
        // Compared through string_view, as == on two char pointers would compare addresses. The
        // button's state is returned as "True" or "False", the text under which the setting is
        // stored, so one value serves for both checks.
        if (caso.caixa == std::string_view("optascm"))
            return QString::fromUtf8(achar<QAbstractButton>("optascm")->isChecked() ? "True" : "False");
        return achar<QComboBox>(QString::fromUtf8(caso.caixa))->currentText();
    }

    /// Runs the command, giving up its one wait with Cancelar or letting it reach the lock's limit.
    void executar() {
        const Caso& caso = GetParam();
        int esperas = 0;
        QTimer vigia;
        // The command does not return while it waits, so the click has to come from a timer that
        // fires during the wait. The count must end at exactly 1: a second wait after Cancelar
        // would mean that the command went on to another read.
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            if (caso.cancelar && progresso() && progresso()->findChild<QPushButton*>("cmdcancelar")->isVisible()) {
                ++esperas;
                cancelar();
            }
        });
        vigia.start(5);
        caso.comando(*this);
        vigia.stop();
        // Takes the settle's question away, so that the error is the next message found.
        if (caso.pergunta)
            mensagem();
        if (caso.cancelar) {
            EXPECT_EQ(esperas, 1);
        } else {
            esperarErro("O banco de dados está em uso por outro usuário, tente novamente.");
        }
        // Nothing is left over: giving up stays silent, and reaching the limit is told once.
        EXPECT_EQ(mensagem(), Mensagem{});
    }

    std::unique_ptr<Trava> trava_;
};

TEST_P(SobTrava, AListThatCannotBeReadKeepsWhatItShowedAndIsCurrentAfterTheLockGoes) {
    const Caso& caso = GetParam();
    const QString codigos = codigosNaTela();
    const QString totais = texto(QString::fromUtf8(caso.totais));
    // Without rows or totals to begin with, the later comparisons would hold for a list that had
    // been emptied.
    ASSERT_FALSE(codigos.isEmpty());
    ASSERT_FALSE(totais.isEmpty());
    const bool comEscolha = *caso.caixa != '\0';
    if (comEscolha) {
        ASSERT_EQ(escolhaNaTela(), QString::fromUtf8(caso.antes));
    }
    const QString guardada = comEscolha ? ctx.config.ler(caso.chave) : QString();

    // Held far longer than the test takes; soltar() is what ends it.
    trava_->tomar(std::chrono::hours(1));
    // The limit cases shorten the wait so that it runs out soon. The cancelled ones keep the
    // normal wait, which leaves time for the click.
    if (!caso.cancelar)
        banco().definirEspera(300ms);
    executar();
    fotografar("abas", QString::fromUtf8(caso.nome) + "-sob-trava");

    EXPECT_EQ(codigosNaTela(), codigos);
    EXPECT_EQ(texto(QString::fromUtf8(caso.totais)), totais);
    if (comEscolha) {
        // The box says what the rows are of, and what was given up is not kept for the next start.
        EXPECT_EQ(escolhaNaTela(), QString::fromUtf8(caso.antes));
        EXPECT_EQ(ctx.config.ler(caso.chave), guardada);
    }

    trava_->soltar();
    banco().definirEspera(10s);
    // Because the box went back to its earlier choice, making the same choice is a change again
    // and leads to a new read.
    caso.comando(*this);
    if (caso.pergunta)
        mensagem();
    EXPECT_EQ(codigosNaTela(), QString::fromUtf8(caso.codigosDepois));
    if (comEscolha) {
        EXPECT_EQ(escolhaNaTela(), QString::fromUtf8(caso.depois));
        EXPECT_EQ(ctx.config.ler(caso.chave), QString::fromUtf8(caso.depois));
    }
    // The pending 10 of account 1 has been settled, and account 2 was concluded from the start.
    if (caso.pergunta) {
        EXPECT_THAT(texto(QString::fromUtf8(caso.totais)), Contem("Total pendente: R$ 0,00"));
    }
}

// The name becomes the last part of the test's name, so it has to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(, SobTrava, testing::ValuesIn(kCasos),
                         [](const testing::TestParamInfo<Caso>& info) { return std::string(info.param.nome); });

} // namespace
} // namespace orvalis
