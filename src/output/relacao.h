#pragma once

#include "output/identidade.h"
#include "output/lista_impressa.h"
#include "output/saida.h"

/// A register (contacts, appointments) as a file and as a print-out.
namespace orvalis {

/// How one window words and signs what it issues.
struct FormaDaRelacao {
    /// Of the window and, in capitals, of the print-out.
    const char* titulo;
    const char* tituloDoArquivo;
    void (*assinarHtml)(Saida& saida, Identidade identidade);
    /// What the print-out puts before the status line and before the number of rows.
    const char* filtrado;
    const char* total;
    /// The print-out ends in the user's name and slogan, not in the template's own lines.
    bool sumarioDoUsuario;
};

/// What a window shows.
struct Relacao {
    FormaDaRelacao forma;
    Grade grade;
    /// Says whether the rows are all of them or those of a search.
    QString situacao;

    QString total() const { return QString::fromUtf8(forma.total) + QString::number(grade.numeroDeLinhas()); }
};

/// The usual HTML foot, with the product's name in place of the user's.
void assinarComOProduto(Saida& saida, Identidade identidade);

void escreverRelacao(Saida& saida, const Relacao& relacao, const Identidade& identidade);
ListaImpressa relacaoImpressa(const Relacao& relacao, const Fonte& fonte, const Identidade& identidade);

} // namespace orvalis
