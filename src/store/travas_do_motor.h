#pragma once

namespace orvalis::motor {

/// The locks that the engine's connections take on a book, and on the index of its write-ahead log, taken on a
/// descriptor of the program's own so that another book than the one in use can be read while no program writes to
/// it. Only for a file that no connection of the process has open: closing any descriptor of a file drops every POSIX
/// lock that the process holds on it. Each lock lasts until its descriptor is closed.
enum class Travamento {
    Tomado,
    /// Another program writes, or is about to: try again.
    Ocupado,
    /// The file system keeps no such locks, and no program that works on the file can either.
    SemTravas,
    /// The system failed the lock for another reason, which errno holds: the file cannot be read as the engine reads
    /// it.
    Falhou,
};

/// The read lock of the book open on `livro`, as a connection takes it before it reads: nobody commits while it is
/// held, and nobody plays back or removes the journal beside it.
Travamento travarParaLer(int livro);
/// Whether another process holds the lock of a write under way on the book open on `livro`. Its journal is then that
/// write's, which its commit or rollback ends, and no leftover to play back.
bool emGravacao(int livro);
/// On the index (`-shm`) of a book's write-ahead log: what keeps a writer from adding to the log and a checkpoint from
/// moving it into the book.
Travamento travarOLog(int indice);

} // namespace orvalis::motor
