#pragma once

#include "core/registros.h"
#include "frame/avisos.h"
#include "frame/dialogos.h"
#include "frame/espera_na_tela.h"
#include "frame/janelas.h"
#include "output/identidade.h"
#include "platform/pastas.h"
#include "store/conexao.h"

#include <chrono>
#include <functional>

namespace orvalis {

/// How a failed action is reported: this text and the reason, in a box titled "Erro".
struct AoFalhar {
    const char* texto;
    Icone icone = Icone::Erro;
};
inline constexpr AoFalhar kErro{"Ocorreu o seguinte erro: "};
inline constexpr AoFalhar kErroAoCadastrar{"Ocorreu o seguinte erro ao tentar cadastrar os dados: "};

/// The book was replaced since the action began, and the keys read before are void. Every window has been shown the
/// new book already (`Avisos::bancoTrocado`), so a reload has nothing left to do, nor anything to repeat.
class BancoSubstituido : public Falha {
public:
    using Falha::Falha;
};

/// Everything that the windows share, made once and handed down.
class Contexto {
public:
    /// `pausa` is for the connection, as there.
    explicit Contexto(Pastas pastas, Conexao::Pausa pausa = {});
    ~Contexto();
    Q_DISABLE_COPY_MOVE(Contexto)

    const Pastas pastas;
    Configuracoes config;
    Relogio relogio;
    Conexao conexao;
    Avisos avisos;
    std::unique_ptr<Dialogos> dialogos;

    Janelas& janelas() { return *janelas_; }
    QDate hoje() const { return relogio.agora().date(); }
    Identidade identidade() const { return Identidade::ler(config, relogio.agora()); }

    /// Runs one user action. A Falha ends it and is reported; the result says whether it ran to its end. An action run
    /// inside another is a step of that command: once the user gave one up (Cancelar on a wait or a job), the rest of
    /// the command neither waits, nor uses the book, nor tells of a failure.
    bool tentar(QWidget* dono, const std::function<void()>& acao, AoFalhar aoFalhar = kErro);
    /// The user gave up a step of the command under way.
    bool passoDesistido() const { return passoDesistido_; }
    /// Whether a wait for another user's lock is waited out. Not in the rest of a command once a step of it was told
    /// that another user holds the book past the lock's limit, so that the refusal is told once; nor where no user
    /// asked to wait (SemAguardarTrava). Such a wait ends at once, without a word, as one given up (Desistencia).
    bool aguardaTrava() const { return !travaRelatada_ && semAguardarTrava_ == 0; }
    /// For its length, what runs without a user's asking, such as the main window's activation, does not wait for
    /// another user's lock: it would only cover the screen, and any message on it, with a wait that no one asked for.
    class SemAguardarTrava {
    public:
        explicit SemAguardarTrava(Contexto& ctx) : ctx_(ctx) { ++ctx_.semAguardarTrava_; }
        ~SemAguardarTrava() { --ctx_.semAguardarTrava_; }
        Q_DISABLE_COPY_MOVE(SemAguardarTrava)

    private:
        Contexto& ctx_;
    };

    /// The open database, for use inside `tentar`; ask again after a dialog. Throws when it cannot be opened, and
    /// when the file was replaced since the action began, because the keys in the caller's hands are then void.
    Banco& banco();
    /// Makes sure that the database is open. A failure is reported here, once.
    bool ConectarBanco();

private:
    /// A setting that could not be saved is told once, after the action that saved it, or at once outside of one.
    void relatarConfiguracao(QWidget* dono);

    std::unique_ptr<Janelas> janelas_;
    EsperaNaTela espera_{*this};
    int geracaoDaAcao_ = 0;
    bool relatandoConexao_ = false;
    /// The last open, in ConectarBanco, ended because the user gave up waiting for it.
    bool aberturaDesistida_ = false;
    int acoes_ = 0;
    /// How deep in `tentar`, the command being the outermost.
    int passos_ = 0;
    /// The user gave up a step of the command under way, and with it the rest of the command.
    bool passoDesistido_ = false;
    /// A step of the command under way is told, or was, that another user holds the book past the lock's limit.
    bool travaRelatada_ = false;
    int semAguardarTrava_ = 0;
    QString configuracaoNaoSalva_;
};

/// Why the book in the program's folder did not open, with its path: it is missing, it cannot be read, or the reason.
QString falhaDoBancoLocal(const QString& caminho, const Falha& falha);

/// On the first start, puts the empty book and the other delivered files into the program's folder. Throws Falha.
void instalarArquivos(Contexto& ctx);

} // namespace orvalis
