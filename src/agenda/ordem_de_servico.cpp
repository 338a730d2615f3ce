/*
 * Turns a service order into a printed document and reads the quantities typed for it. One
 * Impressora is carried through the heading, the products, the services and the summary, each part
 * writing where the one before it stopped and setting the fonts it needs. The totals are worked
 * out only when the summary is reached, and one that is too large then ends the whole document
 * with a FalhaDeImpressao.
 */
#include "agenda/ordem_de_servico.h"

#include "core/nomes.h"

namespace orvalis {
namespace {

const Fonte kTitulo{13, true};
const Fonte kCorpo{11};

// Each amount is multiplied by its quantity before it is added: 10,00 three times and 5,00 twice
// make 40,00.
Dinheiro somar(const std::vector<LinhaDaOrdem>& linhas) {
    Dinheiro total;
    for (const LinhaDaOrdem& linha : linhas)
        total += linha.valor * linha.quantidade;
    return total;
}

// Every line needs at least as many texts as there are rotulos, because both are read by the same
// index.
void imprimirSecao(Impressora& folha, const QString& titulo, const QStringList& rotulos, int coluna,
                   const std::vector<LinhaDaOrdem>& linhas) {
    folha.fonte = kTitulo;
    folha.escrever(titulo);
    folha.linhaDeRegua('-', 125);
    folha.fonte = kCorpo;
    for (const LinhaDaOrdem& linha : linhas) {
        // A line of the order is read as one: its fields never part at the foot of a page.
        folha.junto([&] {
            for (qsizetype i = 0; i < rotulos.size(); ++i)
                folha.colunas({{0, rotulos[i] + ": "}, {coluna, aparar(linha.textos[i])}});
            folha.linha();
        });
    }
}

// The try covers the whole body, so a Falha from either sum, or from adding the two inside the
// block, leaves as the FalhaDeImpressao that callers expect.
void imprimirResumo(Impressora& folha, const OrdemDeServico& ordem) try {
    const Dinheiro produtos = somar(ordem.produtos);
    const Dinheiro servicos = somar(ordem.servicos);
    // The summary and the moment it was made stay together on one page.
    folha.junto([&] {
        folha.linhaDeRegua('-');
        folha.fonte = kTitulo;
        folha.linha("RESUMO");
        folha.fonte = kCorpo;
        folha.colunas({{0, "Total de produtos:"}, {25, produtos.emReais()}});
        folha.colunas({{0, "Total de serviços:"}, {25, servicos.emReais()}});
        folha.colunas({{0, "Total a pagar:"}, {25, (produtos + servicos).emReais()}});
        folha.linhaDeRegua('-');
        folha.linha(folha.identidade().gerado());
    });
} catch (const Falha& falha) {
    throw FalhaDeImpressao(FalhaDeImpressao::NoDispositivo, falha.motivo());
}

} // namespace

std::optional<qint64> lerQuantidade(const QString& texto) {
    if (aparar(texto).isEmpty())
        return 1;
    const auto numero = Dinheiro::lerTexto(texto, 4);
    if (!numero)
        return std::nullopt;
    // Division drops the fraction towards zero, so a negative remainder takes one more off: 2,5
    // gives 2, while -2,5 gives -2 and then -3.
    return numero->unidades() / Dinheiro::kEscala - (numero->unidades() % Dinheiro::kEscala < 0);
}

Documento documentoDaOrdem(const OrdemDeServico& ordem, const Identidade& identidade) {
    Impressora folha(identidade);
    folha.fonte.pontos = 13;
    folha.linhas({ordem.empresa, ordem.endereco, "Telefone de contato: " + ordem.telefone});
    folha.regua('-');
    folha.fonte = kTitulo;
    folha.colunas({{40, "ORDEM DE SERVIÇO"}});
    folha.fonte = kCorpo;
    folha.linhas({"Nome do cliente: " + ordem.cliente, "Data de emissão: " + dataLonga(identidade.momento.date()), ""});
    imprimirSecao(folha, "PRODUTOS ", kColunasDoProduto, 30, ordem.produtos);
    imprimirSecao(folha, "SERVIÇOS ", kColunasDoServico, 25, ordem.servicos);
    imprimirResumo(folha, ordem);
    return std::move(folha).concluir("ORDEM DE SERVIÇO");
}

} // namespace orvalis
