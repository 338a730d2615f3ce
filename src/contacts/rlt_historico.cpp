#include "contacts/rlt_historico.h"

#include "core/nomes.h"

namespace orvalis {
namespace {

constexpr QRectF kQuadroDoRetrato{0, 480, 2175, 1695};
/// From a caption down to its value.
constexpr double kEntrelinha = 240;

/// The contact block, and how much taller than designed its wrapped values made it.
std::pair<Pagina, double> blocoDoContato(const FichaDoHistorico& ficha) {
    struct Campo {
        double esquerda;
        double largura;
        const char* legenda;
        const QString& valor;
    };
    const struct {
        double topo;
        std::vector<Campo> campos;
    } fileiras[] = {{480, {{2280, 6495, "Nome do cliente:", ficha.lblnome}}},
                    {1080,
                     {{2280, 1935, "Tipo de cliente:", ficha.lbltipo},
                      {4200, 2295, "CPF/CNPJ:", ficha.lblcpf},
                      {6480, 2295, "Inscrição estadual:", ficha.lblinsc}}},
                    {1680,
                     {{2280, 1935, "Telefone:", ficha.lbltel},
                      {4200, 2295, "Celular/Nextel:", ficha.lblcel},
                      {6480, 2295, "Data de nascimento:", ficha.lblnascimento}}}};
    const Fonte fonteDoValor{9.6};
    const Metrica metrica(fonteDoValor);

    Pagina bloco;
    // A value longer than its box goes on over more lines, which move the rows under it down.
    double descida = 0;
    for (const auto& [topo, campos] : fileiras) {
        double altura = metrica.alturaDaLinha();
        for (const auto& [esquerda, largura, legenda, valor] : campos) {
            bloco.textos.push_back({{esquerda, topo + descida}, QString::fromUtf8(legenda), {7.8, true}});
            altura = std::max(altura, bloco.escreverEm({esquerda, topo + descida + kEntrelinha, largura, 0},
                                                       emUmaLinha(valor), fonteDoValor, metrica));
        }
        descida += altura - metrica.alturaDaLinha();
    }
    if (!ficha.img.isNull()) {
        bloco.desenhos.push_back({kQuadroDoRetrato, [img = ficha.img](QPainter& pintor, const QRectF& area) {
                                      pintor.drawImage(area, img);
                                  }});
    }
    bloco.caixas.push_back({kQuadroDoRetrato});
    return {bloco, descida};
}

} // namespace

ListaImpressa rlt_historico(const FichaDoHistorico& ficha) {
    ListaImpressa lista = rlt_ListView();
    lista.fonte = {8.4};
    lista.lblestatus = "Total recebido: $ 00,00 - Total a receber: $ 00,00 - Valor total: $ 00,00";
    lista.desenho.fonteDoTitulo.pontos = 14.4;
    lista.desenho.fonteDasLinhas.pontos = 9.6;
    lista.desenho.fonteDoSumario.pontos = 9.6;
    auto [bloco, descida] = blocoDoContato(ficha);
    lista.desenho.topoDoFiltro = 2190 + descida;
    lista.desenho.topoDosTitulos = 2520 + descida;
    lista.desenho.alturaDoRodape = 855;
    lista.desenho.bloco = std::move(bloco);
    return lista;
}

} // namespace orvalis
