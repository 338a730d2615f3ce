/*
 * Lends a background job an on-screen wait through executarAParte, and turns its false result into
 * a Cancelado exception.
 */
#include "frame/em_segundo_plano.h"

#include "frame/espera_na_tela.h"
#include "frame/progresso.h"

#include <QScopeGuard>

namespace orvalis {

void emSegundoPlano(Contexto& ctx, const char* titulo, const char* texto, TrabalhoAParte trabalho) {
    EsperaNaTela espera(ctx);
    const auto terminar = qScopeGuard([&] { espera.terminar(); });
    // Under Tarefa, EsperaNaTela shows this title and text, where its other causes bring their
    // own.
    Aguardo aguardo{.causa = Aguardo::Causa::Tarefa, .titulo = titulo, .texto = texto};
    if (!executarAParte(&espera, aguardo, std::move(trabalho)))
        throw Cancelado();
}

} // namespace orvalis
