#include "store/travas_do_motor.h"

#include <cerrno>
#include <fcntl.h>

namespace orvalis::motor {
namespace {

// Where the engine's unix file system layer puts its locks: one byte that a writer takes before it commits, one of a
// write under way and a range of readers past the first gigabyte of the book, which no page uses; in the log's index,
// one byte each for its writer and its checkpoint.
constexpr off_t kPendente = 0x40000000;
constexpr off_t kReservado = kPendente + 1;
constexpr off_t kLeitores = kPendente + 2;
constexpr off_t kLeitoresTamanho = 510;
constexpr off_t kEscritorDoLog = 120;
constexpr off_t kEscritorECheckpoint = 2;

/// 0 or the errno of the failure.
int travar(int descritor, short tipo, off_t inicio, off_t tamanho) {
    struct flock trava {};
    trava.l_type = tipo;
    trava.l_whence = SEEK_SET;
    trava.l_start = inicio;
    trava.l_len = tamanho;
    return ::fcntl(descritor, F_SETLK, &trava) == 0 ? 0 : errno;
}

/// What the errno of a failed F_SETLK says, as the engine reads it. The engine counts every one of these as busy: a
/// share whose lock service fails answers ENOLCK, ETIMEDOUT or EBUSY, which say nothing of whether a program on another
/// machine writes meanwhile, so they are awaited like another program's lock and never taken for a file system without
/// locks. Only a file system that plainly cannot lock is read without: it answers that it has no such call (ENOSYS),
/// does not support it (EOPNOTSUPP, which is ENOTSUP here), or that the file does not take locks (EINVAL, since the
/// ranges asked for are valid), and then no program that works on the file can lock it either. Any other reason is a
/// failure, as the engine fails its own open with an I/O error.
Travamento travamento(int erro) {
    switch (erro) {
    case 0:
        return Travamento::Tomado;
    case EACCES:
    case EAGAIN:
    case ETIMEDOUT:
    case EBUSY:
    case EINTR:
    case ENOLCK:
        return Travamento::Ocupado;
    case ENOSYS:
    case EOPNOTSUPP:
    case EINVAL:
        return Travamento::SemTravas;
    default:
        errno = erro;
        return Travamento::Falhou;
    }
}

} // namespace

Travamento travarParaLer(int livro) {
    // A writer about to commit holds the pending byte, which keeps new readers out until it is done.
    if (const int erro = travar(livro, F_RDLCK, kPendente, 1))
        return travamento(erro);
    const int erro = travar(livro, F_RDLCK, kLeitores, kLeitoresTamanho);
    travar(livro, F_UNLCK, kPendente, 1);
    // After the unlock, which may set errno of its own.
    return travamento(erro);
}

bool emGravacao(int livro) {
    struct flock trava {};
    trava.l_type = F_WRLCK;
    trava.l_whence = SEEK_SET;
    trava.l_start = kReservado;
    trava.l_len = 1;
    return ::fcntl(livro, F_GETLK, &trava) == 0 && trava.l_type != F_UNLCK;
}

Travamento travarOLog(int indice) {
    return travamento(travar(indice, F_RDLCK, kEscritorDoLog, kEscritorECheckpoint));
}

} // namespace orvalis::motor
