#pragma once

#include "core/andamento.h"

#include <QString>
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

/// Throws once the copy apart, if any, is to stop, and tells it how far it has come.
void seguir(CopiaAParte* aParte, qint64 feito = -1, qint64 total = -1);
/// The step that puts a copy in its place, which a copy apart takes only while it has not been cancelled.
void colocar(CopiaAParte* aParte, const std::function<void()>& passo);

} // namespace orvalis
