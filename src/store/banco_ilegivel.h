#pragma once

#include "core/falha.h"

namespace orvalis {

/// A file that is empty, damaged or no database at all, as against one that is busy or out of reach.
class BancoIlegivel : public Falha {
public:
    using Falha::Falha;
};

/// A book whose pages the engine found damaged. Only damage says so: a busy book, a cancelled wait or a failed read
/// are told as what they are.
class BancoDanificado : public BancoIlegivel {
public:
    using BancoIlegivel::BancoIlegivel;
};

/// A book that holds what the program never puts in one, such as a trigger that would run at its next save.
class BancoEstranho : public BancoIlegivel {
public:
    using BancoIlegivel::BancoIlegivel;
};

/// A table or column that the statement names is missing.
class EstruturaInesperada : public Falha {
public:
    using Falha::Falha;
};

/// Damage as told of a copy under check. Met in the book in use, the reason also points to the way out.
inline const QString kBancoDanificado = "O arquivo do banco de dados está danificado.";

} // namespace orvalis
