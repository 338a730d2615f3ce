#include "store/colocacao.h"

#include "platform/motivos.h"
#include "store/banco_ilegivel.h"
#include "store/caminhos.h"
#include "store/copia.h"

#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace orvalis {

using namespace Qt::StringLiterals;

void sincronizarPastaDe(const QString& arquivo) {
    const int pasta =
        ::open(nativo(QFileInfo(real(arquivo)).absolutePath()).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (pasta < 0)
        return;
    ::fsync(pasta);
    ::close(pasta);
}

void renomear(const QString& de, const QString& para) {
    std::error_code falha;
    std::filesystem::rename(nativo(de), nativo(para), falha);
    if (falha)
        throw Falha("Não foi possível substituir o arquivo " + para + ": " + motivoDoSistema(falha.value()));
}

void herdarAcesso(const QString& antigo, const QString& novo, AcessoDoLivro acesso) {
    struct stat estado {};
    if (::stat(nativo(antigo).c_str(), &estado) != 0)
        return;
    for (const uid_t dono : {estado.st_uid, ::geteuid()}) {
        if (::chown(nativo(novo).c_str(), dono, estado.st_gid) == 0)
            break;
    }
    if (acesso == AcessoDoLivro::ComoOAnterior)
        ::chmod(nativo(novo).c_str(), estado.st_mode & ACCESSPERMS);
}

namespace {

/// Never over a file of that name, even one that appeared a moment ago.
void renomearSemSubstituir(const QString& de, const QString& para) {
    if (::renameat2(AT_FDCWD, nativo(de).c_str(), AT_FDCWD, nativo(para).c_str(), RENAME_NOREPLACE) == 0)
        return;
    int erro = errno;
    // Where the file system cannot rename so, a link is just as sure.
    if (erro == EINVAL || erro == ENOSYS || erro == EOPNOTSUPP) {
        if (::link(nativo(de).c_str(), nativo(para).c_str()) == 0) {
            ::unlink(nativo(de).c_str());
            return;
        }
        erro = errno;
    }
    throw Falha("Não foi possível gravar o arquivo " + para + ": " + motivoDoSistema(erro));
}

/// A second name for the file, or a copy where the file system has no links. Never over another file. `aberto` is
/// the connection that holds its lock, if one could open it, and the copy reads through it; none of the process can
/// hold a lock on a file that it cannot open.
void guardar(const QString& arquivo, const QString& como, Banco* aberto) {
    if (::link(nativo(arquivo).c_str(), nativo(como).c_str()) == 0)
        return;
    if (const int erro = errno; erro == EEXIST)
        falharAoGravar(como, motivoDoSistema(erro));
    QTemporaryFile copia(como + ".XXXXXX");
    abrirCopiaNova(copia, como);
    if (aberto) {
        transferirAteODisco(doBanco(*aberto), copia, como);
    } else {
        QFile original(arquivo);
        abrirParaLer(original);
        transferirAteODisco(doArquivo(original), copia, como);
    }
    renomearSemSubstituir(copia.fileName(), como);
    copia.setAutoRemove(false);
}

/// The write lock of the file about to be replaced. One that nobody can read has no writers to keep out.
class Trava {
public:
    Trava(const QString& caminho, const QString& senha, CopiaAParte* aParte) {
        try {
            if (QFile::exists(caminho)) {
                banco_.emplace(caminho, senha, aParte ? aParte->parada() : std::stop_token());
                transacao_.emplace(*banco_);
            }
        } catch (const BancoIlegivel&) {
            banco_.reset();
        }
    }

    /// The connection that holds the lock; null for a file that is missing or cannot be read.
    Banco* banco() { return banco_ ? &*banco_ : nullptr; }

private:
    std::optional<Banco> banco_;
    std::optional<Transacao> transacao_;
};

/// The steps of colocarNoLugar that cannot be undone.
void colocarSobATrava(const QString& copia, const QString& destino, const QString& guardarComo, Banco* aberto) {
    const bool guardando = !guardarComo.isEmpty() && QFile::exists(destino);
    if (guardando)
        guardar(destino, guardarComo, aberto);
    // A journal or a log left by the old file would be played into the new one. They belong to the file that is kept.
    bool removido = false;
    for (const QString& sufixo : {u"-journal"_s, u"-wal"_s}) {
        QFile sobra(destino + sufixo);
        if (!sobra.exists())
            continue;
        if (guardando)
            renomearSemSubstituir(sobra.fileName(), guardarComo + sufixo);
        else if (!sobra.remove())
            throw Falha("Não foi possível remover o arquivo " + sobra.fileName() + ": " + motivoDoArquivo(sobra));
        removido = true;
    }
    if (removido)
        sincronizarPastaDe(destino);
    renomear(copia, destino);
    sincronizarPastaDe(destino);
}

} // namespace

void colocarNoLugar(const QString& copia, const QString& destino, const QString& senha, const QString& guardarComo,
                    CopiaAParte* aParte) {
    Trava trava(destino, senha, aParte);
    colocar(aParte, [&] { colocarSobATrava(copia, destino, guardarComo, trava.banco()); });
}

} // namespace orvalis
