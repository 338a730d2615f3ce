#include "contacts/relacao.h"

#include "output/molduras.h"

namespace orvalis {

QString tituloDaRelacao(const Lado& lado) {
    return lado.escolher("LISTA DE FORNECEDORES", "LISTA DE CLIENTES");
}

void escreverRelacao(Saida& saida, const Relacao& relacao, Identidade identidade) {
    const QString titulo = relacao.lado.escolher("LISTA DE FORNECEDOR", "LISTA DE CLIENTES");
    if (saida.formato() == Formato::Texto) {
        saida.linhas({titulo, "", relacao.situacao, ""});
        saida.tabela(relacao.grade);
        saida.linha();
        rodapeDeTexto(saida, identidade);
    } else {
        abrirHtml(saida, titulo);
        cabecalhoHtml(saida, titulo, {html(relacao.situacao), "<br>"});
        saida.tabela(relacao.grade);
        identidade.nome = "ORVALIS";
        rodapeHtml(saida, identidade);
    }
}

ListaImpressa relacaoImpressa(const Relacao& relacao, const Identidade& identidade) {
    ListaImpressa lista = rlt_ListView();
    lista.Grid = relacao.grade;
    lista.fonte = {9};
    lista.Titulo = tituloDaRelacao(relacao.lado);
    lista.lblfiltro = "Filtrados por: " + relacao.situacao;
    lista.lblestatus = "Total de cadastros: " + QString::number(relacao.grade.numeroDeLinhas());
    if (relacao.lado.pagar()) {
        lista.lblsumario1 = identidade.nome;
        lista.lblsumario2 = identidade.slogan;
    }
    return lista;
}

} // namespace orvalis
