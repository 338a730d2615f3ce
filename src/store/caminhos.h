#pragma once

#include <QString>
#include <QStringList>
#include <filesystem>

struct stat;

namespace orvalis {

/// What the engine keeps beside a book, under its name and these endings.
extern const QStringList kArquivosDoMotor;

/// The name as the system takes it.
std::filesystem::path nativo(const QString& caminho);
/// The file that a link leads to.
QString real(const QString& caminho);
/// Whether the two paths name one file, which need not exist yet.
bool mesmoLugar(const QString& um, const QString& outro);
/// Whether `arquivo` is one of those that the engine keeps beside the book at `livro`, named after a link to it or
/// after the book itself: it removes or plays back whatever it finds under their names.
bool arquivoDoMotor(const QString& livro, const QString& arquivo);
/// Whether the two states are of one file.
bool mesmoArquivo(const struct stat& um, const struct stat& outro);
/// Whether the open file or folder `aberto` still has the name `caminho`.
bool temONome(int aberto, const QString& caminho);

} // namespace orvalis
