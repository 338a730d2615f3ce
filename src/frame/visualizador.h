#pragma once

#include "frame/janela.h"
#include "output/pagina.h"

class QLabel;
class QScrollArea;
class QSpinBox;

namespace orvalis {

class CaixaDeEscolha;

/// The print preview. It draws one page at a time, on demand.
class Visualizador : public Janela {
public:
    explicit Visualizador(Contexto& ctx);

    /// `aoFalhar` is for `emitir`, should the document be printed from here.
    void exibir(const Documento& documento, const std::optional<Mensagem>& aoFalhar = {});
    const Documento& documento() const { return documento_; }

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
    class Folha;

    QLayout* montarBarra();
    void irPara(int pagina);
    void aplicarZoom();

    Documento documento_;
    std::optional<Mensagem> aoFalhar_;
    Folha* folha_;
    QScrollArea* rolagem_;
    QSpinBox* txtpagina_;
    QLabel* lblpaginas_;
    CaixaDeEscolha* cbozoom_;
    QList<QWidget*> paraTras_;
    QList<QWidget*> paraFrente_;
};

} // namespace orvalis
