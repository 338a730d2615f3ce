/*
 * Keeps the start entry and the setting `Iniciar` in step: if the entry's write throws, the
 * setting stays unchanged.
 */
#include "shell/opcoes.h"

#include "frame/contexto.h"
#include "platform/inicio_automatico.h"

#include <QCoreApplication>

namespace orvalis {

void iniciarComOSistema(Contexto& ctx, bool iniciar) {
    // Turning it off passes an empty path.
    GravarRegistro(ctx.pastas, iniciar ? QCoreApplication::applicationFilePath() : QString());
    ctx.config.ligar(chaves::Iniciar, iniciar);
}

} // namespace orvalis
