#include "store/copia_oculta.h"

#include "platform/motivos.h"
#include "store/caminhos.h"
#include "store/copia.h"
#include "store/ocultos.h"

#include <QCryptographicHash>
#include <QDir>
#include <sys/stat.h>
#include <unistd.h>

namespace orvalis {
namespace {

using namespace Qt::StringLiterals;

/// The longest name of a file, in bytes, that the file systems of this system take.
constexpr qsizetype kMaiorNome = 255;

/// The name of the hidden copy beside a backup's target, before its random part: `.<target>.backup-`. Where that
/// would pass the longest name, the target's name is cut and a digest of the whole takes the place of the rest, so
/// that any name that the file system takes can be written to, and each target still has its own copies.
QString inicioDaCopiaOculta(const QString& alvo) {
    const QString sufixo = u".backup-"_s;
    const QString nome = QFileInfo(alvo).fileName();
    const QByteArray bytes = QFile::encodeName(nome);
    const qsizetype cabe = kMaiorNome - kSorteado - sufixo.size() - 1;
    if (bytes.size() <= cabe)
        return '.' + nome + sufixo;
    const QByteArray resumo = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().first(8).prepend('~');
    qsizetype corte = cabe - resumo.size();
    // Never inside a character.
    while (corte > 0 && (static_cast<unsigned char>(bytes[corte]) & 0xC0) == 0x80)
        --corte;
    return '.' + QFile::decodeName(bytes.first(corte) + resumo) + sufixo;
}

} // namespace

CopiaOculta::CopiaOculta(const QString& alvo, const QString& destino) {
    const QString modelo = QFileInfo(alvo).absoluteDir().filePath(inicioDaCopiaOculta(alvo) + "XXXXXX");
    trava_ = fazerTravado(
        [&] {
            arquivo_.emplace(modelo);
            abrirCopiaNova(*arquivo_, destino);
            return arquivo_->fileName();
        },
        0);
    if (trava_ < 0)
        falharAoGravar(destino, motivoDoSistema(ENOENT));
}

CopiaOculta::~CopiaOculta() {
    ::close(trava_);
}

void limparBackupsInterrompidos(const QString& alvo, const QString& livro) {
    struct stat doLivro {};
    const bool livroExiste = ::stat(nativo(livro).c_str(), &doLivro) == 0;
    removerSobras(
        QFileInfo(alvo).absolutePath(), inicioDaCopiaOculta(alvo), 0,
        [&](const QFileInfo& sobra) {
            struct stat estado {};
            return ::lstat(nativo(sobra.filePath()).c_str(), &estado) == 0 && S_ISREG(estado.st_mode) &&
                   !(livroExiste && mesmoArquivo(estado, doLivro));
        },
        [](int trava, const QString& caminho) {
            struct stat estado {};
            if (::fstat(trava, &estado) == 0 && S_ISREG(estado.st_mode))
                ::unlink(nativo(caminho).c_str());
        });
}

} // namespace orvalis
