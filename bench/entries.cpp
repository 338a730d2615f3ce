#include "entries/entries.h"

#include "support/medida.h"

namespace orvalis {
namespace {

const QStringList kCadastros{"SELECT * FROM banco", "SELECT * FROM fornecedor", "SELECT * FROM pcontapagar"};

void abrirRegistro(Bancada& b) {
    abrirCentros(b.ctx, kPagar);
}

void resumir(Bancada& b) {
    b.escolher("XTab", "Resumo");
}

const Medidas medidas{
    {"entries/edit", kCadastros, {}, [](Bancada& b) { abrirEdicao(b.ctx, kPagar, 1); }},
    {"entries/centre summary", {"SELECT * FROM pcontapagar", "SELECT * FROM pagar"}, abrirRegistro, resumir},
};

} // namespace
} // namespace orvalis
