#pragma once

#include "frame/trabalhos.h"
#include "store/espera.h"

#include <QElapsedTimer>

namespace orvalis {

class Contexto;

/// Shows what the store awaits in the progress window, with "Cancelar", while the windows repaint and no other
/// command can start. The wait is a job of its own in `Trabalhos`: over an outer job's window it shows at once, and
/// gives that window back as it was when it ends; alone it shows once it has lasted long enough to be noticed.
class EsperaNaTela : public Espera {
public:
    explicit EsperaNaTela(Contexto& ctx);
    ~EsperaNaTela() override;
    Q_DISABLE_COPY_MOVE(EsperaNaTela)

    bool aguardar(const Aguardo& aguardo) override;
    void terminar() noexcept override;

private:
    void comecar();
    void descrever(const Aguardo& aguardo);

    Contexto& ctx_;
    QElapsedTimer relogio_;
    qint64 proximaVez_ = 0;
    Trabalho trabalho_;
    bool sobreOutro_ = false;
    bool atendendo_ = false;
};

} // namespace orvalis
