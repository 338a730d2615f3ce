/*
 * Tells whether two paths, or an open descriptor and a path, stand for one file: by device and
 * inode where both exist, otherwise by resolved folder and file name.
 */
#include "store/caminhos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <sys/stat.h>

namespace orvalis {

using namespace Qt::StringLiterals;

const QStringList kArquivosDoMotor{u"-journal"_s, u"-wal"_s, u"-shm"_s};

std::filesystem::path nativo(const QString& caminho) {
    return QFile::encodeName(caminho).toStdString();
}

QString real(const QString& caminho) {
    const QFileInfo arquivo(caminho);
    // canonicalFilePath is empty for a missing file, so such a path, or a link that leads nowhere,
    // stays a plain absolute one.
    return arquivo.exists() ? arquivo.canonicalFilePath() : arquivo.absoluteFilePath();
}

bool mesmoLugar(const QString& um, const QString& outro) {
    std::error_code ausente;
    if (std::filesystem::equivalent(nativo(um), nativo(outro), ausente))
        return true;
    const QFileInfo a(real(um));
    const QFileInfo b(real(outro));
    // The folder is resolved even when the file is missing: with /b a link to /a, the paths /b/x
    // and /a/x match.
    const auto pasta = [](const QFileInfo& arquivo) {
        const QString canonica = arquivo.absoluteDir().canonicalPath();
        return canonica.isEmpty() ? arquivo.absolutePath() : canonica;
    };
    return a.fileName() == b.fileName() && pasta(a) == pasta(b);
}

bool arquivoDoMotor(const QString& livro, const QString& arquivo) {
    return std::ranges::any_of(QStringList{livro, real(livro)}, [&](const QString& nome) {
        return std::ranges::any_of(kArquivosDoMotor,
                                   [&](const QString& sufixo) { return mesmoLugar(nome + sufixo, arquivo); });
    });
}

bool mesmoArquivo(const struct stat& um, const struct stat& outro) {
    return um.st_dev == outro.st_dev && um.st_ino == outro.st_ino;
}

bool temONome(int aberto, const QString& caminho) {
    struct stat aberta {};
    struct stat nomeada {};
    // lstat does not follow links, so a link that now stands under the name counts as another
    // file.
    return aberto >= 0 && ::fstat(aberto, &aberta) == 0 && ::lstat(nativo(caminho).c_str(), &nomeada) == 0 &&
           mesmoArquivo(aberta, nomeada);
}

} // namespace orvalis
