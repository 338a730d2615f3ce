/*
 * Turns failures of the system and of Qt into Portuguese reasons. The tables pair errno values,
 * Qt's own sentences and Qt's error kinds with a text, and the lookups go from the most exact
 * source to the vaguest. For a file that is the text Qt gave, then the errno, then the kind of
 * error, and at last a general sentence. The errno table serves in both directions: from a code to
 * its reason, and from Qt's text back to the code.
 */
#include "platform/motivos.h"

#include <QCoreApplication>
#include <cerrno>
#include <utility>

namespace orvalis {
namespace {

// These stand apart because more than one entry uses them.
constexpr const char* kEPasta = "o caminho é uma pasta, não um arquivo";
constexpr const char* kEmUso = "o arquivo está em uso";
constexpr const char* kSemRede = "a rede não está disponível";
constexpr const char* kTempoEsgotado = "o tempo de espera acabou";

// A code left out of here loses more than its wording: the text that Qt makes of it is no longer
// recognized either, in motivoDoArquivo or in erroDoArquivo.
constexpr std::pair<int, const char*> kMotivosDoSistema[] = {
    {ENOENT, "o arquivo ou a pasta não existe"},
    {ENOTDIR, "uma parte do caminho não é uma pasta"},
    {EISDIR, kEPasta},
    {EACCES, "não há permissão de acesso"},
    {EPERM, "a operação não é permitida"},
    {EROFS, "o disco só permite leitura"},
    {ENOSPC, "não há espaço no disco"},
    {EDQUOT, "a cota de espaço no disco acabou"},
    {EFBIG, "o arquivo ficou grande demais"},
    {EIO, "falha de leitura ou gravação no disco"},
    {EEXIST, "o arquivo já existe"},
    {ENOTEMPTY, "a pasta não está vazia"},
    {EBUSY, kEmUso},
    {ETXTBSY, kEmUso},
    {EXDEV, "o destino está em outro disco"},
    {ENAMETOOLONG, "o nome é longo demais"},
    {ELOOP, "o caminho tem atalhos demais"},
    {EMFILE, "há arquivos abertos demais"},
    {ENFILE, "há arquivos abertos demais no sistema"},
    {ENOMEM, "não há memória suficiente"},
    {EINVAL, "o nome ou a operação não é válida"},
    {ESTALE, "o arquivo da rede não está mais disponível"},
    {ETIMEDOUT, kTempoEsgotado},
    {ENETDOWN, kSemRede},
    {ENETUNREACH, kSemRede},
    {EHOSTUNREACH, "o computador da rede não está acessível"},
    {EAGAIN, "o recurso está temporariamente indisponível, tente novamente"},
    {EINTR, "a operação foi interrompida"},
};

/// Where Qt words the reason itself.
struct MotivoDoQt {
    // The translation context under which Qt looks the sentence up.
    const char* contexto;
    // Qt's English source text, which has to match letter for letter, both for the direct
    // comparison and as the key of the translation.
    const char* texto;
    const char* motivo;
};

constexpr MotivoDoQt kMotivosDoQt[] = {
    {"QSaveFile", "Filename refers to a directory", kEPasta},
    {"QIODevice", "file to open is a directory", kEPasta},
};

/// What Qt tells of a failure whose reason it did not keep.
constexpr std::pair<QFileDevice::FileError, const char*> kMotivosDoTipo[] = {
    {QFileDevice::ReadError, "falha de leitura"},
    {QFileDevice::WriteError, "falha de gravação"},
    {QFileDevice::FatalError, "erro grave do sistema"},
    {QFileDevice::ResourceError, "faltam recursos do sistema, como espaço no disco ou memória"},
    {QFileDevice::OpenError, "o arquivo não pôde ser aberto"},
    {QFileDevice::AbortError, "a operação foi cancelada"},
    {QFileDevice::TimeOutError, kTempoEsgotado},
    {QFileDevice::RemoveError, "o arquivo não pôde ser removido"},
    {QFileDevice::RenameError, "o arquivo não pôde ser renomeado"},
    {QFileDevice::PositionError, "falha ao percorrer o arquivo"},
    {QFileDevice::ResizeError, "o tamanho do arquivo não pôde ser alterado"},
    {QFileDevice::PermissionsError, "as permissões do arquivo não puderam ser alteradas"},
    {QFileDevice::CopyError, "o arquivo não pôde ser copiado"},
};

// The first match wins, and nullptr means that there is none; each caller supplies its own wording
// for that. N is deduced, so a table can grow without a change here.
template <class Chave, size_t N>
const char* procurar(const std::pair<Chave, const char*> (&motivos)[N], Chave chave) {
    for (const auto& [qual, motivo] : motivos) {
        if (qual == chave)
            return motivo;
    }
    return nullptr;
}

} // namespace

QString motivoDoSistema(int erro) {
    const char* motivo = procurar(kMotivosDoSistema, erro);
    // A code without an entry still shows its number, as in "erro 200 do sistema".
    return motivo ? QString::fromUtf8(motivo) : QString("erro %1 do sistema").arg(erro);
}

int erroDoArquivo(const QString& textoDoQt, int erro) {
    for (const auto& [codigo, motivo] : kMotivosDoSistema) {
        // qt_error_string makes the text anew from each code, so both sides of the comparison come
        // from the same system messages.
        if (textoDoQt == qt_error_string(codigo))
            return codigo;
    }
    return erro;
}

QString motivoDoArquivo(const QString& textoDoQt, QFileDevice::FileError tipo, int erro) {
    // Qt keeps no code, only the text that it made of one, so the text is matched against what it makes of each.
    for (const auto& [codigo, motivo] : kMotivosDoSistema) {
        if (textoDoQt == qt_error_string(codigo))
            return QString::fromUtf8(motivo);
    }
    for (const auto& [contexto, texto, motivo] : kMotivosDoQt) {
        // The sentence arrives in English or, with a translator installed, in that language, so
        // both forms are tried.
        if (textoDoQt == QString::fromUtf8(texto) || textoDoQt == QCoreApplication::translate(contexto, texto))
            return QString::fromUtf8(motivo);
    }
    // Zero means that no errno is known. The errno comes after the texts, so it does not override
    // a reason that Qt worded.
    if (erro != 0)
        return motivoDoSistema(erro);
    const char* motivo = procurar(kMotivosDoTipo, tipo);
    // UnspecifiedError, the default of `tipo`, has no entry and ends here.
    return QString::fromUtf8(motivo ? motivo : "erro desconhecido do sistema");
}

} // namespace orvalis
