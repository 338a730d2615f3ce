#include "store/livro_de_fora.h"

#include "platform/motivos.h"
#include "store/caminhos.h"
#include "store/copia.h"
#include "store/travas_do_motor.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace orvalis {
namespace {

using namespace Qt::StringLiterals;

/// How long a restore waits for another program that writes to its source.
constexpr std::chrono::seconds kEsperaPelaOrigem(10);

/// What `estado` is when it is no file that could hold a book; empty for a regular file.
QString naoComum(const struct stat& estado) {
    if (S_ISREG(estado.st_mode))
        return {};
    if (S_ISDIR(estado.st_mode))
        return u"uma pasta"_s;
    if (S_ISCHR(estado.st_mode) || S_ISBLK(estado.st_mode))
        return u"um dispositivo"_s;
    if (S_ISFIFO(estado.st_mode))
        return u"um pipe nomeado"_s;
    if (S_ISSOCK(estado.st_mode))
        return u"um socket"_s;
    return u"um arquivo especial"_s;
}

/// A regular file open for reading, with its size, or none when `caminho` names nothing. Throws for anything else,
/// before it is opened where the name tells: reading a device or a pipe would never end, or never begin.
struct PorLer {
    int descritor = -1;
    qint64 tamanho = 0;
};

std::optional<PorLer> abrirComum(const QString& caminho, const QString& paraOUsuario, bool exigido) {
    const auto recusar = [&](const struct stat& estado) {
        if (const QString tipo = naoComum(estado); !tipo.isEmpty())
            throw Falha("Não foi possível ler o arquivo " + paraOUsuario + ": ele não é um arquivo comum, mas " + tipo +
                        ".");
    };
    struct stat estado {};
    // A file beside a book whose name is as long as names go has a name that no file can have.
    const auto ausente = [exigido](int erro) { return !exigido && (erro == ENOENT || erro == ENAMETOOLONG); };
    if (::stat(nativo(caminho).c_str(), &estado) != 0) {
        if (const int erro = errno; !ausente(erro))
            falharAoLer(paraOUsuario, motivoDoSistema(erro));
        return std::nullopt;
    }
    recusar(estado);
    // Non-blocking, should a pipe take the name's place meanwhile.
    const int descritor = ::open(nativo(caminho).c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (descritor < 0) {
        if (const int erro = errno; !ausente(erro))
            falharAoLer(paraOUsuario, motivoDoSistema(erro));
        return std::nullopt;
    }
    if (::fstat(descritor, &estado) != 0) {
        const int erro = errno;
        ::close(descritor);
        falharAoLer(paraOUsuario, motivoDoSistema(erro));
    }
    try {
        recusar(estado);
    } catch (const Falha&) {
        ::close(descritor);
        throw;
    }
    return PorLer{descritor, estado.st_size};
}

[[noreturn]] void falharEmGravacao(const QString& origem) {
    throw Falha("O arquivo " + origem + " está sendo gravado por outro programa, tente novamente.");
}

/// Waits, as long as a statement would, while another program writes. Throws once the copy is to stop.
void travar(const QString& origem, CopiaAParte* aParte, const std::function<motor::Travamento()>& tentar) {
    for (const QDeadlineTimer prazo(kEsperaPelaOrigem); tentar() == motor::Travamento::Ocupado;) {
        if (prazo.hasExpired())
            falharEmGravacao(origem);
        seguir(aParte);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

qint64 tamanhoAgora(int descritor, const QString& arquivo) {
    struct stat estado {};
    if (::fstat(descritor, &estado) != 0)
        falharAoLer(arquivo, motivoDoSistema(errno));
    return estado.st_size;
}

/// Whether the engine would play the journal back: one with a header, beside a book that is not empty, that no
/// write under way keeps. Under the read lock no writer can begin while such a journal is there, since the first
/// thing it would do is play it back, so a writer found afterwards, or a journal gone, means that it was a write's
/// own that came meanwhile.
bool quente(int livro, qint64 tamanhoDoLivro, int diario) {
    char primeiro = 0;
    struct stat estado {};
    return tamanhoDoLivro > 0 && !motor::emGravacao(livro) && ::pread(diario, &primeiro, 1, 0) == 1 && primeiro != 0 &&
           !motor::emGravacao(livro) && ::fstat(diario, &estado) == 0 && estado.st_nlink > 0;
}

/// `quantos` bytes of the file open on `descritor` from `desde`, whole. `nome` is the file in the user's words.
void lerEm(int descritor, const QString& nome, qint64 desde, char* bloco, qint64 quantos) {
    qint64 lidos = 0;
    while (lidos < quantos) {
        const ssize_t agora = ::pread(descritor, bloco + lidos, size_t(quantos - lidos), desde + lidos);
        if (agora < 0 && errno == EINTR)
            continue;
        if (agora < 0)
            falharAoLer(nome, motivoDoSistema(errno));
        // A file that another program cut short meanwhile.
        if (agora == 0)
            falharAoLer(nome, motivoDoSistema(EIO));
        lidos += agora;
    }
}

} // namespace

LivroDeFora::Abertos::~Abertos() {
    for (const int descritor : *this)
        ::close(descritor);
}

LivroDeFora::LivroDeFora(const QString& origem, CopiaAParte* aParte) {
    const QString livro = real(origem);
    const auto abrir = [&](const QString& sufixo, bool exigido) {
        std::optional<PorLer> lido = abrirComum(livro + sufixo, origem + sufixo, exigido);
        if (lido)
            abertos_.push_back(lido->descritor);
        return lido;
    };
    const PorLer principal = *abrir({}, true);
    travar(origem, aParte, [&] { return motor::travarParaLer(principal.descritor); });
    // Under the read lock nobody adds to a log or moves it into the book but through its index, which is locked
    // in turn.
    const std::optional<PorLer> indice = abrir("-shm", false);
    if (indice)
        travar(origem, aParte, [&] { return motor::travarOLog(indice->descritor); });
    partes_.push_back({{}, origem, principal.descritor, tamanhoAgora(principal.descritor, origem)});
    // Opened under the locks, the log and the journal are measured as they stand under them.
    if (const std::optional<PorLer> log = abrir("-wal", false); log && log->tamanho > 0) {
        partes_.push_back({"-wal", origem + "-wal", log->descritor, log->tamanho});
        indiceAusente_ = !indice;
    }
    if (const std::optional<PorLer> diario = abrir("-journal", false);
        diario && quente(principal.descritor, partes_.front().tamanho, diario->descritor))
        partes_.push_back({"-journal", origem + "-journal", diario->descritor, diario->tamanho});
}

void LivroDeFora::copiar(QFileDevice& copia, const QString& destino, CopiaAParte* aParte) {
    qint64 total = 0;
    for (const Parte& parte : partes_)
        total += parte.tamanho;
    qint64 antes = 0;
    for (const Parte& parte : partes_) {
        QFile aoLado(copia.fileName() + parte.sufixo);
        QFileDevice* alvo = &copia;
        if (!parte.sufixo.isEmpty()) {
            abrirCopiaNova(aoLado, destino);
            alvo = &aoLado;
        }
        const Origem origem = emBlocos(parte.tamanho, [&parte](qint64 desde, char* bloco, qint64 quantos) {
            lerEm(parte.descritor, parte.nome, desde, bloco, quantos);
        });
        transferirAteODisco(origem, *alvo, destino, aParte, antes, total);
        antes += parte.tamanho;
    }
    // A log left without its index, by a program that was killed, is nobody's until a program opens the book and
    // makes the index anew: from then on that program may move the log into the book under the copy.
    if (indiceAusente_ && QFileInfo::exists(real(partes_.front().nome) + "-shm"))
        falharEmGravacao(partes_.front().nome);
}

} // namespace orvalis
