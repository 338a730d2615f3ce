#pragma once

#include "core/andamento.h"
#include "store/banco.h"

#include <functional>
#include <mutex>
#include <stop_token>

namespace orvalis {

/// What a backup or a restore that runs apart shares with whoever waits for it: the request to stop, how far the copy
/// has come, where its half-done copy lies and whether it is taking its place. The job stops between two of its steps
/// once asked; the one who waits may give it up at any moment without waiting for a step to end.
class CopiaAParte {
public:
    /// What giving the copy up came to.
    enum class Desfecho {
        /// It never takes its place, and its half-done copy is gone, or goes alone where even that stalls.
        Desfeita,
        /// It had already taken its place, which cannot be undone.
        Colocada,
        /// Its last step was under way, and may yet put it in its place or fail: nobody can tell before it ends.
        TalvezColocada,
    };

    /// By the job, before the copy.
    void acompanhar(std::stop_token parada, Andamento andamento);
    /// By whoever waited, after giving up. Never waits for the job.
    Desfecho abandonar();

    /// The job's stop, which also ends its waits for another instance's lock.
    std::stop_token parada() const;
    /// Whether the copy is to stop.
    bool parando() const;
    /// Throws once the copy is to stop.
    void seguir(qint64 feito = -1, qint64 total = -1);
    /// Where the half-done copy is, a file or a folder. Throws once the copy is to stop.
    void provisoria(const QString& caminho);
    /// Runs the step that puts the copy in its place, unless it was given up. The step runs outside the lock, so that
    /// a step that stalls, as a folder's sync on a pen drive can, never holds up the one who gives up.
    void colocar(const std::function<void()>& passo);

private:
    std::stop_token parada_;
    Andamento andamento_;
    mutable std::mutex trava_;
    QString provisoria_;
    bool abandonada_ = false;
    bool colocando_ = false;
    bool colocada_ = false;
};

/// Copies the open file byte for byte while no instance can write to it, and checks the copy as a restore would
/// before it takes the place of `destino`. The copy is whole and sound, or `destino` stays as it was. Throws Falha.
void realizarBackup(Banco& banco, const QString& destino, const QString& senha, CopiaAParte* aParte = nullptr);

/// Who may open a restored book: its owner alone, or, for a book that others share, whoever could open the one it
/// replaces.
enum class AcessoDoLivro { SoDoDono, ComoOAnterior };

/// Puts a copy of `origem` in the place of the database at `caminho`, which may be damaged or gone. Throws Falha, and
/// changes nothing, unless that copy is a sound book under `senha`. With `guardarComo`, the file that is replaced is
/// kept under that name, which must be free.
void restaurarBackup(const QString& origem, const QString& caminho, const QString& senha,
                     const QString& guardarComo = {}, CopiaAParte* aParte = nullptr,
                     AcessoDoLivro acesso = AcessoDoLivro::SoDoDono);

/// Puts an empty book, as at the first start, in the place of the one at `caminho`, which is kept under
/// `guardarComo`, with the access that `acesso` gives, as a restore does. Throws Falha.
void substituirPorBancoNovo(const QString& caminho, const QString& senha, const QString& guardarComo,
                            AcessoDoLivro acesso = AcessoDoLivro::SoDoDono);

/// Removes what restores that were cut off left beside the book at `caminho`. A restore still under way is left alone.
void limparRestauracoesInterrompidas(const QString& caminho);

} // namespace orvalis
