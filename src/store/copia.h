#pragma once

#include "store/banco.h"
#include "store/copia_a_parte.h"

#include <QFile>
#include <functional>

namespace orvalis {

[[noreturn]] void falharAoLer(const QString& arquivo, const QString& motivo);
[[noreturn]] void falharAoLer(const QFile& arquivo);
[[noreturn]] void falharAoGravar(const QString& arquivo, const QString& motivo);
void abrirParaLer(QFile& arquivo);

/// A new file for a copy, readable by its owner only: a QFile of a name that must still be free, or a QTemporaryFile,
/// which makes one of its own. A failure names `destino`, the file that the user knows, with the reason read right
/// after the call that failed, before another can change it.
void abrirCopiaNova(QFile& copia, const QString& destino);

/// Where a copy reads from: its size, and the next bytes into a block, as many as it gives and none at the end.
/// Throws at a failure.
struct Origem {
    qint64 tamanho;
    std::function<qint64(char* bloco, qint64 cabe)> ler;
};

/// The first `tamanho` bytes of a file, block after block, each read whole at its place through `lerEm`, which throws
/// when it cannot.
Origem emBlocos(qint64 tamanho, std::function<void(qint64 desde, char* bloco, qint64 quantos)> lerEm);
/// A file that no connection of the process has open, as far as it reached when the copy began: one that another
/// program makes longer is never followed.
Origem doArquivo(QFile& arquivo);
/// A book, through the descriptor of its open connection, which is never closed under another connection's lock.
Origem doBanco(Banco& banco);

/// The whole of `origem` into `copia`, an open file that nothing was written to through Qt, on the disk before anything
/// renames it into place. `destino` names the file in the user's words. The progress counts from `antes` of `total`,
/// for a copy of several files.
void transferirAteODisco(const Origem& origem, QFileDevice& copia, const QString& destino,
                         CopiaAParte* aParte = nullptr, qint64 antes = 0, qint64 total = -1);

/// An unfinished query holds the book's read lock while it lives, under which nobody commits.
Consulta sobALeitura(Banco& banco);

/// Throws unless the copy opens under `senha` and is a whole book. A check that was stopped says so, never that the
/// copy is damaged.
void conferirCopia(const QString& copia, const QString& senha, CopiaAParte* aParte = nullptr);

} // namespace orvalis
