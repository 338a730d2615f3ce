#pragma once

#include "output/identidade.h"
#include "output/saida.h"

/// The lines that most saved files have around their table. Texts are given plain and escaped here, unless the
/// parameter is named `marcacao`.
namespace orvalis {

inline constexpr char kLinhaDoProduto[] = "Orvalis organizando a sua vida financeira!";

/// "Gerado …", the name and the slogan with an empty line between each, then the site.
void rodapeDeTexto(Saida& saida, const Identidade& identidade, const QString& site = kSiteDoProduto);

/// From "<html>" to the title element.
void abrirHtml(Saida& saida, const QString& titulo);
/// The centred block at the top: the title in bold, a rule, then the lines of `marcacao`.
void cabecalhoHtml(Saida& saida, const QString& titulo, const QStringList& marcacao);
/// The centred block at the foot: the lines of `marcacao`, then "Gerado …", the name, the slogan and the link.
void rodapeHtml(Saida& saida, const Identidade& identidade, const QStringList& marcacao = {},
                const QString& site = kSiteDoProduto);
/// The end of that block, from "Gerado …" on.
void assinaturaHtml(Saida& saida, const Identidade& identidade, const QString& site = kSiteDoProduto);
/// A paragraph that links to `site`.
QString linkHtml(const QString& site);

} // namespace orvalis
