#pragma once

#include "core/falha.h"

namespace orvalis {

/// A file that is empty, damaged or no database at all, as against one that is busy or out of reach.
class BancoIlegivel : public Falha {
public:
    using Falha::Falha;
};

} // namespace orvalis
