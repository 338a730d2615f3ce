#include "contacts/rlt_historico.h"

#include "core/nomes.h"

namespace orvalis {
namespace {

constexpr QRectF kQuadroDoRetrato{0, 480, 2175, 1695};
/// From a caption down to its value.
constexpr double kEntrelinha = 240;

Pagina blocoDoContato(const FichaDoHistorico& ficha) {
    const struct {
        QPointF lugar;
        double largura;
        const char* legenda;
        const QString& valor;
    } campos[] = {{{2280, 480}, 6495, "Nome do cliente:", ficha.lblnome},
                  {{2280, 1080}, 1935, "Tipo de cliente:", ficha.lbltipo},
                  {{4200, 1080}, 2295, "CPF/CNPJ:", ficha.lblcpf},
                  {{6480, 1080}, 2295, "Inscrição estadual:", ficha.lblinsc},
                  {{2280, 1680}, 1935, "Telefone:", ficha.lbltel},
                  {{4200, 1680}, 2295, "Celular/Nextel:", ficha.lblcel},
                  {{6480, 1680}, 2295, "Data de nascimento:", ficha.lblnascimento}};
    const Fonte fonteDoValor{9.6};
    const Metrica metrica(fonteDoValor);

    Pagina bloco;
    for (const auto& [lugar, largura, legenda, valor] : campos) {
        const QString linha = emUmaLinha(valor);
        bloco.textos.push_back({lugar, QString::fromUtf8(legenda), {7.8, true}});
        bloco.textos.push_back(
            {lugar + QPointF(0, kEntrelinha), linha.left(metrica.quantosCabem(linha, largura)), fonteDoValor});
    }
    if (!ficha.img.isNull()) {
        bloco.desenhos.push_back({kQuadroDoRetrato, [img = ficha.img](QPainter& pintor, const QRectF& area) {
                                      pintor.drawImage(area, img);
                                  }});
    }
    bloco.caixas.push_back({kQuadroDoRetrato});
    return bloco;
}

} // namespace

ListaImpressa rlt_historico(const FichaDoHistorico& ficha) {
    ListaImpressa lista = rlt_ListView();
    lista.fonte = {8.4};
    lista.lblestatus = "Total recebido: $ 00,00 - Total a receber: $ 00,00 - Valor total: $ 00,00";
    lista.desenho.fonteDoTitulo.pontos = 14.4;
    lista.desenho.fonteDasLinhas.pontos = 9.6;
    lista.desenho.fonteDoSumario.pontos = 9.6;
    lista.desenho.topoDoFiltro = 2190;
    lista.desenho.topoDosTitulos = 2520;
    lista.desenho.alturaDoRodape = 855;
    lista.desenho.bloco = blocoDoContato(ficha);
    return lista;
}

} // namespace orvalis
