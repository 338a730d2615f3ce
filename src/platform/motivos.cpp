#include "platform/motivos.h"

#include <QCoreApplication>
#include <cerrno>

namespace orvalis {
namespace {

constexpr const char* kEPasta = "o caminho é uma pasta, não um arquivo";
constexpr const char* kEmUso = "o arquivo está em uso";
constexpr const char* kSemRede = "a rede não está disponível";
constexpr const char* kTempoEsgotado = "o tempo de espera acabou";

struct MotivoDoSistema {
    int erro;
    const char* motivo;
};

constexpr MotivoDoSistema kMotivosDoSistema[] = {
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
    const char* contexto;
    const char* texto;
    const char* motivo;
};

constexpr MotivoDoQt kMotivosDoQt[] = {
    {"QSaveFile", "Filename refers to a directory", kEPasta},
    {"QIODevice", "file to open is a directory", kEPasta},
};

QString motivoDoTipo(QFileDevice::FileError tipo) {
    switch (tipo) {
    case QFileDevice::NoError:
    case QFileDevice::UnspecifiedError:
        break;
    case QFileDevice::ReadError:
        return "falha de leitura";
    case QFileDevice::WriteError:
        return "falha de gravação";
    case QFileDevice::FatalError:
        return "erro grave do sistema";
    case QFileDevice::ResourceError:
        return "faltam recursos do sistema, como espaço no disco ou memória";
    case QFileDevice::OpenError:
        return "o arquivo não pôde ser aberto";
    case QFileDevice::AbortError:
        return "a operação foi cancelada";
    case QFileDevice::TimeOutError:
        return kTempoEsgotado;
    case QFileDevice::RemoveError:
        return "o arquivo não pôde ser removido";
    case QFileDevice::RenameError:
        return "o arquivo não pôde ser renomeado";
    case QFileDevice::PositionError:
        return "falha ao percorrer o arquivo";
    case QFileDevice::ResizeError:
        return "o tamanho do arquivo não pôde ser alterado";
    case QFileDevice::PermissionsError:
        return "as permissões do arquivo não puderam ser alteradas";
    case QFileDevice::CopyError:
        return "o arquivo não pôde ser copiado";
    }
    return "erro desconhecido do sistema";
}

} // namespace

QString motivoDoSistema(int erro) {
    for (const auto& [codigo, motivo] : kMotivosDoSistema) {
        if (codigo == erro)
            return motivo;
    }
    return QString("erro %1 do sistema").arg(erro);
}

QString motivoDoArquivo(const QString& textoDoQt, QFileDevice::FileError tipo, int erro) {
    // Qt keeps no code, only the text that it made of one, so the text is matched against what it makes of each.
    for (const auto& [codigo, motivo] : kMotivosDoSistema) {
        if (textoDoQt == qt_error_string(codigo))
            return motivo;
    }
    for (const auto& [contexto, texto, motivo] : kMotivosDoQt) {
        if (textoDoQt == texto || textoDoQt == QCoreApplication::translate(contexto, texto))
            return motivo;
    }
    return erro != 0 ? motivoDoSistema(erro) : motivoDoTipo(tipo);
}

} // namespace orvalis
