#pragma once

#include "core/andamento.h"
#include "core/filtro.h"
#include "widgets/contexto.h"

#include <QElapsedTimer>

class QProgressBar;

namespace orvalis {

struct TextosDoProgresso {
    const char* titulo = "Varrendo o banco de dados ...";
    const char* texto = "O software está vasculhando o banco de dados e catalogando os dados encontrados com os "
                        "critérios informandos, por favor aguarde ...";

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

/// The progress window `frmcarregando` for the length of a scope. It appears once the job has lasted long enough to
/// be noticed and is repainted by elapsed time, so stepping it costs next to nothing. Input waits meanwhile.
class Progresso {
public:
    explicit Progresso(Contexto& ctx, TextosDoProgresso textos = {});
    ~Progresso();

    /// Whether a job is showing its window. Events run between its steps, in the middle of a query or a transaction.
    static bool emCurso(Contexto& ctx) { return !ctx.janelas().progresso_.isNull(); }

    /// A step outside the range leaves the bar as it is.
    void avancar(qint64 feito, qint64 total);
    Andamento andamento() {
        return [this](qint64 feito, qint64 total) { avancar(feito, total); };
    }

private:
    Contexto& ctx_;
    Janelas::Ocupado ocupado_;
    TextosDoProgresso textos_;
    QElapsedTimer relogio_;
    qint64 proximaPintura_;
    std::unique_ptr<QWidget> janela_;
    QProgressBar* progressobarra_ = nullptr;
};

/// The row query under the progress window.
Registros carregar(Contexto& ctx, const Filtro& filtro, TextosDoProgresso textos = {});

} // namespace orvalis
