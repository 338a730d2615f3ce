/*
 * Times the way from a query to a saved file or a print preview, with no report window in between.
 * Each command starts from despesas, which reads the payables by date into a grid of nine columns.
 * None has an untimed step, so the query is part of every time measured here.
 */
#include "frame/impressao.h"
#include "frame/salvar.h"
#include "output/colunas.h"
#include "store/registros.h"
#include "support/medida.h"

namespace orvalis {
namespace {

// Serves as a helper and as the timed step of output/query, where std::function discards the grid
// it returns.
Grade despesas(Bancada& b) {
    return Grade::de(consultar(b.banco(), Filtro(Tabela::Pagar).ordenadoPor(Campo::Data)),
                     Colunas{{"Data", 1100, celula(Campo::Data)},
                             {"Descrição", 2400, celula(Campo::Descricao)},
                             {"Doc.", 1400, celula(Campo::Documento)},
                             {"Fornecedor", 2400, celula(Campo::Parte)},
                             {"Venc.", 1100, celula(Campo::Vencimento)},
                             colunaDeValor("Valor", 1400),
                             {"Estatus", 1100, celula(Campo::Estatus)},
                             {"Origem", 1600, celula(Campo::Origem)},
                             {"Informações", 2400, celula(Campo::Informacoes)}});
}

Medida::Passo salvarComo(Formato formato) {
    return [formato](Bancada& b) {
        b.dialogos.arquivos << b.caminho("salvo");
        // The grid is built inside the callback, so the query runs as part of the save.
        salvarArquivo(b.ctx, nullptr, formato, {}, [&](Saida& saida) { saida.tabela(despesas(b)); });
    };
}

void visualizar(Bancada& b) {
    ListaImpressa lista = rlt_impressao();
    lista.Grid = despesas(b);
    Executar(b.ctx, nullptr, lista);
}

/// With columns wider together than the page, whose texts are measured before they are narrowed.
void visualizarEstreitada(Bancada& b) {
    ListaImpressa lista = rlt_impressao();
    lista.Grid = despesas(b);
    // The widths add up to 14900 and become 29800 here. The loop needs the reference: a copy would
    // leave the grid as it was.
    for (Coluna& coluna : lista.Grid.colunas)
        coluna.largura *= 2;
    Executar(b.ctx, nullptr, lista);
}

const QStringList kPagarInteira{"SELECT * FROM pagar"};

const Medidas medidas{
    {"output/query", kPagarInteira, {}, despesas},
    {"output/query+text", kPagarInteira, {}, salvarComo(Formato::Texto), 10},
    {"output/query+html", kPagarInteira, {}, salvarComo(Formato::Html), 10},
    {"output/query+preview", kPagarInteira, {}, visualizar, 10},
    {"output/query+narrowed preview", kPagarInteira, {}, visualizarEstreitada, 10},
};

} // namespace
} // namespace orvalis
