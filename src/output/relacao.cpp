/*
 * Turns a Relacao into a saved file or a printable list. `escreverRelacao` frames the table to
 * suit the format of the Saida, while `relacaoImpressa` fills in the list it gets from
 * `rlt_ListView`. Both take their wording from `forma`.
 */
#include "output/relacao.h"

#include "output/molduras.h"

namespace orvalis {

void assinarComOProduto(Saida& saida, Identidade identidade) {
    // `identidade` is a copy, so the caller's name stays as it was.
    identidade.nome = "ORVALIS";
    rodapeHtml(saida, identidade);
}

void escreverRelacao(Saida& saida, const Relacao& relacao, const Identidade& identidade) {
    const QString titulo = QString::fromUtf8(relacao.forma.tituloDoArquivo);
    if (saida.formato() == Formato::Texto) {
        saida.linhas({titulo, "", relacao.situacao, ""});
        saida.tabela(relacao.grade);
        saida.linha();
        rodapeDeTexto(saida, identidade);
    } else {
        abrirHtml(saida, titulo);
        // `cabecalhoHtml` escapes the title itself but writes these lines as they come, so the
        // status is escaped here.
        cabecalhoHtml(saida, titulo, {html(relacao.situacao), "<br>"});
        saida.tabela(relacao.grade);
        // `assinarHtml` must be set for HTML, as it is called without a test.
        relacao.forma.assinarHtml(saida, identidade);
    }
}

ListaImpressa relacaoImpressa(const Relacao& relacao, const Fonte& fonte, const Identidade& identidade) {
    ListaImpressa lista = rlt_ListView();
    lista.Grid = relacao.grade;
    lista.fonte = fonte;
    lista.Titulo = QString::fromUtf8(relacao.forma.titulo).toUpper();
    lista.lblfiltro = QString::fromUtf8(relacao.forma.filtrado) + relacao.situacao;
    lista.lblestatus = relacao.total();
    if (relacao.forma.sumarioDoUsuario) {
        lista.lblsumario1 = identidade.nome;
        lista.lblsumario2 = identidade.slogan;
    }
    return lista;
}

} // namespace orvalis
