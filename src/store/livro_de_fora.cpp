#include "store/livro_de_fora.h"

#include "platform/motivos.h"
#include "store/caminhos.h"
#include "store/copia.h"
#include "store/trabalho_a_parte.h"
#include "store/travas_do_motor.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QScopeGuard>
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

/// A regular file open for reading, with its size and times, or none when `caminho` names nothing or `evitar`, which is
/// never opened. Throws for anything else, before it is opened where the name tells: reading a device or a pipe would
/// never end, or never begin.
struct PorLer {
    int descritor = -1;
    LivroDeFora::Marca marca;
};

std::optional<PorLer> abrirComum(const QString& caminho, const QString& paraOUsuario, bool exigido,
                                 const struct stat* evitar = nullptr) {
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
    if (evitar && mesmoArquivo(estado, *evitar))
        return std::nullopt;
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
    return PorLer{descritor, LivroDeFora::Marca(estado)};
}

[[noreturn]] void falharEmGravacao(const QString& origem) {
    throw Falha("O arquivo " + origem + " está sendo gravado por outro programa, tente novamente.");
}

[[noreturn]] void falharAlterado(const QString& arquivo) {
    throw Falha("O arquivo " + arquivo + " foi alterado por outro programa durante a cópia, tente novamente.");
}

/// Waits, as long as a statement would, while another program writes, and tells the one who waits what it waits for.
/// Throws once the copy is to stop.
void travar(const QString& origem, CopiaAParte* aParte, const std::function<motor::Travamento()>& tentar) {
    const auto limite = std::chrono::duration_cast<std::chrono::milliseconds>(kEsperaPelaOrigem);
    const QDeadlineTimer prazo(limite);
    const auto dito = qScopeGuard([] { dizerAoQueEspera({}); });
    for (bool ocupado = false;; ocupado = true) {
        const motor::Travamento travamento = tentar();
        if (travamento == motor::Travamento::Tomado || travamento == motor::Travamento::SemTravas)
            return;
        if (travamento == motor::Travamento::Falhou)
            falharAoLer(origem, motivoDoSistema(errno));
        if (prazo.hasExpired())
            falharEmGravacao(origem);
        if (!ocupado)
            dizerAoQueEspera("O arquivo " + origem +
                             " está sendo gravado por outro programa. O software aguarda até que ele seja liberado; "
                             "para desistir, clique em Cancelar.");
        seguir(aParte, limite.count() - prazo.remainingTime(), limite.count());
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

LivroDeFora::Marca marcaAgora(int descritor, const QString& arquivo) {
    struct stat estado {};
    if (::fstat(descritor, &estado) != 0)
        falharAoLer(arquivo, motivoDoSistema(errno));
    return LivroDeFora::Marca(estado);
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
        // A file that another program cut short meanwhile: the disk is sound.
        if (agora == 0)
            falharAlterado(nome);
        lidos += agora;
    }
}

} // namespace

LivroDeFora::Abertos::~Abertos() {
    for (const int descritor : *this)
        ::close(descritor);
}

LivroDeFora::Marca::Marca(const struct stat& estado)
    : tamanho(estado.st_size), modificado(estado.st_mtim), mudado(estado.st_ctim) {}

bool LivroDeFora::Marca::operator==(const Marca& outra) const {
    return tamanho == outra.tamanho && modificado.tv_sec == outra.modificado.tv_sec &&
           modificado.tv_nsec == outra.modificado.tv_nsec && mudado.tv_sec == outra.mudado.tv_sec &&
           mudado.tv_nsec == outra.mudado.tv_nsec;
}

LivroDeFora::LivroDeFora(const QString& origem, const QString& emUso, CopiaAParte* aParte) {
    const QString livro = real(origem);
    // A file beside the source that is the book in use is never opened: closing any descriptor of it would drop the
    // locks that the process holds on it.
    struct stat doLivroEmUso {};
    const bool livroEmUso = ::stat(nativo(emUso).c_str(), &doLivroEmUso) == 0;
    const auto abrir = [&](const QString& sufixo, bool exigido) {
        std::optional<PorLer> aberto = abrirComum(livro + sufixo, origem + sufixo, exigido,
                                                  livroEmUso && !sufixo.isEmpty() ? &doLivroEmUso : nullptr);
        if (aberto)
            abertos_.push_back(aberto->descritor);
        return aberto;
    };
    const PorLer principal = *abrir({}, true);
    travar(origem, aParte, [&] { return motor::travarParaLer(principal.descritor); });
    // Under the read lock nobody adds to a log or moves it into the book but through its index, which is locked
    // in turn.
    const std::optional<PorLer> indice = abrir("-shm", false);
    if (indice)
        travar(origem, aParte, [&] { return motor::travarOLog(indice->descritor); });
    // A book in use of the index's name takes the place of any index that a program could make.
    struct stat doIndice {};
    indiceAusente_ = !indice && !(livroEmUso && ::stat(nativo(livro + "-shm").c_str(), &doIndice) == 0 &&
                                  mesmoArquivo(doIndice, doLivroEmUso));
    partes_.push_back({{}, origem, principal.descritor, marcaAgora(principal.descritor, origem)});
    // Opened under the locks, the log and the journal are measured as they stand under them.
    if (const std::optional<PorLer> log = abrir("-wal", false); log && log->marca.tamanho > 0)
        partes_.push_back({"-wal", origem + "-wal", log->descritor, log->marca});
    if (const std::optional<PorLer> diario = abrir("-journal", false);
        diario && quente(principal.descritor, partes_.front().marca.tamanho, diario->descritor))
        partes_.push_back({"-journal", origem + "-journal", diario->descritor, diario->marca});
}

void LivroDeFora::copiar(QFileDevice& copia, const QString& destino, CopiaAParte* aParte) {
    qint64 total = 0;
    for (const Parte& parte : partes_)
        total += parte.marca.tamanho;
    qint64 antes = 0;
    for (const Parte& parte : partes_) {
        QFile aoLado(copia.fileName() + parte.sufixo);
        QFileDevice* alvo = &copia;
        if (!parte.sufixo.isEmpty()) {
            abrirCopiaNova(aoLado, destino);
            alvo = &aoLado;
        }
        const Origem origem = emBlocos(parte.marca.tamanho, [&parte](qint64 desde, char* bloco, qint64 quantos) {
            lerEm(parte.descritor, parte.nome, desde, bloco, quantos);
        });
        transferirAteODisco(origem, *alvo, destino, aParte, antes, total);
        antes += parte.marca.tamanho;
    }
    // Without an index when the copy began, the book had no program working on it in its log: one left in its log by
    // a program that closed it has neither log nor index beside it, and one that a program killed left has its log
    // alone. A program that opens it makes the index anew and may then add to the log and move it into the book, which
    // the book's read lock does not keep out; while that lock is held, the index it made cannot go again, since that
    // takes the book's write lock.
    if (indiceAusente_ && QFileInfo::exists(real(partes_.front().nome) + "-shm"))
        falharEmGravacao(partes_.front().nome);
    // A program that takes no lock, such as a tool that syncs folders or writes over a file in place, leaves its mark
    // on any file that it wrote meanwhile.
    for (const Parte& parte : partes_) {
        if (!(marcaAgora(parte.descritor, parte.nome) == parte.marca))
            falharAlterado(parte.nome);
    }
}

} // namespace orvalis
