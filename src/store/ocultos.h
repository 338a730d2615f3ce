#pragma once

#include <QFileInfo>
#include <QString>
#include <functional>

namespace orvalis {

/// The random part that names a hidden file or folder of a copy: six letters or digits.
constexpr qsizetype kSorteado = 6;

/// Whether `nome` is `inicio` followed by the random part of a hidden name.
bool sorteadoApos(const QString& nome, const QString& inicio);

/// A hidden file or folder that `fazer` makes, giving its path, locked under that name while in use, so that a later
/// clean-up can tell the leftover of a copy that was killed from one under way. Between its making and its lock, a
/// clean-up may take it for a leftover and remove it: it is made anew then. `abertura` adds O_DIRECTORY for a folder.
/// The lock's descriptor, which lasts until it is closed; -1 when none could be made and locked.
int fazerTravado(const std::function<QString()>& fazer, int abertura);

/// Removes from `pasta` the leftovers of killed copies: the entries of the process's owner named `inicio` and the
/// random part, never followed where they are links, that `candidata` takes and no copy under way holds locked.
/// `remover` removes each, given its lock, under which it may look into it first. `abertura` as for fazerTravado;
/// the open never waits, whatever the entry turned out to be.
void removerSobras(const QString& pasta, const QString& inicio, int abertura,
                   const std::function<bool(const QFileInfo&)>& candidata,
                   const std::function<void(int trava, const QString& caminho)>& remover);

} // namespace orvalis
