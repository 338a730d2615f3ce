/*
 * Counts the entries of each cost or profit centre and writes the result as text, HTML or printed
 * pages. The constructor does all the counting and leaves a title, a grid of ready texts and a
 * line of totals; the three outputs only lay these out, so they show the same figures.
 */
#include "entries/resumo.h"

#include "core/totais.h"
#include "output/impressora.h"
#include "output/molduras.h"

namespace orvalis {
namespace {

// Positions in the grid. They must follow the order of the headings in the first constructor and
// of the cells in the second.
enum ColunaDoResumo { kId, kCentro, kPendentes, kPagas, kTotal };

QString celulaDe(const Soma& soma) {
    return QString::number(soma.quantidade) + " (" + soma.valor.emReais() + ")";
}

} // namespace

ResumoDosCentros::ResumoDosCentros(const Lado& lado)
    : titulo(lado.escolher("Resumo de centro de custo", "Resumo de centro de lucro")),
      grade(Grade::deTextos({{"ID", 560},
                             {lado.escolher("Centro de custo", "Centro de lucro"), 2700},
                             {"Pendentes", 2400, Qt::AlignRight},
                             {"Pagas", 2400, Qt::AlignRight},
                             {"Total", 2400, Qt::AlignRight}})) {}

ResumoDosCentros::ResumoDosCentros(const Lado& lado, const QStringList& centros, const Registros& lancamentos)
    : ResumoDosCentros(lado) {
    // An entry belongs to the centre whose name is in its Campo::Descricao.
    const TotaisPorNome porCentro(lancamentos, Campo::Descricao);
    Totais geral;
    QList<QStringList> linhas;
    for (const QString& centro : centros) {
        const Totais seus = porCentro.de(centro);
        // The grand total adds up the rows, so it agrees with the table. A name listed twice in
        // centros would count twice.
        geral += seus;
        // The ID is the row's position, starting at 1, not a key of the database.
        linhas.append({QString::number(linhas.size() + 1), centro, celulaDe(seus.pendentes), celulaDe(seus.concluidos),
                       celulaDe(seus.todos)});
    }
    // The headings come from the constructor delegated to; only the rows are new.
    grade = Grade::deTextos(grade.colunas, linhas);
    totais = lado.escolher("Total de despesas: R$ ", "Total de receitas: R$ ") + geral.todos.valor.texto() +
             lado.escolher(" - Total pago: R$ ", " - Total recebido: R$ ") + geral.concluidos.valor.texto() +
             " - Total pendente: R$ " + geral.pendentes.valor.texto();
}

void ResumoDosCentros::salvarEmTexto(Saida& saida, const Identidade& identidade) const {
    saida.linhas({titulo, QString(114, '_'), kLinhaDoProduto, ""});
    saida.tabela(grade);
    saida.linhas({"", totais, ""});
    rodapeDeTexto(saida, identidade);
}

void ResumoDosCentros::salvarEmHtml(Saida& saida, const Identidade& identidade) const {
    abrirHtml(saida, titulo.toUpper());
    // Titles and totals go through html() because they are placed inside markup.
    saida.linhas({"<b><p><font face='Arial'><center>" + html(titulo.toUpper()) + "</b><hr>",
                  QString(kLinhaDoProduto) + "<br>", "</center></font><br>"});
    saida.tabela(grade);
    saida.linhas({"<BR><p><font face='Arial'><center>", html(totais) + "<hr><br>", identidade.gerado() + "<br>", "<br>",
                  "<b>" + QString(kProduto).toUpper() + "</b><br>", "<br>", html(identidade.slogan) + "<br>",
                  linkHtml(identidade.site) + "<br>", "</center></font></p>"});
}

Documento ResumoDosCentros::paginas(const Identidade& identidade) const {
    Impressora impressora(identidade);
    impressora.fonte.pontos = 14;
    impressora.linhas({"", titulo});
    impressora.linhaDeRegua('_', 87);
    impressora.linha();

    impressora.fonte.pontos = 12;
    for (int linha = 0; linha < grade.numeroDeLinhas(); ++linha) {
        impressora.junto([&] {
            // Paper gets a block of labelled lines for each centre instead of columns, without the
            // ID. The first label comes from the heading, so it follows the side.
            impressora.linhas({grade.colunas[kCentro].titulo + ": " + grade.celula(linha, kCentro),
                               "Pendentes: " + grade.celula(linha, kPendentes),
                               "Concluídas: " + grade.celula(linha, kPagas), "Total: " + grade.celula(linha, kTotal)});
            impressora.linhaDeRegua('-', 150);
        });
    }
    impressora.junto([&] {
        impressora.linhas({"", totais, ""});
        // Set after the totals, which still print at 12 points.
        impressora.fonte.pontos = 14;
        impressora.linhas(
            {identidade.gerado(), "", QString(kProduto).toUpper(), "", identidade.slogan, identidade.site});
    });
    return std::move(impressora).concluir(titulo);
}

} // namespace orvalis
