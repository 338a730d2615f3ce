#pragma once

#include <QByteArray>
#include <QIODevice>
#include <functional>

namespace orvalis {

/// Empty for a file that cannot be read.
QByteArray lerArquivo(const QString& caminho);

enum class Acesso { Normal, SoDoUsuario };

/// Writes beside the target and renames, so the file is whole or stays as it was. Throws Falha.
void gravarArquivo(const QString& caminho, const std::function<void(QIODevice&)>& escrever,
                   Acesso acesso = Acesso::Normal);
void gravarArquivo(const QString& caminho, const QByteArray& conteudo, Acesso acesso = Acesso::Normal);

} // namespace orvalis
