/*
 * Hands files and addresses to the desktop, and starts a text editor or a calculator from lists of
 * known program names.
 */
#include "platform/lancador.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace orvalis {
namespace {

// The order of the list is the preference. A program that is found but does not start gives way to
// the next; when none starts, nothing happens.
void iniciarOPrimeiro(std::initializer_list<const char*> programas) {
    for (const char* programa : programas) {
        const QString caminho = QStandardPaths::findExecutable(QString::fromUtf8(programa));
        if (!caminho.isEmpty() && QProcess::startDetached(caminho, {}))
            return;
    }
}

} // namespace

void AbrirArquivo(const QString& caminho) {
    // A relative path is resolved against the current folder first, since the URL has to name the
    // whole path.
    abrirEndereco(QUrl::fromLocalFile(QFileInfo(caminho).absoluteFilePath()));
}

void abrirEndereco(const QUrl& endereco) {
    QDesktopServices::openUrl(endereco);
}

void iniciarEditorDeTexto() {
    iniciarOPrimeiro({"gnome-text-editor", "gedit", "kwrite", "kate", "mousepad", "xed", "pluma", "featherpad"});
}

void iniciarCalculadora() {
    iniciarOPrimeiro({"gnome-calculator", "kcalc", "galculator", "mate-calc", "qalculate-gtk", "xcalc"});
}

} // namespace orvalis
