#include "shell/shell.h"
#include "platform/arquivo.h"
#include "support/medida.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QRegularExpression>

namespace orvalis {
namespace {

/// The peak resident size of the real program, started afresh on this book.
double memoriaDoInicio(Bancada& b) {
    // The main window writes its column layout when it is first activated, after the lists were loaded.
    const QString sinal = b.ctx.pastas.arquivo("bancario.ini");
    QFile::remove(sinal);

    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert("ORVALIS_DIR", b.ctx.pastas.programa);
    ambiente.insert("XDG_CONFIG_HOME", b.caminho("xdg"));
    QProcess programa;
    programa.setProcessEnvironment(ambiente);
    programa.start(QCoreApplication::applicationDirPath() + "/orvalis");
    const auto parar = qScopeGuard([&] {
        programa.kill();
        programa.waitForFinished();
    });
    for (const QDeadlineTimer prazo(60'000); !QFile::exists(sinal); programa.waitForFinished(50)) {
        if (prazo.hasExpired() || programa.state() == QProcess::NotRunning)
            throw Falha("the program did not reach its main window");
    }
    // Time to paint.
    programa.waitForFinished(1000);

    const QString estado = QString::fromUtf8(lerArquivo(QString("/proc/%1/status").arg(programa.processId())));
    const QRegularExpressionMatch pico = QRegularExpression(R"(VmHWM:\s*(\d+) kB)").match(estado);
    if (!pico.hasMatch())
        throw Falha("the program's memory could not be read");
    return pico.captured(1).toDouble() / 1024;
}

const Medidas medidas{
    {.nome = "shell/start",
     .piso = {"SELECT * FROM pagar", "SELECT * FROM receber", "SELECT * FROM bancario"},
     // A start finds no page in the cache.
     .preparar = [](Bancada& b) { b.ctx.conexao.fechar(); },
     .executar = [](Bancada& b) { iniciar(b.ctx); },
     .memoria = memoriaDoInicio,
     .mebibytes = 40},
};

} // namespace
} // namespace orvalis
