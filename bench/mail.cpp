#include "mail/conteudo.h"
#include "support/medida.h"

namespace orvalis {
namespace {

// Only the making of a mail is timed: how long it travels is the server's affair.
void anexo(Bancada& b) {
    CarregarDadosRelatorio(b.banco(), {}, b.ctx.identidade(), b.caminho("anexo"));
}

void estatisticas(Bancada& b) {
    CarregarDadosEstatisticas(b.banco(), {}, b.ctx.hoje());
}

const QStringList kLivroInteiro{"SELECT * FROM pagar", "SELECT * FROM receber", "SELECT * FROM bancario"};

const Medidas medidas{
    {"mail/report attachment", kLivroInteiro, {}, anexo, 10},
    {"mail/statistics", kLivroInteiro, {}, estatisticas},
};

} // namespace
} // namespace orvalis
