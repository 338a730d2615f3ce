#pragma once

#include <QTemporaryFile>
#include <optional>

namespace orvalis {

/// The hidden copy beside a backup's target, readable by its owner only, which the rename puts in its place in one
/// step. It is locked while in use, so that a later backup can tell the leftover of one that was killed from one under
/// way. A failure names `destino`, the target in the user's words.
class CopiaOculta {
public:
    CopiaOculta(const QString& alvo, const QString& destino);
    ~CopiaOculta();
    Q_DISABLE_COPY_MOVE(CopiaOculta)

    QTemporaryFile& arquivo() { return *arquivo_; }

private:
    std::optional<QTemporaryFile> arquivo_;
    int trava_ = -1;
};

/// Removes the hidden copies that backups into `alvo` which were killed left beside it: the program's own, by their
/// exact name and owner, plain files that no backup under way holds. Another program's file of a like name is left
/// alone, and so is the book at `livro` whatever its name, which is never even opened here: closing a descriptor of
/// it would drop the locks of the process on it.
void limparBackupsInterrompidos(const QString& alvo, const QString& livro);

} // namespace orvalis
