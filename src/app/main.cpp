#include "controls/tema.h"
#include "frame/contexto.h"
#include "shell/shell.h"
#include "store/trabalho_a_parte.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[]) {
    using namespace orvalis;
    QApplication aplicacao(argc, argv);
    prepararAplicacao();
    QApplication::setWindowIcon(icone("orvalis"));
    // There are moments without a visible window, as between the login and the main window.
    QApplication::setQuitOnLastWindowClosed(false);

    Contexto ctx(Pastas::doUsuario());
    if (!ctx.tentar(nullptr, [&] { instalarArquivos(ctx); }))
        return 1;
    // From inside the event loop, which is the only place where the program can be told to end.
    QTimer::singleShot(0, &aplicacao, [&] {
        if (!ctx.tentar(nullptr, [&] { iniciar(ctx); }))
            QApplication::exit(1);
    });
    const int codigo = QApplication::exec();
    // A job left to end alone, such as the open of a share that does not answer, may still be inside a library that
    // the normal exit tears down. Everything the user confirmed is on the disk by now.
    if (!terminarTrabalhosAParte(std::chrono::seconds(2)))
        std::_Exit(codigo);
    return codigo;
}
