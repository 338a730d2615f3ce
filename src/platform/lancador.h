#pragma once

#include <QUrl>

namespace orvalis {

/// Opens a file with the program that the desktop associates with it. A failure shows nothing.
void AbrirArquivo(const QString& caminho);
/// The same for a web or mail address.
void abrirEndereco(const QUrl& endereco);

/// Each starts the first of the usual desktop programs that is installed, without waiting for it.
void iniciarEditorDeTexto();
void iniciarCalculadora();

} // namespace orvalis
