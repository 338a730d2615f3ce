#pragma once

#include "frame/janela.h"
#include "output/molduras.h"

namespace orvalis {

inline constexpr char kFiltroTxt[] = "Arquivos de Texto(*.txt)|*.txt";
inline constexpr char kFiltroHtml[] = "Arquivos HTML(*.html)|*.html";

/// Throws Falha when writing to `caminho` would replace the book.
void recusarOProprioBanco(Contexto& ctx, const QString& caminho);

/// The one save flow: asks for a name, has `escrever` write the file, whole or not at all, in the owner's progress bar,
/// then reports the failure or offers to open the file.
void salvarArquivo(Contexto& ctx, Painel* dono, Formato formato, const PedidoDeArquivo& pedido,
                   const std::function<void(Saida&)>& escrever);

} // namespace orvalis
