#pragma once

#include "store/copia_a_parte.h"

#include <QFileDevice>
#include <ctime>
#include <vector>

struct stat;

namespace orvalis {

/// Another book than the one in use, such as a backup or another office's book, read as the engine reads it: under its
/// read lock, held until the copy is made, and with what the engine would play into it, the journal that a program
/// killed in the middle of a change left or a write-ahead log, copied beside the copy, where the copy's first open
/// plays it. The source and its files are only read. Each file is read as far as it reached once the lock was held.
class LivroDeFora {
public:
    /// What a file's status tells of its content: whoever writes to the file, with a lock or without, moves one of
    /// these.
    struct Marca {
        Marca() = default;
        explicit Marca(const struct stat& estado);
        bool operator==(const Marca& outra) const;

        qint64 tamanho = 0;
        timespec modificado{};
        timespec mudado{};
    };

    /// Opens `origem` and takes its locks, waiting while another program writes to it. A file beside it that is the
    /// book at `emUso` is left alone. Throws Falha.
    LivroDeFora(const QString& origem, const QString& emUso, CopiaAParte* aParte);
    Q_DISABLE_COPY_MOVE(LivroDeFora)

    /// Copies the book to `copia` and what the engine needs of it beside, each on the disk, and throws unless the
    /// source and each of those stood still meanwhile. `destino` names the book in the user's words.
    void copiar(QFileDevice& copia, const QString& destino, CopiaAParte* aParte);

private:
    struct Parte {
        QString sufixo;
        /// In the user's words.
        QString nome;
        int descritor;
        /// As it stood once the locks were held.
        Marca marca;
    };

    /// Closed as they go, also when the constructor fails halfway; with them go the locks.
    struct Abertos : std::vector<int> {
        Abertos() = default;
        ~Abertos();
        Q_DISABLE_COPY_MOVE(Abertos)
    };

    Abertos abertos_;
    std::vector<Parte> partes_;
    bool indiceAusente_ = false;
};

} // namespace orvalis
