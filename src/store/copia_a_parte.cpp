#include "store/copia_a_parte.h"

#include "core/falha.h"
#include "store/trabalho_a_parte.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace orvalis {
namespace {

/// How long giving a copy up waits for its half-done copy to be removed before it goes on without.
constexpr std::chrono::milliseconds kRemocao(20);

} // namespace

void CopiaAParte::acompanhar(std::stop_token parada, Andamento andamento) {
    const std::lock_guard trava(trava_);
    parada_ = std::move(parada);
    andamento_ = std::move(andamento);
}

std::stop_token CopiaAParte::parada() const {
    const std::lock_guard trava(trava_);
    return parada_;
}

bool CopiaAParte::parando() const {
    const std::lock_guard trava(trava_);
    return abandonada_ || parada_.stop_requested();
}

void CopiaAParte::seguir(qint64 feito, qint64 total) {
    if (parando())
        throw Falha("A cópia foi cancelada.");
    if (feito >= 0 && andamento_)
        andamento_(feito, total);
}

void CopiaAParte::provisoria(const QString& caminho) {
    {
        const std::lock_guard trava(trava_);
        provisoria_ = caminho;
    }
    seguir();
}

void CopiaAParte::colocar(const std::function<void()>& passo) {
    {
        const std::lock_guard trava(trava_);
        if (abandonada_ || parada_.stop_requested())
            throw Falha("A cópia foi cancelada.");
        colocando_ = true;
    }
    // A step that fails halfway may have done part of its work: it stays one that may have taken place.
    passo();
    const std::lock_guard trava(trava_);
    colocada_ = true;
}

CopiaAParte::Desfecho CopiaAParte::abandonar() {
    QString provisoria;
    {
        const std::lock_guard trava(trava_);
        if (colocada_)
            return Desfecho::Colocada;
        abandonada_ = true;
        // The step under way works on the copy, which goes with it if it fails.
        if (colocando_)
            return Desfecho::TalvezColocada;
        provisoria = provisoria_;
    }
    // From here on the copy never takes its place. Its removal is awaited only a moment: on a pen drive or a share
    // that stalls, even that can take long, and it then ends alone.
    if (!provisoria.isEmpty())
        executarAParte(kRemocao, [provisoria] {
            if (const QFileInfo arquivo(provisoria); arquivo.isDir() && !arquivo.isSymLink())
                QDir(provisoria).removeRecursively();
            else
                QFile::remove(provisoria);
        });
    return Desfecho::Desfeita;
}

void seguir(CopiaAParte* aParte, qint64 feito, qint64 total) {
    if (aParte)
        aParte->seguir(feito, total);
}

void colocar(CopiaAParte* aParte, const std::function<void()>& passo) {
    if (aParte)
        aParte->colocar(passo);
    else
        passo();
}

} // namespace orvalis
