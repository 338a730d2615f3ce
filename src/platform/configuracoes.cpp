#include "platform/configuracoes.h"

#include "core/falha.h"
#include "platform/arquivo.h"
#include "platform/ini.h"
#include "platform/segredos.h"

#include <QDir>
#include <QLockFile>
#include <QStringList>
#include <QUrl>
#include <algorithm>

namespace orvalis {
namespace {

// Values stand in the file as they are, so that an administrator can type a path or a password there. Only one that
// would not survive as a line is percent-encoded, behind this mark.
constexpr QLatin1String kCodificado("%:");

QString codificar(const QString& valor) {
    const bool seguro = !valor.contains('\n') && !valor.contains('\r') && !valor.startsWith(kCodificado);
    return seguro ? valor : kCodificado + QString::fromLatin1(QUrl::toPercentEncoding(valor));
}

QString decodificar(const QString& linha) {
    return linha.startsWith(kCodificado) ? QUrl::fromPercentEncoding(linha.sliced(kCodificado.size()).toUtf8()) : linha;
}

} // namespace

QString Configuracoes::caminho(const Chave& chave) const {
    return pasta_ + '/' + QString::fromUtf8(chave.aplicativo).toLower() + ".conf";
}

QString Configuracoes::ler(const Chave& chave) const {
    const auto linha = Ini(QString::fromUtf8(lerArquivo(caminho(chave))))
                           .ler(QString::fromUtf8(chave.secao), QString::fromUtf8(chave.nome));
    if (!linha)
        return QString::fromUtf8(chave.padrao);
    return chave.protegida ? desproteger(pasta_, *linha).value_or(QString::fromUtf8(chave.padrao))
                           : decodificar(*linha);
}

void Configuracoes::salvar(const Chave& chave, const QString& valor) {
    salvar({{chave, valor}});
}

void Configuracoes::salvar(std::initializer_list<std::pair<Chave, QString>> valores) {
    QStringList arquivos;
    for (const auto& [chave, valor] : valores) {
        if (!arquivos.contains(caminho(chave)))
            arquivos << caminho(chave);
    }
    for (const QString& arquivo : arquivos) {
        const auto lerIni = [&] { return Ini(QString::fromUtf8(lerArquivo(arquivo))); };
        const auto deste = [&](const Chave& chave) { return caminho(chave) == arquivo; };
        // Before the lock, which itself waits for the disk: most saves repeat the value.
        const Ini antes = lerIni();
        if (std::ranges::none_of(valores, [&](const auto& item) {
                const auto& [chave, valor] = item;
                return deste(chave) &&
                       (chave.protegida ||
                        antes.ler(QString::fromUtf8(chave.secao), QString::fromUtf8(chave.nome)) != codificar(valor));
            }))
            continue;
        QDir().mkpath(pasta_);
        // Another instance may be saving another key of the same file.
        QLockFile trava(arquivo + ".lock");
        trava.tryLock(1000);
        try {
            Ini ini = lerIni();
            for (const auto& [chave, valor] : valores) {
                if (deste(chave))
                    ini.gravar(QString::fromUtf8(chave.secao), QString::fromUtf8(chave.nome),
                               chave.protegida ? proteger(pasta_, valor) : codificar(valor));
            }
            gravarArquivo(arquivo, ini.texto("\n").toUtf8(), Acesso::SoDoUsuario);
        } catch (const Falha& falha) {
            if (aoFalhar)
                aoFalhar(falha.motivo());
        }
    }
}

} // namespace orvalis
