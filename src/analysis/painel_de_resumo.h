#pragma once

#include "analysis/periodo_escolhido.h"
#include "analysis/resumo.h"
#include "controls/caixa_de_escolha.h"
#include "controls/controles.h"
#include "frame/janela.h"

namespace orvalis {

/// The boxes that pick a year or, with `cbomes`, one of its months.
struct EscolhaDePeriodo {
    /// Without `nomeDoMes` there is no month box.
    explicit EscolhaDePeriodo(const QString& nomeDoAno, const QString& nomeDoMes = {});

    PeriodoEscolhido escolhido() const { return {cboano->texto(), cbomes ? cbomes->texto() : QString()}; }
    void voltarPara(QDate hoje);

    CaixaDeEscolha* cboano;
    CaixaDeEscolha* cbomes;
};

/// A comparison tab or a half of the goal window: it shows one Resumo, and saves and prints that same one.
class PainelDeResumo : public Painel {
protected:
    using Painel::Painel;

    /// The box of the next section under its caption, a `linhaDeTotais` that takes this colour.
    QLayout* novaSecao(QLabel* legenda, const QColor& cor, QPlainTextEdit* quadro);

    QPushButton* imprimirCom(QPushButton* botao);
    QPushButton* salvarCom(QPushButton* botao, Formato formato, const QString& tituloDoDialogo);

    /// Fills the boxes. The captions are the subclass's to show.
    void exibir(Resumo resumo);

private:
    Resumo resumo_{};
    QList<QPlainTextEdit*> quadros_;
};

} // namespace orvalis
