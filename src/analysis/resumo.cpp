/*
 * Writes a finished summary as plain text, as HTML or as a printed document, going through its
 * sections in order. The format of the output picks between the two file writers, while printing
 * has its own entry. The text and printed forms use each section's plain text, and the HTML form
 * uses its ready markup. The kind of summary changes the spacing around the sections, not their
 * content.
 */
#include "analysis/resumo.h"

#include "output/molduras.h"

namespace orvalis {
namespace {

/// A goal's text begins with an empty line of its own.
bool pulaAposLegenda(const Resumo& resumo) {
    return resumo.tipo != Resumo::Tipo::Meta;
}

void escreverTexto(Saida& saida, const Resumo& resumo, const Identidade& identidade) {
    const QString regua(128, '-');
    saida.linhas({resumo.titulo, "", kLinhaDoProduto, regua, ""});
    for (const Resumo::Secao& secao : resumo.secoes) {
        saida.linha(secao.legenda);
        if (pulaAposLegenda(resumo))
            saida.linha();
        saida.linha(secao.texto);
        // Addresses are compared to recognise the first section, which works because the loop goes
        // by reference. In a summary of years that section is followed by the rule alone, without
        // blank lines around it.
        if (resumo.tipo == Resumo::Tipo::Anos && &secao == &resumo.secoes.front())
            saida.linha(regua);
        else
            saida.linhas({"", regua, ""});
    }
    rodapeDeTexto(saida, identidade);
}

void escreverHtml(Saida& saida, const Resumo& resumo, const Identidade& identidade) {
    const QString titulo = resumo.titulo.toUpper();
    abrirHtml(saida, titulo);
    saida.linhas({"<b><p><font face='Arial'><center>" + html(titulo) + "</b><hr>", kLinhaDoProduto + QString("<br>"),
                  "</center><br>", "<hr>"});
    // The caption is plain text and goes through html(); `marcacao` is markup already, and
    // converting it again would make its tags show.
    for (const Resumo::Secao& secao : resumo.secoes)
        saida.linhas({"<b><center>" + html(secao.legenda) + "</b></center>", "<br><br>", secao.marcacao, "<hr>"});

    // This footer is signed by the product, but links to the user's own site.
    Identidade doProduto = identidade;
    // Changes a copy, so the caller's identity keeps its own name.
    doProduto.nome = QString(kProduto).toUpper();
    saida.linha("</font><p><font face='Arial'><center>");
    assinaturaHtml(saida, doProduto, identidade.site);
}

} // namespace

void escreverResumo(Saida& saida, const Resumo& resumo, const Identidade& identidade) {
    if (saida.formato() == Formato::Html)
        escreverHtml(saida, resumo, identidade);
    else
        escreverTexto(saida, resumo, identidade);
}

Documento paginaDoResumo(const Resumo& resumo, const Identidade& identidade) {
    Impressora impressora(identidade);
    impressora.fonte.pontos = 11;
    impressora.linhas({resumo.titulo, kLinhaDoProduto});
    impressora.linhaDeRegua('-');
    for (const Resumo::Secao& secao : resumo.secoes) {
        // The font setting lasts until it is changed, so bold has to be turned off again before
        // the section's text.
        impressora.fonte.negrito = true;
        impressora.linha(secao.legenda);
        impressora.fonte.negrito = false;
        if (pulaAposLegenda(resumo))
            impressora.linha();
        impressora.linhas({secao.texto, ""});
        impressora.linhaDeRegua('-');
    }
    // A goal gets one more blank line between its last rule and the footer.
    if (resumo.tipo == Resumo::Tipo::Meta)
        impressora.linha();
    impressora.rodaperelatorio();
    return std::move(impressora).concluir(resumo.titulo);
}

} // namespace orvalis
