/*
 * Writes a Grade to a Saida as text or as an HTML table, reporting progress after each row. The
 * text export goes over the rows twice, because the headings and each padded row need the final
 * widths before the first line is written. The HTML export sets no widths, so one pass is enough.
 */
#include "output/c_relatorios.h"

#include "core/nomes.h"

namespace orvalis {
namespace {

constexpr qsizetype kLimiteDaPrimeiraColuna = 35;

// A cell at or over the limit sets the width to the limit, even under a longer heading: with a
// limit of 35, a heading of 40 and a cell of 50 give 35, while cells of 10 leave it at 40.
void AtualizarLargura(qsizetype& largura, qsizetype comprimento, qsizetype limite) {
    largura = comprimento >= limite ? limite : std::max(largura, comprimento);
}

/// A heading longer than its column's limit is cut like a cell, so the columns stay aligned.
void anexarCampo(QString& linha, QStringView texto, qsizetype largura) {
    // Fixed before the text goes in, so one resize adds both padding and gap: "abc" in a width of
    // 5 is followed by four blanks.
    const qsizetype fim = linha.size() + largura + 2;
    linha += texto.left(largura);
    linha.resize(fim, u' ');
}

/// The line of the headings and the rule under it.
QStringList Encabezado(const Grade& grade, const std::vector<qsizetype>& larguras) {
    QString titulos;
    QString regua;
    for (size_t c = 0; c < larguras.size(); ++c) {
        anexarCampo(titulos, grade.colunas[c].titulo, larguras[c]);
        regua += QString(std::max<qsizetype>(larguras[c], 1), c_relatorios::mLetraTXT) + "  ";
    }
    return {titulos, regua};
}

} // namespace

void c_relatorios::Exportar_listaparaTXT(Saida& saida, const Grade& grade) {
    if (grade.vazia())
        return;
    const int linhas = grade.numeroDeLinhas();
    const int colunas = grade.numeroDeColunas();

    std::vector<qsizetype> larguras;
    for (const Coluna& coluna : grade.colunas)
        larguras.push_back(coluna.titulo.size());
    for (int i = 0; i < linhas; ++i) {
        for (int c = 0; c < colunas; ++c) {
            AtualizarLargura(larguras[c], emUmaLinha(grade.celula(i, c)).size(),
                             c == 0 ? kLimiteDaPrimeiraColuna : Max_LetraForFields);
        }
        // Measuring is the first half of the progress: 10 rows report 1 to 10 of 20 here, and 11
        // to 20 while they are written.
        relatar(saida.andamento(), i + 1, 2 * qint64{linhas});
    }

    saida.linhas(Encabezado(grade, larguras));
    QString linha;
    for (int i = 0; i < linhas; ++i) {
        // Unlike clear(), this keeps the buffer for the next row.
        linha.resize(0);
        for (int c = 0; c < colunas; ++c)
            anexarCampo(linha, emUmaLinha(grade.celula(i, c)), larguras[c]);
        saida.linha(linha);
        relatar(saida.andamento(), qint64{linhas} + i + 1, 2 * qint64{linhas});
    }
}

void c_relatorios::Exportar_listaparaHTML(Saida& saida, const Grade& grade) {
    if (grade.vazia())
        return;
    saida.linhas({"<table border='2' align='center'>", "", "<tr>"});
    for (const Coluna& coluna : grade.colunas)
        saida.linha("<TH nowrap bgcolor='#FFFFCC'>" + html(coluna.titulo) + "</th>");
    saida.linha("</tr>");

    QString linha;
    for (int i = 0; i < grade.numeroDeLinhas(); ++i) {
        linha.resize(0);
        linha += QStringView(u"<tr>\n");
        for (int c = 0; c < grade.numeroDeColunas(); ++c) {
            linha += QStringView(u"<td nowrap>");
            linha += html(grade.celula(i, c));
            // The trailing blank gives even an empty cell some content.
            linha += QStringView(u"&nbsp;</td>\n");
        }
        linha += QStringView(u"</tr>");
        saida.linha(linha);
        relatar(saida.andamento(), i + 1, grade.numeroDeLinhas());
    }
    saida.linha("</table>");
}

} // namespace orvalis
