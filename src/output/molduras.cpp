/*
 * Writes the fixed lines around the table of a saved file. For HTML the order is `abrirHtml`,
 * `cabecalhoHtml`, the table, then `rodapeHtml`, which ends through `assinaturaHtml`.
 */
#include "output/molduras.h"

namespace orvalis {

void rodapeDeTexto(Saida& saida, const Identidade& identidade, const QString& site) {
    saida.linhas({identidade.gerado(), "", identidade.nome, "", identidade.slogan, site});
}

void abrirHtml(Saida& saida, const QString& titulo) {
    saida.linhas({"<html>", "<head>", "<title>" + html(titulo) + "</title>"});
}

void cabecalhoHtml(Saida& saida, const QString& titulo, const QStringList& marcacao) {
    saida.linhas({"<p><font face='Arial'>", "<center><b>" + html(titulo) + "</b>", "<hr>"});
    saida.linhas(marcacao);
    saida.linha("</center></font></p>");
}

void rodapeHtml(Saida& saida, const Identidade& identidade, const QStringList& marcacao, const QString& site) {
    // The paragraph, font and centre elements stay open here and `assinaturaHtml` closes them, so
    // the two must change together.
    saida.linha("<p><font face='Arial'><center>");
    saida.linhas(marcacao);
    assinaturaHtml(saida, identidade, site);
}

void assinaturaHtml(Saida& saida, const Identidade& identidade, const QString& site) {
    saida.linhas({html(identidade.gerado()) + "<br>", "<br>", "<b>" + html(identidade.nome) + "</b><br>", "<br>",
                  html(identidade.slogan) + "<br>", linkHtml(site) + "<br>", "</center></font></p>"});
}

QString linkHtml(const QString& site) {
    // The site is escaped for the quoted attribute as well as for the visible text.
    return "<p><a href='" + html(site) + "'>" + html(site) + "</a></p>";
}

} // namespace orvalis
