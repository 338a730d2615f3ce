#pragma once

#include <QTemporaryDir>
#include <optional>

namespace orvalis {

/// A hidden folder beside the book, for a copy on its way in, removed with all it holds once it goes. It is locked
/// while in use, so that a later start can tell the leftover of a restore that was killed from one under way.
class Provisoria {
public:
    explicit Provisoria(const QString& destino);
    ~Provisoria();
    Q_DISABLE_COPY_MOVE(Provisoria)

    QString caminho() const { return pasta_->path(); }
    /// The copy inside, beside which the engine keeps its own files.
    QString arquivo() const;

private:
    std::optional<QTemporaryDir> pasta_;
    int trava_ = -1;
};

/// Removes what restores that were cut off left beside the book at `caminho`. A restore still under way is left alone.
void limparRestauracoesInterrompidas(const QString& caminho);

} // namespace orvalis
