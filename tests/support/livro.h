#pragma once

#include "store/banco.h"

#include <QDate>

namespace orvalis {

/// Fills a book with `registros` rows, two fifths payables, two fifths receivables and one fifth movements, over the
/// ten years up to the end of today's year, some of them dated today. Its registers hold "Conta 1" to "Conta 20",
/// "Fornecedor 1" and "Cliente 1" to 200, and "Centro 1" to 50 on each side. The same on every run.
void gerarLivro(Banco& banco, int registros, QDate hoje);

} // namespace orvalis
