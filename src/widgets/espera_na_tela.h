#pragma once

#include "store/espera.h"

#include <QElapsedTimer>
#include <QPointer>
#include <memory>

namespace orvalis {

class Carregando;
class Contexto;

/// Shows what the store awaits in the progress window, with "Cancelar", while the windows repaint and no other
/// command can start: an outer job's window tells of the wait meanwhile, or else one of its own, once the wait has
/// lasted long enough to be noticed.
class EsperaNaTela : public Espera {
public:
    explicit EsperaNaTela(Contexto& ctx);
    ~EsperaNaTela() override;
    Q_DISABLE_COPY_MOVE(EsperaNaTela)

    bool aguardar(const Aguardo& aguardo) override;
    void terminar() noexcept override;

private:
    void comecar();
    void mostrar(const Aguardo& aguardo);

    /// What an outer job's window showed before the wait.
    struct Antes {
        QString titulo;
        QString texto;
        QString contagem;
        bool cancelavel = false;
    };

    Contexto& ctx_;
    QElapsedTimer relogio_;
    qint64 proximaVez_ = 0;
    std::unique_ptr<Carregando> propria_;
    QPointer<Carregando> janela_;
    std::optional<Antes> antes_;
    bool atendendo_ = false;
};

} // namespace orvalis
