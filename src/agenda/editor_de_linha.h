#pragma once

#include "agenda/ordem_de_servico.h"
#include "frame/janela.h"

class QLineEdit;

namespace orvalis {

/// What tells the window of a product line from that of a service line.
struct TipoDeLinha {
    const char* janela;
    const char* titulo;
    const QStringList& colunas;
    /// The name of each column's box.
    QStringList caixas;
    const char* semNome;
    const char* semValor;
};

extern const TipoDeLinha kProdutoDaOrdem;
extern const TipoDeLinha kServicoDaOrdem;

/// Takes one line of a service order, hands it over and closes.
class EditorDeLinha : public Janela {
public:
    EditorDeLinha(Contexto& ctx, const TipoDeLinha& tipo, std::function<void(const LinhaDaOrdem&)> entregar);

private:
    void adicionar();

    const TipoDeLinha& tipo_;
    std::function<void(const LinhaDaOrdem&)> entregar_;
    QList<QLineEdit*> caixas_;
};

} // namespace orvalis
