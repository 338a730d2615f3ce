/*
 * Writes a finished balance as plain text, as HTML or as a printed document. All three put the
 * accounts first, then the cash summary, then the statistics. The text file and the paper use the
 * plain texts, and the page uses their HTML twins.
 */
#include "bank/balanco.h"
#include "output/impressora.h"
#include "output/molduras.h"

namespace orvalis {
namespace {

QStringList textosDe(const Balanco& balanco) {
    return {"", "RESUMO DE CAIXA", balanco.txtresucaixa, "", "ESTATÍSTICAS", balanco.txtest};
}

void escreverTexto(Saida& saida, const Balanco& balanco, const Identidade& identidade) {
    saida.linhas({Balanco::kTitulo, "", kLinhaDoProduto, ""});
    saida.tabela(balanco.lstcaixabanco);
    saida.linhas(textosDe(balanco));
    saida.linha();
    rodapeDeTexto(saida, identidade);
}

// The two HTML texts already hold tags and go in unchanged; escaping them here would show the tags
// to the reader.
void escreverHtml(Saida& saida, const Balanco& balanco, const Identidade& identidade) {
    abrirHtml(saida, QString(Balanco::kTitulo).toUpper());
    cabecalhoHtml(saida, Balanco::kTitulo, {QString(kLinhaDoProduto) + "<br><br>"});
    saida.tabela(balanco.lstcaixabanco);
    saida.linhas(
        {"<BR><B>RESUMO DE CAIXA</B><BR>", balanco.txtresumohtml, "<BR><B>ESTATÍSTICAS</B><BR>", balanco.txtesthtml});
    saida.escrever(u"<br>");
    rodapeHtml(saida, identidade);
}

} // namespace

void escreverBalanco(Saida& saida, const Balanco& balanco, const Identidade& identidade) {
    (saida.formato() == Formato::Html ? escreverHtml : escreverTexto)(saida, balanco, identidade);
}

Documento documentoDoBalanco(const Balanco& balanco, const Identidade& identidade) {
    Impressora impressora(identidade);
    impressora.fonte = {.pontos = 12, .negrito = true};
    impressora.linha(Balanco::kTitulo);
    impressora.linhaDeRegua('-');
    // Assigning a whole new font also returns `negrito` to its default, so the bold ends with the
    // title.
    impressora.fonte = {.pontos = 10};
    impressora.linha("Caixa/Banco");
    const Grade& lista = balanco.lstcaixabanco;
    for (int linha = 0; linha < lista.numeroDeLinhas(); ++linha) {
        // An account's four lines are read together, so they stay on one page.
        impressora.junto([&] {
            // Cells are read by position, in the column order that `listaDe` sets in balanco.cpp.
            // Moving a column there puts values under the wrong labels here.
            impressora.linhas({"Caixa/Banco: " + lista.celula(linha, 0), "Saldo(no período): " + lista.celula(linha, 1),
                               "Informações: " + lista.celula(linha, 2), "Saldo(inicial): " + lista.celula(linha, 3)});
        });
    }
    // An empty summary still gives one empty line, since split returns a single empty string for
    // it.
    impressora.linhasEmBlocos(QStringList{"", "RESUMO DE CAIXA"} + balanco.txtresucaixa.split('\n'));
    impressora.junto([&] {
        impressora.linhas({"", "ESTATÍSTICAS", balanco.txtest});
        impressora.linhaDeRegua('-');
    });
    return std::move(impressora).concluir(Balanco::kTitulo);
}

} // namespace orvalis
