#include "widgets/contexto.h"
#include "widgets/tema.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    using namespace orvalis;
    QApplication aplicacao(argc, argv);
    prepararAplicacao();
    Contexto ctx(Pastas::doUsuario());
    return ctx.tentar(nullptr, [&] { instalarArquivos(ctx); }) ? 0 : 1;
}
