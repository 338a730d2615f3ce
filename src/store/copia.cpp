/*
 * Carries the bytes of a file or of an open book into a new file and checks that the result is a
 * whole book. An Origem hands out the blocks, transferirAteODisco writes them to the descriptor
 * and syncs them, and conferirCopia then opens the copy under its password. Failures are thrown as
 * Falha, naming the file and the reason.
 */
#include "store/copia.h"

#include "platform/motivos.h"
#include "store/banco_ilegivel.h"
#include "store/esquema.h"

#include <cerrno>
#include <unistd.h>

namespace orvalis {

void falharAoLer(const QString& arquivo, const QString& motivo) {
    throw Falha("Não foi possível ler o arquivo " + arquivo + ": " + motivo);
}

void falharAoLer(const QFile& arquivo) {
    falharAoLer(arquivo.fileName(), motivoDoArquivo(arquivo));
}

void falharAoGravar(const QString& arquivo, const QString& motivo) {
    throw Falha("Não foi possível gravar o arquivo " + arquivo + ": " + motivo);
}

void abrirParaLer(QFile& arquivo) {
    if (!arquivo.open(QIODevice::ReadOnly))
        falharAoLer(arquivo);
}

void abrirCopiaNova(QFile& copia, const QString& destino) {
    // Cleared so that a failure that sets no errno does not report the reason of some earlier
    // call.
    errno = 0;
    if (!copia.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
        !copia.setPermissions(QFile::ReadOwner | QFile::WriteOwner)) {
        const int erro = errno;
        falharAoGravar(destino, motivoDoArquivo(copia, erro));
    }
}

Origem emBlocos(qint64 tamanho, std::function<void(qint64 desde, char* bloco, qint64 quantos)> lerEm) {
    return {tamanho, [tamanho, lerEm = std::move(lerEm), feito = qint64(0)](char* bloco, qint64 cabe) mutable {
                const qint64 lidos = std::min(cabe, tamanho - feito);
                if (lidos > 0)
                    lerEm(feito, bloco, lidos);
                feito += lidos;
                return lidos;
            }};
}

// Keeps a reference, so the file must outlive the Origem. Reading starts at the file's current
// position.
Origem doArquivo(QFile& arquivo) {
    return {arquivo.size(), [&arquivo, tamanho = arquivo.size()](char* bloco, qint64 cabe) {
                const qint64 lidos = arquivo.read(bloco, std::min(cabe, tamanho - arquivo.pos()));
                if (lidos < 0)
                    falharAoLer(arquivo);
                return lidos;
            }};
}

Origem doBanco(Banco& banco) {
    const qint64 tamanho = banco.tamanhoDoArquivo();
    if (tamanho < 0)
        falharAoLer(banco.caminho(), motivoDoSistema(errno));
    return emBlocos(tamanho, [&banco](qint64 desde, char* bloco, qint64 quantos) {
        if (!banco.lerArquivo(desde, bloco, int(quantos)))
            falharAoLer(banco.caminho(), motivoDoSistema(errno));
    });
}

namespace {

/// The block written straight to the descriptor, so that a failure keeps the system's reason: Qt keeps none for a
/// write that was cut short, as on a full disk.
void gravarBloco(int copia, const char* dados, qint64 tamanho, const QString& destino) {
    // A write may take fewer bytes than it was given, so the rest is tried again from where it
    // stopped. One interrupted by a signal before it wrote anything is simply repeated.
    while (tamanho > 0) {
        const ssize_t escritos = ::write(copia, dados, size_t(tamanho));
        if (escritos < 0) {
            const int erro = errno;
            if (erro == EINTR)
                continue;
            falharAoGravar(destino, motivoDoSistema(erro));
        }
        dados += escritos;
        tamanho -= escritos;
    }
}

} // namespace

void transferirAteODisco(const Origem& origem, QFileDevice& copia, const QString& destino, CopiaAParte* aParte,
                         qint64 antes, qint64 total) {
    QByteArray bloco(1 << 20, Qt::Uninitialized);
    qint64 feito = antes;
    while (const qint64 lidos = origem.ler(bloco.data(), bloco.size())) {
        gravarBloco(copia.handle(), bloco.constData(), lidos, destino);
        // Between blocks is where a cancelled copy stops, by throwing. With `antes` at 300 and
        // `total` at 1000, a first block of 100 reports 400 of 1000.
        seguir(aParte, feito += lidos, total < 0 ? origem.tamanho : total);
    }
    // Until this succeeds the bytes may be only in the system's cache, and a full or failing disk
    // may be told only here.
    if (::fsync(copia.handle()) != 0) {
        const int erro = errno;
        falharAoGravar(destino, motivoDoSistema(erro));
    }
}

Consulta sobALeitura(Banco& banco) {
    // Reading one row and not the rest keeps the statement open, and with it SQLite's shared lock.
    // The caller must hold on to the result for as long as it needs the lock.
    Consulta trava = banco.consultar("SELECT name FROM sqlite_master");
    trava.proxima();
    return trava;
}

void conferirCopia(const QString& copia, const QString& senha, CopiaAParte* aParte) {
    try {
        Banco banco(copia, senha);
        if (aParte)
            banco.interromperQuando([aParte] { return aParte->parando(); });
        conferirBanco(banco);
    } catch (const BancoDanificado&) {
        // Interrupting the check can itself look like damage. If a stop was asked for, this throws
        // the cancellation in place of that verdict.
        seguir(aParte);
        // A backup of the book would not mend its copy.
        throw BancoDanificado(kBancoDanificado);
    } catch (const Falha&) {
        seguir(aParte);
        throw;
    }
}

} // namespace orvalis
