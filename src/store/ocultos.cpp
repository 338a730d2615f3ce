/*
 * Marks hidden files and folders as in use by an flock on them. fazerTravado returns the
 * descriptor that holds the lock, and removerSobras hands an entry to its remover only once it has
 * taken that lock itself. Both then ask temONome about the path, since a lock belongs to the file
 * that was opened and not to its name.
 */
#include "store/ocultos.h"

#include "store/caminhos.h"

#include <QDir>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace orvalis {

bool sorteadoApos(const QString& nome, const QString& inicio) {
    // The sizes are compared first, as last() needs at least six characters: after
    // ".restaurando-", of 13, only a name of 19 passes.
    return nome.size() == inicio.size() + kSorteado && nome.startsWith(inicio) &&
           std::ranges::all_of(nome.last(kSorteado), [](QChar letra) {
               const char16_t c = letra.unicode();
               return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
           });
}

int fazerTravado(const std::function<QString()>& fazer, int abertura) {
    // The tries are bounded, and each calls fazer again for a new path. What fazer throws ends
    // them at once.
    for (int vez = 0; vez < 8; ++vez) {
        const QString caminho = fazer();
        const int trava = ::open(nativo(caminho).c_str(), O_RDONLY | O_CLOEXEC | abertura);
        if (trava < 0)
            continue;
        // Where files cannot be locked, none is removed as a leftover either.
        if (::flock(trava, LOCK_EX | LOCK_NB) == 0 ? temONome(trava, caminho) : errno != EWOULDBLOCK)
            return trava;
        ::close(trava);
    }
    return -1;
}

void removerSobras(const QString& pasta, const QString& inicio, int abertura,
                   const std::function<bool(const QFileInfo&)>& candidata,
                   const std::function<void(int trava, const QString& caminho)>& remover) {
    // Every hidden name: one of the user's may hold what a name filter takes for a wildcard.
    const auto filtros = QDir::AllEntries | QDir::Hidden | QDir::NoSymLinks | QDir::NoDotAndDotDot;
    for (const QFileInfo& sobra : QDir(pasta).entryInfoList({".*"}, filtros)) {
        if (!sorteadoApos(sobra.fileName(), inicio) || sobra.ownerId() != ::geteuid() || !candidata(sobra))
            continue;
        const int trava =
            ::open(nativo(sobra.filePath()).c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | abertura);
        if (trava < 0)
            continue;
        // A refused lock means that a copy still uses the entry, which then stays.
        if (::flock(trava, LOCK_EX | LOCK_NB) == 0 && temONome(trava, sobra.filePath()))
            remover(trava, sobra.filePath());
        ::close(trava);
    }
}

} // namespace orvalis
