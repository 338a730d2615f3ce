/*
 * Lays out one Relatorio for four outputs: a saved report, a saved period view, and the printed
 * form of each. The saved forms share one HTML writer and otherwise write plain lines around the
 * grade. A printed report is a ListaImpressa filled from the Relatorio, whereas a printed period
 * view is built row by row on a Listagem, which goes through heading, rows and statistics in that
 * order before it is concluded.
 */
#include "reports/saidas.h"

#include "core/nomes.h"
#include "output/listagem.h"
#include "output/molduras.h"

namespace orvalis {
namespace {

constexpr int kLetrasDaRegua = 132;

// The entries of sobOTitulo are taken as HTML, so plain text has to pass through html() first, as
// escreverRelatorio does with the subtitle. The list is a copy, to which the product line is added
// last.
void escreverHtml(Saida& saida, const Relatorio& relatorio, const Identidade& identidade, const QString& titulo,
                  QStringList sobOTitulo) {
    abrirHtml(saida, titulo);
    cabecalhoHtml(saida, titulo, sobOTitulo << QString(kLinhaDoProduto) + "<br><br>");
    saida.tabela(relatorio.grade);
    rodapeHtml(saida, identidade, {"<br><b>Estatísticas</b><hr>" + html(relatorio.totais) + "<hr><br>"});
}

// Spreads one entry over three printed lines. The cells are found by position, so the grade needs
// at least these nine columns in this order; a column moved in the grade would print under the
// wrong label.
void imprimirLancamento(Listagem& folha, const QStringList& celulas) {
    enum { Data, Descricao, Documento, Parte, Vencimento, Valor, Estatus, Origem, Informacoes };
    folha.colunas({{0, celulas[Data]}, {13, celulas[Descricao]}, {68, celulas[Documento]}, {83, celulas[Parte]}});
    folha.colunas({{0, "Vencimento: " + celulas[Vencimento]},
                   {30, "Valor: " + celulas[Valor]},
                   {68, "Conta origem: " + celulas[Origem]}});
    folha.colunas({{0, "Estatus: " + celulas[Estatus]}, {30, "Informações Adicionais: " + celulas[Informacoes]}});
}

// The same for bank movements, in two lines and with seven columns.
void imprimirMovimento(Listagem& folha, const QStringList& celulas) {
    enum { Data, Tipo, Origem, Destino, Valor, Estatus, Informacoes };
    folha.colunas({{0, celulas[Data]},
                   {13, celulas[Tipo]},
                   {42, celulas[Origem]},
                   {70, celulas[Destino]},
                   {102, celulas[Valor]}});
    folha.colunas({{0, "Estatus: " + celulas[Estatus]}, {42, "Informações: " + celulas[Informacoes]}});
}

} // namespace

void escreverRelatorio(Saida& saida, const Relatorio& relatorio, const Identidade& identidade) {
    const QString titulo = relatorio.legenda.toUpper() + " - " + relatorio.tipo.toUpper();
    // The period line appears under the title in reports alone; escreverPeriodo passes an empty
    // list.
    if (saida.formato() == Formato::Html)
        return escreverHtml(saida, relatorio, identidade, titulo, {html(relatorio.subtitulo), "<br>"});
    saida.linhas({titulo, "", relatorio.subtitulo, "", kLinhaDoProduto, ""});
    saida.tabela(relatorio.grade);
    saida.linhas({"", relatorio.totais, ""});
    rodapeDeTexto(saida, identidade);
}

ListaImpressa impressaoDoRelatorio(const Relatorio& relatorio, const Identidade& identidade) {
    ListaImpressa lista = rlt_impressao();
    lista.Grid = relatorio.grade;
    // Relies on the order of TipoDeLista: Pagar and Receber come first and get 9 points, and the
    // lists after them get 9.6.
    lista.fonte.pontos = relatorio.lista <= TipoDeLista::Receber ? 9 : 9.6;
    lista.orientacao = relatorio.lista == TipoDeLista::Movimento ? QPageLayout::Portrait : QPageLayout::Landscape;
    lista.Titulo = relatorio.tipo.toUpper();
    lista.lblfiltro = relatorio.subtitulo;
    lista.lblestatus = relatorio.totais;
    lista.lblsumario1 = identidade.slogan;
    return lista;
}

void escreverPeriodo(Saida& saida, const Relatorio& visao, const Identidade& identidade) {
    const QString titulo = visao.legenda.toUpper();
    if (saida.formato() == Formato::Html)
        return escreverHtml(saida, visao, identidade, titulo, {});
    saida.linhas({titulo, "", kLinhaDoProduto, ""});
    saida.tabela(visao.grade);
    saida.linhas({"", "Estatísticas", "", visao.totais, ""});
    rodapeDeTexto(saida, identidade);
}

Documento impressaoDoPeriodo(const Relatorio& visao, const Identidade& identidade, const Andamento& andamento) {
    Listagem folha(identidade, visao.legenda, visao.subtitulo);
    // Any list other than Movimento and Pagar gets the receivables' heading.
    folha.cabecalho(visao.lista == TipoDeLista::Movimento ? cabecalhomovimento()
                    : visao.lista == TipoDeLista::Pagar   ? cabecalhodespesa()
                                                          : cabecalhoreceita());
    imprimirLinhas(folha, visao.lista, visao.grade, andamento);
    imprimirEstatisticas(folha, visao.totais, kLetrasDaRegua);
    // folha is given up to concluir and must not be used after this.
    return std::move(folha).concluir(visao.legenda);
}

void imprimirLinhas(Listagem& folha, TipoDeLista lista, const Grade& grade, const Andamento& andamento) {
    for (int linha = 0; linha < grade.numeroDeLinhas(); ++linha) {
        // Counts from 1, so the first of 40 rows is reported as 1 of 40 and the last as 40 of 40.
        // An empty grade reports nothing.
        relatar(andamento, linha + 1, grade.numeroDeLinhas());
        QStringList celulas;
        for (int coluna = 0; coluna < grade.numeroDeColunas(); ++coluna)
            celulas << aparar(grade.celula(linha, coluna));
        // Set again for each row, so every row starts at 11 points whatever size was in use before
        // it.
        folha.fonte.pontos = 11;
        folha.item([&] {
            (lista == TipoDeLista::Movimento ? imprimirMovimento : imprimirLancamento)(folha, celulas);
            folha.linha();
        });
    }
}

// The caller gives the length of the rules, so listings of other widths can share this ending.
void imprimirEstatisticas(Listagem& folha, const QString& totais, int letrasDaRegua) {
    folha.fecho([&] {
        folha.linha("Estatísticas");
        folha.linhaDeRegua('_', letrasDaRegua);
        folha.linhas({"", totais});
        folha.linhaDeRegua('_', letrasDaRegua);
    });
}

} // namespace orvalis
