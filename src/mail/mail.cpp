#include "mail/mail.h"

#include "mail/painel_de_envio.h"

#include <QFile>
#include <QStackedLayout>

namespace orvalis {
namespace {

class ViaEmail : public Janela {
public:
    explicit ViaEmail(Contexto& ctx) : Janela(ctx, "Via e-mail", {{7800, 7200}}) {
        setWindowFlag(Qt::WindowMinimizeButtonHint);
        paineis_->addWidget(picret_);
        paineis_->addWidget(picestatisticas_);
    }

    void exibir(const FormaDeEnvio& forma) {
        PainelDeEnvio* painel = forma.relatorio ? picret_ : picestatisticas_;
        setWindowTitle(QString::fromUtf8(forma.tituloDaJanela));
        paineis_->setCurrentWidget(painel);
        painel->restaurar();
        mostrar();
    }

private:
    QStackedLayout* paineis_ = new QStackedLayout(this);
    PainelDeEnvio* picret_ = new PainelDeEnvio(ctx, kEnvioDeRelatorio);
    PainelDeEnvio* picestatisticas_ = new PainelDeEnvio(ctx, kEnvioDeEstatisticas);
};

} // namespace

void mnuretviaemail(Contexto& ctx) {
    ctx.janelas().obter<ViaEmail>("frmviaemail").exibir(kEnvioDeRelatorio);
}

void mnuestviaemail(Contexto& ctx) {
    ctx.janelas().obter<ViaEmail>("frmviaemail").exibir(kEnvioDeEstatisticas);
}

QString relatorioDoEnvio(const Pastas& pastas) {
    return pastas.arquivo("relatório via-email.txt");
}

void limparEnvioInterrompido(const Pastas& pastas) {
    QFile::remove(relatorioDoEnvio(pastas));
}

} // namespace orvalis
