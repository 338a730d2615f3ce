#include "controls/tema.h"
#include "support/livro.h"
#include "support/medida.h"

#include <QApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

namespace orvalis {
namespace {

constexpr int kPequeno = 100;
constexpr int kLivro = 100'000;
constexpr int kRodadas = 7;
/// Differences below this many milliseconds are the noise of painting, not the cost of rows.
constexpr double kRuido = 5;

class Livros {
public:
    Bancada& com(int registros) {
        auto& bancada = bancadas_[registros];
        if (!bancada) {
            bancada = std::make_unique<Bancada>();
            gerarLivro(bancada->banco(), registros, bancada->ctx.hoje());
            // Writing a large book leaves the disk busy for a while, which the first saves timed would pay for.
            sync();
        }
        return *bancada;
    }

private:
    std::map<int, std::unique_ptr<Bancada>> bancadas_;
};

/// The best of several rounds, in milliseconds: on a shared machine the others measure the neighbours.
double cronometrar(const std::function<void()>& preparar, const std::function<void()>& executar) {
    double melhor = std::numeric_limits<double>::max();
    for (int rodada = 0; rodada < kRodadas; ++rodada) {
        preparar();
        QElapsedTimer relogio;
        relogio.start();
        executar();
        melhor = std::min(melhor, static_cast<double>(relogio.nsecsElapsed()) / 1e6);
    }
    return melhor;
}

void fechar(Bancada& bancada) {
    bancada.ctx.janelas().fecharTodas();
    Bancada::processar();
}

void dar(Bancada& bancada, const Medida::Passo& passo) {
    if (passo)
        bancada.ctx.tentar(nullptr, [&] { passo(bancada); });
    Bancada::processar();
}

/// The best of several rounds on each book, in milliseconds. The books take turns within each round, so that a busy
/// moment of a shared machine weighs on all of them alike and their ratios stay true.
std::vector<double> medirComando(const Medida& medida, const std::vector<Bancada*>& bancadas) {
    std::vector<double> melhores(bancadas.size(), std::numeric_limits<double>::max());
    for (int rodada = 0; rodada < kRodadas; ++rodada) {
        for (size_t i = 0; i < bancadas.size(); ++i) {
            fechar(*bancadas[i]);
            dar(*bancadas[i], medida.preparar);
            QElapsedTimer relogio;
            relogio.start();
            dar(*bancadas[i], medida.executar);
            melhores[i] = std::min(melhores[i], static_cast<double>(relogio.nsecsElapsed()) / 1e6);
        }
    }
    for (Bancada* bancada : bancadas) {
        fechar(*bancada);
        bancada->impressos.clear();
        // A command that ended in a message did not do the work that was to be timed.
        for (const Mensagem& mensagem : std::exchange(bancada->dialogos.mensagens, {})) {
            if (!mensagem.pergunta)
                throw Falha(mensagem.texto);
        }
    }
    return melhores;
}

/// On a connection of its own with the library's defaults, opened before the clock starts.
double medirPiso(const Medida& medida, Bancada& bancada) {
    sqlite3* conexao = nullptr;
    sqlite3_open_v2(qPrintable(bancada.ctx.conexao.caminho()), &conexao, SQLITE_OPEN_READONLY, nullptr);
    const auto fechar = qScopeGuard([&] { sqlite3_close(conexao); });
    const QByteArray senha = bancada.ctx.conexao.senha().toUtf8();
    sqlite3_key(conexao, senha.constData(), static_cast<int>(senha.size()));
    sqlite3_exec(conexao, "PRAGMA cipher_compatibility = 3; PRAGMA cipher_page_size = 4096", nullptr, nullptr, nullptr);
    const auto ler = [&] {
        for (const QString& sql : medida.piso) {
            sqlite3_stmt* comando = nullptr;
            if (sqlite3_prepare_v2(conexao, qUtf8Printable(sql), -1, &comando, nullptr) != SQLITE_OK)
                throw Falha(QString::fromUtf8(sqlite3_errmsg(conexao)));
            const int colunas = sqlite3_column_count(comando);
            while (sqlite3_step(comando) == SQLITE_ROW) {
                for (int coluna = 0; coluna < colunas; ++coluna)
                    benchmark::DoNotOptimize(sqlite3_column_text(comando, coluna));
            }
            sqlite3_finalize(comando);
        }
    };
    return cronometrar([] {}, ler);
}

/// Returns whether the command is within its limits.
bool medir(benchmark::State& estado, const Medida& medida, Livros& livros, bool dezVezes) {
    bool dentro = false;
    for ([[maybe_unused]] auto rodada : estado) {
        std::vector<Bancada*> bancadas{&livros.com(kPequeno), &livros.com(kLivro)};
        if (dezVezes)
            bancadas.push_back(&livros.com(10 * kLivro));
        const std::vector<double> tempos = medirComando(medida, bancadas);
        const double pequeno = tempos[0];
        const double livro = tempos[1];
        const double piso = medirPiso(medida, livros.com(kLivro));
        estado.SetIterationTime(livro / 1000);
        estado.counters["small_ms"] = pequeno;
        estado.counters["floor_ms"] = piso;
        estado.counters["floors"] = std::max(livro - pequeno, 0.0) / piso;
        estado.counters["limit"] = medida.pisos;
        dentro = livro <= pequeno + std::max(medida.pisos * piso, kRuido);
        if (dezVezes) {
            const double vezes = tempos[2] / livro;
            estado.counters["tenfold"] = vezes;
            dentro = dentro && vezes <= 12;
        }
        estado.SetLabel(dentro ? "ok" : "TOO SLOW");
        if (medida.memoria) {
            const double aMais = medida.memoria(livros.com(kLivro)) - medida.memoria(livros.com(kPequeno));
            estado.counters["extra_MiB"] = aMais;
            if (aMais > medida.mebibytes) {
                estado.SetLabel(dentro ? "TOO LARGE" : "TOO SLOW, TOO LARGE");
                dentro = false;
            }
        }
    }
    return dentro;
}

} // namespace
} // namespace orvalis

int main(int argc, char* argv[]) {
    using namespace orvalis;
    benchmark::Initialize(&argc, argv);
    semTela();
    QApplication aplicacao(argc, argv);
    prepararAplicacao();

    const bool dezVezes = QApplication::arguments().contains("--tenfold");
    Livros livros;
    int fora = 0;
    for (const Medida& medida : Medidas::todas()) {
        const auto rodar = [&](benchmark::State& estado) {
            try {
                fora += !medir(estado, medida, livros, dezVezes);
            } catch (const std::exception& falha) {
                estado.SkipWithError(falha.what());
                ++fora;
            }
        };
        benchmark::RegisterBenchmark(qUtf8Printable(medida.nome), rodar)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    return fora == 0 ? 0 : 1;
}
