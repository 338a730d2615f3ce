/*
 * Times opening an entry for editing, and building and saving the summary tab of the centres.
 */
#include "entries/entries.h"

#include "support/medida.h"

namespace orvalis {
namespace {

const QStringList kPisoDoResumo{"SELECT * FROM pcontapagar", "SELECT * FROM pagar"};
const QStringList kCadastros{"SELECT * FROM banco", "SELECT * FROM fornecedor", "SELECT * FROM pcontapagar"};

void abrirRegistro(Bancada& b) {
    abrirCentros(b.ctx, kPagar);
}

void resumir(Bancada& b) {
    b.escolher("XTab", "Resumo");
}

// Builds the summary outside the clock, so that the html and text commands time the saving alone.
// A change to resumir therefore alters the timed part of entries/centre summary only.
void abrirResumo(Bancada& b) {
    abrirRegistro(b);
    resumir(b);
}

const Medidas medidas{
    {"entries/edit", kCadastros, {}, [](Bancada& b) { abrirEdicao(b.ctx, kPagar, 1); }},
    {"entries/centre summary", kPisoDoResumo, abrirRegistro, resumir},
    {"entries/centre summary html", kPisoDoResumo, abrirResumo, salvarCom("cmdhtml"), 10},
    {"entries/centre summary text", kPisoDoResumo, abrirResumo, salvarCom("cmdtxt"), 10},
};

} // namespace
} // namespace orvalis
