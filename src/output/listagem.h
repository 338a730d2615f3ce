#pragma once

#include "output/impressora.h"

namespace orvalis {

/// The column headings of a page header.
using Cabecalho = std::vector<Impressora::Trecho>;

Cabecalho cabecalhorelatorio();
Cabecalho cabecalhofluxo();
Cabecalho cabecalhodespesa();
Cabecalho cabecalhoreceita();
Cabecalho cabecalhomovimento();

/// A list on the line printer: every page of rows has the header and the numbered footer, which no line reaches.
class Listagem : public Impressora {
public:
    Listagem(Identidade identidade, QString tituloimpressao, QString subtituloimpressao);

    /// For the page headers from now on.
    void definirTitulo(const QString& titulo) { tituloimpressao_ = titulo; }
    /// Prints the page header at the top of this page, and again on each page that the rows go on to. It leaves
    /// size 10, not bold.
    void cabecalho(Cabecalho titulos);
    /// Prints one row, on a new page when 1000 twips or less are left or the row would reach the footer.
    void item(const std::function<void()>& linhas);
    /// Prints the closing block and the closing footer, after `verificarpagina`. A page that they start has neither
    /// header nor number.
    void fecho(const std::function<void()>& bloco);

private:
    double limite() const override { return altura() - 400; }
    void virarPagina() override;
    void rodapepagina(int numeropagina);

    QString tituloimpressao_;
    QString subtituloimpressao_;
    /// Empty while pages get no header.
    Cabecalho titulos_;
    /// The pages with a header so far. Their count is the page number.
    std::vector<int> numeradas_;
};

} // namespace orvalis
