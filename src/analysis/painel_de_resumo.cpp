/*
 * Gives the summary windows their shared parts: the year and month boxes, the captioned sections,
 * and buttons that print or save the summary on view. Subclasses add the sections and wire the
 * buttons while building themselves, then pass each new result to `exibir`. The buttons read the
 * stored summary when clicked, so they can be wired before there is a result.
 */
#include "analysis/painel_de_resumo.h"

#include "frame/impressao.h"
#include "frame/salvar.h"

namespace orvalis {

EscolhaDePeriodo::EscolhaDePeriodo(const QString& nomeDoAno, const QString& nomeDoMes)
    : cboano(new CaixaDeEscolha(nomeDoAno, anosAEscolher())),
      cbomes(nomeDoMes.isEmpty() ? nullptr : new CaixaDeEscolha(nomeDoMes, mesesAEscolher())) {}

void EscolhaDePeriodo::voltarPara(QDate hoje) {
    cboano->definirTexto(QString::number(hoje.year()));
    // The month box is null when only years are offered.
    if (cbomes)
        cbomes->definirTexto(nomeDoMes(hoje.month()));
}

QLayout* PainelDeResumo::novaSecao(QLabel* legenda, const QColor& cor, QPlainTextEdit* quadro) {
    QPalette paleta = legenda->palette();
    paleta.setColor(QPalette::Window, cor);
    legenda->setPalette(paleta);
    // Summaries are read at a glance, as bold as their captions.
    QFont negrito = quadro->font();
    negrito.setBold(true);
    quadro->setFont(negrito);
    // The order of these calls ties boxes to sections: the first box added shows section 0.
    quadros_ << quadro;
    QVBoxLayout* secao = pilha({legenda, estica(quadro)});
    secao->setSpacing(0);
    return secao;
}

QPushButton* PainelDeResumo::imprimirCom(QPushButton* botao) {
    aoClicar(botao, [this] { imprimir(ctx, this, [this] { return paginaDoResumo(resumo_, ctx.identidade()); }); });
    return botao;
}

QPushButton* PainelDeResumo::salvarCom(QPushButton* botao, Formato formato, const QString& tituloDoDialogo) {
    const PedidoDeArquivo pedido{
        tituloDoDialogo, QString::fromUtf8(formato == Formato::Html ? "Arquivos HTML (*.html)|*.html" : kFiltroTxt)};
    // The request is captured by value because the local one is gone by the time of the click.
    aoClicar(botao, [this, formato, pedido] {
        salvarArquivo(ctx, this, formato, pedido,
                      [this](Saida& saida) { escreverResumo(saida, resumo_, ctx.identidade()); });
    });
    return botao;
}

void PainelDeResumo::exibir(Resumo resumo) {
    resumo_ = std::move(resumo);
    // The loop runs over the boxes, so a summary needs at least as many sections as there are
    // boxes.
    for (qsizetype i = 0; i < quadros_.size(); ++i)
        quadros_[i]->setPlainText(resumo_.secoes[i].texto);
}

} // namespace orvalis
