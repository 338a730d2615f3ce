#include "platform/inicio_automatico.h"

#include "platform/arquivo.h"
#include "platform/chaves.h"

#include <QDir>
#include <QRegularExpression>

namespace orvalis {
namespace {

/// A desktop entry is unescaped twice: first as a value of the file, then as a quoted argument.
QString entreAspas(QString caminho) {
    caminho.replace(QRegularExpression(R"((["`$\\]))"), R"(\\1)").replace('%', "%%");
    return '"' + caminho.replace('\\', R"(\\)").replace('\n', R"(\n)").replace('\r', R"(\r)") + '"';
}

} // namespace

void GravarRegistro(const Pastas& pastas, const QString& programa) {
    const QString comando = programa.isEmpty() ? "Exec=\nHidden=true" : "Exec=" + entreAspas(programa);
    QDir().mkpath(pastas.autostart);
    gravarArquivo(
        pastas.autostart + "/Lunaris.desktop",
        QString("[Desktop Entry]\nType=Application\nName=%1\n%2\n").arg(QString::fromUtf8(kProduto), comando).toUtf8());
}

} // namespace orvalis
