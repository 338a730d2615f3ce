#pragma once

#include "core/andamento.h"
#include "core/filtro.h"
#include "frame/contexto.h"

#include <QElapsedTimer>

class QProgressBar;

namespace orvalis {

struct TextosDoProgresso {
    const char* titulo = "Varrendo o banco de dados ...";
    const char* texto = "O software está vasculhando o banco de dados e catalogando os dados encontrados com os "
                        "critérios informandos, por favor aguarde ...";
    /// With "%1" for the steps done and "%2" for all of them, a line that counts; none without it.
    const char* contagem = nullptr;
    /// Whether the window offers "Cancelar", which stops the job at its next step.
    bool cancelavel = false;

    /// A title of the caller's over the usual request to wait.
    static constexpr TextosDoProgresso carregando(const char* titulo) {
        return {titulo, "Por favor aguarde enquanto o software carrega os dados, este processo pode demorar "
                        "dependendo do tamanho do banco de dados."};
    }
};

inline constexpr TextosDoProgresso kProgressoDosSaldos{
    "Carregando caixas e banco ...\nAtualizando saldo bancario ...",
    "Aguarde enquanto o software carrega os bancos e caixas cadastros e atualiza o saldo disponível em cada banco, "
    "este processo pode demorar dependendo do tamanho do banco de dados."};
/// A print-out counts its pages, and may be stopped between two of them.
inline constexpr TextosDoProgresso kProgressoDaImpressao{.contagem = "Páginas impressas: %1 de %2", .cancelavel = true};

/// The user stopped the job with "Cancelar". It ends the action without a message.
class Cancelado : public FalhaRelatada {
public:
    Cancelado() : FalhaRelatada("Cancelado pelo usuário.") {}
};

/// The progress of a job for the length of a scope, in the progress window `frmcarregando` or in a bar of the
/// caller's window. It appears once the job has lasted long enough to be noticed; shown or not, it lets the events run
/// whenever they have not run for a while, so stepping it costs next to nothing. Input waits meanwhile, or with
/// "Cancelar" goes to the progress window alone. Either way it is a job under way in `Trabalhos`, so a job inside
/// another gives the window back as it found it.
class Progresso {
public:
    explicit Progresso(Contexto& ctx, TextosDoProgresso textos = {});
    /// In that bar, which shows only while the job runs. Without one, nothing shows.
    Progresso(Contexto& ctx, QProgressBar* barra);
    ~Progresso();
    Q_DISABLE_COPY_MOVE(Progresso)

    /// Whether a job or a wait is under way, shown or not. Events run between its steps, in the middle of a query or a
    /// transaction.
    static bool emCurso(Contexto& ctx) { return ctx.janelas().trabalhos().emCurso(); }

    /// A step outside the range leaves the bar as it is. Throws Cancelado once the user stopped the job.
    void avancar(qint64 feito, qint64 total);
    Andamento andamento() {
        return [this](qint64 feito, qint64 total) { avancar(feito, total); };
    }

private:
    Contexto& ctx_;
    Janelas::Ocupado ocupado_;
    TextosDoProgresso textos_;
    QElapsedTimer relogio_;
    Trabalho trabalho_;
    QProgressBar* barra_ = nullptr;
    bool sobreOutro_ = false;
    qint64 proximaPintura_;
    bool mostrado_ = false;
    bool atendeu_ = false;
};

/// The row query under the progress window.
Registros carregar(Contexto& ctx, const Filtro& filtro, TextosDoProgresso textos = {});

} // namespace orvalis
