#include "shell/opcoes.h"

#include "platform/inicio_automatico.h"
#include "widgets/contexto.h"

#include <QCoreApplication>

namespace orvalis {

void iniciarComOSistema(Contexto& ctx, bool iniciar) {
    GravarRegistro(ctx.pastas, iniciar ? QCoreApplication::applicationFilePath() : QString());
    ctx.config.ligar(chaves::Iniciar, iniciar);
}

} // namespace orvalis
