#pragma once

#include "core/falha.h"

#include <functional>
#include <optional>

namespace orvalis {

/// A row that another user changed or removed after this window read it. Nothing was written.
class RegistroDesatualizado : public Falha {
public:
    using Falha::Falha;
};

/// For the write of a row that a window read earlier, inside the write's Transacao: its lock keeps other users out
/// until the commit, so the row read again there, `atual`, is the one that the write would replace. Unless it is still
/// `lido`, another user's change would be undone without a word, so this throws RegistroDesatualizado instead.
template <class Linha, class Igual = std::equal_to<>>
void conferirLido(const std::optional<Linha>& atual, const Linha& lido, Igual igual = {}) {
    if (!atual)
        throw RegistroDesatualizado("O registro foi removido por outro usuário. Nada foi gravado.");
    if (!igual(*atual, lido))
        throw RegistroDesatualizado(
            "O registro foi alterado por outro usuário. Nada foi gravado; confira os dados como estão agora.");
}

} // namespace orvalis
