#include "lists/filtros.h"

#include "controls/controles.h"
#include "core/nomes.h"

#include <map>

namespace orvalis {
namespace {

constexpr int kMenorCaixa = 175;
constexpr int kMaiorCaixa = 440;

QWidget* montarFileira(const FileiraDeFiltros& descricao, const std::map<qsizetype, int>& largurasDasLegendas) {
    // On a narrow screen the pairs go on to a second line rather than squeeze their boxes.
    FileiraQuebravel* leiaute = fileiraQuebravel({});
    leiaute->definirEntrelinha(6);
    for (qsizetype i = 0; i < descricao.caixas.size(); ++i) {
        CaixaDeFiltro* caixa = descricao.caixas[i];
        // Once the boxes are at their widest, the room left goes between the pairs, so that a wide window shows
        // the strip filled from edge to edge and the columns of both rows still line up.
        if (i > 0)
            leiaute->addStretch();
        QLabel* legenda = rotulo(caixa->legenda());
        legenda->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        legenda->setFixedWidth(largurasDasLegendas.at(i) + 2);
        QHBoxLayout* par = fileira({legenda, estica(caixa)});
        par->setSpacing(4);
        leiaute->addLayout(par, 100);
    }
    if (!descricao.outros.empty()) {
        std::vector<Item> outros(descricao.outros.begin(), descricao.outros.end());
        leiaute->addLayout(fileira(outros));
    }
    return painel(leiaute, descricao.nome);
}

} // namespace

CaixaDeFiltro::CaixaDeFiltro(const Descricao& descricao, const QStringList& itens)
    : CaixaDeEscolha(QString::fromUtf8(descricao.nome), itens), descricao_(descricao) {
    if (itens.isEmpty())
        recomecarCom({QString::fromUtf8(descricao.chave.padrao)});
    setToolTip(QString::fromUtf8(descricao.dica));
    setAccessibleName(legenda().trimmed());
    // The same limits for all, or the rows would not line up; but a box of fixed choices shows the longest whole.
    setMinimumWidth(std::max(kMenorCaixa, itensFixos_ ? sizeHint().width() : 0));
    setMaximumWidth(kMaiorCaixa);
}

std::optional<QString> CaixaDeFiltro::nome() const {
    return nomesIguais(texto(), QString::fromUtf8(descricao_.chave.padrao)) ? std::nullopt : std::optional(texto());
}

void CaixaDeFiltro::oferecerNomes(const QStringList& nomes) {
    definirItens(QStringList{QString::fromUtf8(descricao_.chave.padrao)} + nomes);
}

void CaixaDeFiltro::restaurar(const Configuracoes& config) {
    const QString guardado = config.ler(descricao_.chave);
    if (itensFixos_)
        setCurrentIndex(std::max(findText(guardado, Qt::MatchFixedString), 0));
    else
        definirTexto(guardado);
}

QWidget* faixaDeFiltros(const std::vector<FileiraDeFiltros>& fileiras) {
    std::map<qsizetype, int> larguras;
    for (const FileiraDeFiltros& descricao : fileiras) {
        for (qsizetype i = 0; i < descricao.caixas.size(); ++i) {
            const CaixaDeFiltro* caixa = descricao.caixas[i];
            larguras[i] = std::max(larguras[i], caixa->fontMetrics().horizontalAdvance(caixa->legenda()));
        }
    }
    QVBoxLayout* leiaute = pilha({});
    leiaute->setSpacing(6);
    leiaute->setContentsMargins(6, 6, 6, 6);
    for (const FileiraDeFiltros& descricao : fileiras)
        leiaute->addWidget(montarFileira(descricao, larguras));
    QWidget* faixa = painel(leiaute);
    faixa->setBackgroundRole(QPalette::Button);
    faixa->setAutoFillBackground(true);
    return faixa;
}

} // namespace orvalis
