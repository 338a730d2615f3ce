#pragma once

#include "output/identidade.h"
#include "output/pagina.h"

#include <deque>

namespace orvalis {

/// The one line printer: a print position on A4 pages, in twips from the corner of the printable area. It only
/// records; the finished Documento goes to `imprimir`.
///
/// Nothing is ever lost at an edge: text wider than the paper continues on the next line, and a line that would
/// pass the foot of the page starts a new one. An amount is never broken: where it would pass the right edge, it
/// ends there, further left than its column, or on the next line.
class Impressora {
public:
    explicit Impressora(Identidade identidade, Papel papel = {});
    virtual ~Impressora() = default;

    const Identidade& identidade() const { return identidade_; }
    double largura() const { return area_.width(); }
    double altura() const { return area_.height(); }

    double x = 0;
    double y = 0;
    /// Starts as Arial 10.
    Fonte fonte;

    double larguraDoTexto(const QString& texto) { return metrica().largura(texto); }
    double alturaDaLinha() { return metrica().alturaDaLinha(); }

    /// Prints and stays on the line. Line breaks in the text end lines.
    void escrever(const QString& texto);
    /// Prints and ends the line.
    void linha(const QString& texto = {});
    void linhas(const QStringList& textos);
    /// Prints the lines, keeping each block of them, which a line "." or an empty line ends, on one page.
    void linhasEmBlocos(const QStringList& textos);
    /// Moves to a tab column, an average character wide each; to the next line when the column is already passed.
    /// Columns 0 and 1 are the left edge.
    void tab(int coluna);

    struct Trecho {
        int coluna;
        QString texto;
    };
    /// Prints each text at its tab column and ends the line.
    void colunas(const std::vector<Trecho>& trechos);
    /// Repeats a character while it fits, at most `maximo` times, and stays on the line.
    void regua(QChar letra, int maximo = std::numeric_limits<int>::max());
    /// The same, ending the line.
    void linhaDeRegua(QChar letra, int maximo = std::numeric_limits<int>::max());
    /// Adds boxes, drawings or freely placed texts, given relative to the printable area.
    void anexar(const Pagina& trecho);

    void novaPagina();
    /// Prints a block, on a new page if it would not end on this one. `bloco` may run twice.
    void junto(const std::function<void()>& bloco);
    /// Starts a new page when 2500 twips or less are left.
    void verificarpagina();
    /// The closing footer: when it was generated, the name and the slogan.
    void rodaperelatorio();

    Documento concluir(const QString& titulo) &&;

protected:
    /// No line passes this y.
    virtual double limite() const { return altura(); }
    /// Where printing goes on when the page is full.
    virtual void virarPagina() { novaPagina(); }
    int paginaAtual() const { return static_cast<int>(paginas_.size()) - 1; }
    /// Prints one line at the print position, whatever the limit.
    void registrar(const QString& texto);

private:
    const Metrica& metrica();
    void terminarLinha();
    void escreverParagrafo(QStringView texto);

    Identidade identidade_;
    Papel papel_;
    QRectF area_;
    std::vector<Pagina> paginas_{1};
    /// Where the last text printed on this page ends, and the height of its line.
    QPointF fimDaLinha_;
    std::deque<std::pair<Fonte, Metrica>> metricas_;
};

} // namespace orvalis
