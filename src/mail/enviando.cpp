#include "mail/enviando.h"

#include "controls/controles.h"
#include "mail/logotipo.h"

namespace orvalis {
namespace {

class Enviando : public Janela {
public:
    Enviando(Contexto& ctx, const QString& titulo, const QString& texto)
        : Janela(ctx, titulo, {.twips = {8000, 1700}, .SempreVisivel = true}) {
        // A tool window stays out of the task bar.
        setWindowFlags((windowFlags() | Qt::Tool) & ~Qt::WindowCloseButtonHint);
        QLabel* lbltexto = paragrafo(texto, "lbltexto");
        QFont fonte = lbltexto->font();
        fonte.setPointSize(12);
        lbltexto->setFont(fonte);
        lbltexto->setAlignment(Qt::AlignCenter);
        setLayout(comMargens(fileira({new Logotipo(66), estica(lbltexto)})));
    }
};

} // namespace

Janela& abrirEnviando(Contexto& ctx, const QString& titulo, const QString& texto) {
    return ctx.janelas().abrir<Enviando>("frmenviando", titulo, texto);
}

} // namespace orvalis
