/*
 * Writes a built statement as an HTML page or as a printed listing. Both follow the section order
 * of the statement. The page uses the ready grids and totals, while the paper goes back to the
 * records and lays out each one over several lines, with one layout shared by payables and
 * receivables and another for movements.
 */
#include "bank/extrato.h"
#include "core/nomes.h"
#include "output/listagem.h"
#include "output/molduras.h"

namespace orvalis {
namespace {

// Three lines and an empty one per entry. Positions 30 and 68 are used again on later lines, so
// the additional information falls under the amount and the source account under the document.
void imprimirLancamento(Listagem& listagem, const Registro& lancamento) {
    const auto texto = [&](Campo campo) { return aparar(lancamento.texto(campo)); };
    listagem.colunas({{0, texto(Campo::Data)},
                      {13, texto(Campo::Descricao)},
                      {68, texto(Campo::Documento)},
                      {83, texto(Campo::Parte)}});
    listagem.colunas({{0, "Vencimento: " + texto(Campo::Vencimento)},
                      {30, "Valor: " + aparar(lancamento.valorComMoeda())},
                      {68, "Conta origem: " + texto(Campo::Origem)}});
    listagem.colunas(
        {{0, "Estatus: " + texto(Campo::Estatus)}, {30, "Informações Adicionais: " + texto(Campo::Informacoes)}});
    listagem.linha();
}

// Two lines and an empty one per movement. Position 42 is used in both, which puts the information
// under the source account.
void imprimirMovimento(Listagem& listagem, const Registro& movimento) {
    const auto texto = [&](Campo campo) { return aparar(movimento.texto(campo)); };
    listagem.colunas({{0, texto(Campo::Data)},
                      {13, texto(Campo::Movimento)},
                      {42, texto(Campo::Origem)},
                      {70, texto(Campo::Destino)},
                      {102, aparar(movimento.valorComMoeda())}});
    listagem.colunas({{0, "Estatus: " + texto(Campo::Estatus)}, {42, "Informações: " + texto(Campo::Informacoes)}});
    listagem.linha();
}

} // namespace

void escreverExtrato(Saida& saida, const Extrato& extrato, const Identidade& identidade) {
    // The names are bound by position, so they hold only while the array keeps payables,
    // receivables and movements in this order.
    const auto& [despesas, receitas, movimentos] = extrato.secoes;
    abrirHtml(saida, extrato.titulo.toUpper());
    cabecalhoHtml(saida, extrato.titulo.toUpper(), {QString(kLinhaDoProduto) + "<br><br>"});
    saida.linha("<b>Despesas:</b><br>");
    saida.tabela(despesas.lista);
    saida.linha("<br><br><b>Receitas:</b><br>");
    saida.tabela(receitas.lista);
    saida.linha("<br><br><b>Movimento bancário:</b><br>");
    saida.tabela(movimentos.lista);
    saida.linhas({"<br><p><font face='Arial'><center>", "<br><b>Estatísticas</b></center><hr>",
                  "<b>Período filtrado:</b> " + extrato.lblfiltro + "<br>",
                  "<b>Total de despesas:</b> " + despesas.total + "<br>",
                  "<b>Total de receitas:</b> " + receitas.total + "<br>",
                  "<b>Total de movimento bancário:</b> " + movimentos.total + "<hr>"});
    // The centring opened above ends before the figures, so it is opened again for the signature.
    saida.escrever(u"<center>");
    assinaturaHtml(saida, identidade);
}

Documento documentoDoExtrato(const Extrato& extrato, const Identidade& identidade, const Andamento& andamento) {
    Listagem listagem(identidade, extrato.titulo, "Período filtrado: " + extrato.lblfiltro);
    // `imprimirLinha` is the function that lays out one record, which lets the three sections
    // share this loop. A section without rows still sets its headings.
    const auto imprimirSecao = [&](const Extrato::Secao& secao, Cabecalho titulos, auto imprimirLinha) {
        listagem.cabecalho(std::move(titulos));
        qint64 impressas = 0;
        for (const Registro& registro : secao.registros) {
            // Counted before reporting, so three rows report 1, 2 and 3 of 3. The count starts
            // again in each section.
            relatar(andamento, ++impressas, secao.registros.size());
            // Set for every record, so each one starts at size 11 whatever was drawn before it.
            listagem.fonte.pontos = 11;
            listagem.item([&] { imprimirLinha(listagem, registro); });
        }
    };
    const auto& [despesas, receitas, movimentos] = extrato.secoes;
    imprimirSecao(despesas, cabecalhodespesa(), imprimirLancamento);
    // The breaks stand between sections, so none comes before the first or after the last.
    listagem.novaPagina();
    imprimirSecao(receitas, cabecalhoreceita(), imprimirLancamento);
    listagem.novaPagina();
    imprimirSecao(movimentos, cabecalhomovimento(), imprimirMovimento);
    listagem.junto([&] { listagem.rodaperelatorio(); });
    // The listing is moved from here and must not be used afterwards.
    return std::move(listagem).concluir(extrato.titulo);
}

} // namespace orvalis
