#include "store/backup.h"

#include "platform/arquivo.h"
#include "platform/motivos.h"
#include "store/banco_ilegivel.h"
#include "store/esquema.h"
#include "store/trabalho_a_parte.h"
#include "store/travas_do_motor.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace orvalis {
namespace {

using namespace Qt::StringLiterals;

/// How long giving a copy up waits for its half-done copy to be removed before it goes on without.
constexpr std::chrono::milliseconds kRemocao(20);
/// The hidden folders in which a restore prepares its copy, each named by this and six letters or digits, and the
/// name of the copy inside.
constexpr char kProvisoria[] = ".restaurando-";
constexpr char kCopiaNaProvisoria[] = "copia";
/// What the engine keeps beside a file, under its name and these endings.
const QStringList kArquivosDoMotor{u"-journal"_s, u"-wal"_s, u"-shm"_s};
/// The random part that names a temporary file or folder: six letters or digits.
constexpr qsizetype kSorteado = 6;
/// The longest name of a file, in bytes, that the file systems of this system take.
constexpr qsizetype kMaiorNome = 255;

std::filesystem::path nativo(const QString& caminho) {
    return QFile::encodeName(caminho).toStdString();
}

/// Whether `nome` is `inicio` followed by the random part of a temporary name.
bool sorteadoApos(const QString& nome, const QString& inicio) {
    return nome.size() == inicio.size() + kSorteado && nome.startsWith(inicio) &&
           std::ranges::all_of(nome.last(kSorteado), [](QChar letra) {
               const char16_t c = letra.unicode();
               return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
           });
}

/// The name of the hidden copy beside a backup's target, before its random part: `.<target>.backup-`. Where that
/// would pass the longest name, the target's name is cut and a digest of the whole takes the place of the rest, so
/// that any name that the file system takes can be written to, and each target still has its own copies.
QString inicioDaCopiaOculta(const QString& alvo) {
    const QString sufixo = u".backup-"_s;
    const QString nome = QFileInfo(alvo).fileName();
    const QByteArray bytes = QFile::encodeName(nome);
    const qsizetype cabe = kMaiorNome - kSorteado - sufixo.size() - 1;
    if (bytes.size() <= cabe)
        return '.' + nome + sufixo;
    const QByteArray resumo = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().first(8).prepend('~');
    qsizetype corte = cabe - resumo.size();
    // Never inside a character.
    while (corte > 0 && (static_cast<unsigned char>(bytes[corte]) & 0xC0) == 0x80)
        --corte;
    return '.' + QFile::decodeName(bytes.first(corte) + resumo) + sufixo;
}

/// The file that a link leads to.
QString real(const QString& caminho) {
    const QFileInfo arquivo(caminho);
    return arquivo.exists() ? arquivo.canonicalFilePath() : arquivo.absoluteFilePath();
}

[[noreturn]] void falharAoLer(const QString& arquivo, const QString& motivo) {
    throw Falha("Não foi possível ler o arquivo " + arquivo + ": " + motivo);
}

[[noreturn]] void falharAoLer(const QFile& arquivo) {
    falharAoLer(arquivo.fileName(), motivoDoArquivo(arquivo));
}

[[noreturn]] void falharAoGravar(const QString& arquivo, const QString& motivo) {
    throw Falha("Não foi possível gravar o arquivo " + arquivo + ": " + motivo);
}

void abrirParaLer(QFile& arquivo) {
    if (!arquivo.open(QIODevice::ReadOnly))
        falharAoLer(arquivo);
}

/// A hidden copy on its way to `destino`, readable by its owner only. The reason of a failure is read right after
/// the call that failed, before another can change it.
void abrirProvisorio(QTemporaryFile& copia, const QString& destino) {
    errno = 0;
    if (!copia.open()) {
        const int erro = errno;
        falharAoGravar(destino, motivoDoArquivo(copia, erro));
    }
}

void seguir(CopiaAParte* aParte, qint64 feito = -1, qint64 total = -1) {
    if (aParte)
        aParte->seguir(feito, total);
}

/// Where a copy reads from: its size, and the next bytes into a block, as many as it gives and none at the end.
/// Throws at a failure.
struct Origem {
    qint64 tamanho;
    std::function<qint64(char* bloco, qint64 cabe)> ler;
};

/// A file that no connection of the process has open, as far as it reached when the copy began: one that another
/// program makes longer is never followed.
Origem doArquivo(QFile& arquivo) {
    return {arquivo.size(), [&arquivo, tamanho = arquivo.size()](char* bloco, qint64 cabe) {
                const qint64 lidos = arquivo.read(bloco, std::min(cabe, tamanho - arquivo.pos()));
                if (lidos < 0)
                    falharAoLer(arquivo);
                return lidos;
            }};
}

/// A book, through the descriptor of its open connection, which is never closed under another connection's lock.
Origem doBanco(Banco& banco) {
    const qint64 tamanho = banco.tamanhoDoArquivo();
    if (tamanho < 0)
        falharAoLer(banco.caminho(), motivoDoSistema(errno));
    return {tamanho, [&banco, tamanho, feito = qint64(0)](char* bloco, qint64 cabe) mutable {
                const int lidos = int(std::min(cabe, tamanho - feito));
                if (lidos > 0 && !banco.lerArquivo(feito, bloco, lidos))
                    falharAoLer(banco.caminho(), motivoDoSistema(errno));
                feito += lidos;
                return qint64(lidos);
            }};
}

/// The block written straight to the descriptor, so that a failure keeps the system's reason: Qt keeps none for a
/// write that was cut short, as on a full disk.
void gravarBloco(int copia, const char* dados, qint64 tamanho, const QString& destino) {
    while (tamanho > 0) {
        const ssize_t escritos = ::write(copia, dados, size_t(tamanho));
        if (escritos < 0) {
            const int erro = errno;
            if (erro == EINTR)
                continue;
            falharAoGravar(destino, motivoDoSistema(erro));
        }
        dados += escritos;
        tamanho -= escritos;
    }
}

/// An unfinished query holds the book's read lock while it lives, under which nobody commits.
Consulta sobALeitura(Banco& banco) {
    Consulta trava = banco.consultar("SELECT name FROM sqlite_master");
    trava.proxima();
    return trava;
}

/// The whole of `origem` into `copia`, an open file that nothing was written to through Qt, on the disk before anything
/// renames it into place. `destino` names the file in the user's words. The progress counts from `antes` of `total`,
/// for a copy of several files.
void transferirAteODisco(const Origem& origem, QFileDevice& copia, const QString& destino,
                         CopiaAParte* aParte = nullptr, qint64 antes = 0, qint64 total = -1) {
    QByteArray bloco(1 << 20, Qt::Uninitialized);
    qint64 feito = antes;
    while (const qint64 lidos = origem.ler(bloco.data(), bloco.size())) {
        gravarBloco(copia.handle(), bloco.constData(), lidos, destino);
        seguir(aParte, feito += lidos, total < 0 ? origem.tamanho : total);
    }
    if (::fsync(copia.handle()) != 0) {
        const int erro = errno;
        falharAoGravar(destino, motivoDoSistema(erro));
    }
}

/// A file of the restore's own folder, new and readable by its owner only. A failure names `destino`, the book, the
/// file that the user knows.
void abrirCopiaNova(QFile& copia, const QString& destino) {
    errno = 0;
    if (!copia.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
        !copia.setPermissions(QFile::ReadOwner | QFile::WriteOwner)) {
        const int erro = errno;
        falharAoGravar(destino, motivoDoArquivo(copia, erro));
    }
}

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
struct Lido {
    int descritor = -1;
    qint64 tamanho = 0;
};

std::optional<Lido> abrirComum(const QString& caminho, const QString& paraOUsuario, bool exigido) {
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
    return Lido{descritor, estado.st_size};
}

/// How long a restore waits for another program that writes to its source.
constexpr std::chrono::seconds kEsperaPelaOrigem(10);

/// Another book than the one in use, such as a backup or another office's book, read as the engine reads it: under its
/// read lock, held until the copy is made, and with what the engine would play into it, the journal that a program
/// killed in the middle of a change left or a write-ahead log, copied beside the copy, where the copy's first open
/// plays it. The source and its files are only read. Each file is read as far as it reached once the lock was held.
class LivroDeFora {
public:
    LivroDeFora(const QString& origem, CopiaAParte* aParte) {
        const QString livro = real(origem);
        const auto abrir = [&](const QString& sufixo, bool exigido) {
            std::optional<Lido> lido = abrirComum(livro + sufixo, origem + sufixo, exigido);
            if (lido)
                abertos_.push_back(lido->descritor);
            return lido;
        };
        const Lido principal = *abrir({}, true);
        travar(origem, aParte, [&] { return motor::travarParaLer(principal.descritor); });
        // Under the read lock nobody adds to a log or moves it into the book but through its index, which is locked
        // in turn.
        const std::optional<Lido> indice = abrir("-shm", false);
        if (indice)
            travar(origem, aParte, [&] { return motor::travarOLog(indice->descritor); });
        partes_.push_back({{}, origem, principal.descritor, tamanhoAgora(principal.descritor, origem)});
        // Opened under the locks, the log and the journal are measured as they stand under them.
        if (const std::optional<Lido> log = abrir("-wal", false); log && log->tamanho > 0) {
            partes_.push_back({"-wal", origem + "-wal", log->descritor, log->tamanho});
            indiceAusente_ = !indice;
        }
        if (const std::optional<Lido> diario = abrir("-journal", false);
            diario && quente(principal.descritor, partes_.front().tamanho, diario->descritor))
            partes_.push_back({"-journal", origem + "-journal", diario->descritor, diario->tamanho});
    }

    /// Copies the book to `copia` and what the engine needs of it beside, each on the disk. `destino` names the book
    /// in the user's words.
    void copiar(QFileDevice& copia, const QString& destino, CopiaAParte* aParte) {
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
            const Origem origem{parte.tamanho, [&, feito = qint64(0)](char* bloco, qint64 cabe) mutable {
                                    const qint64 lidos = lerAte(parte, feito, bloco, cabe);
                                    feito += lidos;
                                    return lidos;
                                }};
            transferirAteODisco(origem, *alvo, destino, aParte, antes, total);
            antes += parte.tamanho;
        }
        // A log left without its index, by a program that was killed, is nobody's until a program opens the book and
        // makes the index anew: from then on that program may move the log into the book under the copy.
        if (indiceAusente_ && QFileInfo::exists(real(partes_.front().nome) + "-shm"))
            falharEmGravacao(partes_.front().nome);
    }

private:
    struct Parte {
        QString sufixo;
        /// In the user's words.
        QString nome;
        int descritor;
        qint64 tamanho;
    };

    [[noreturn]] static void falharEmGravacao(const QString& origem) {
        throw Falha("O arquivo " + origem + " está sendo gravado por outro programa, tente novamente.");
    }

    /// Waits, as long as a statement would, while another program writes. Throws once the copy is to stop.
    static void travar(const QString& origem, CopiaAParte* aParte, const std::function<motor::Travamento()>& tentar) {
        for (const QDeadlineTimer prazo(kEsperaPelaOrigem); tentar() == motor::Travamento::Ocupado;) {
            if (prazo.hasExpired())
                falharEmGravacao(origem);
            seguir(aParte);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    static qint64 tamanhoAgora(int descritor, const QString& arquivo) {
        struct stat estado {};
        if (::fstat(descritor, &estado) != 0)
            falharAoLer(arquivo, motivoDoSistema(errno));
        return estado.st_size;
    }

    /// Whether the engine would play the journal back: one with a header, beside a book that is not empty, that no
    /// write under way keeps. Under the read lock no writer can begin while such a journal is there, since the first
    /// thing it would do is play it back, so a writer found afterwards, or a journal gone, means that it was a write's
    /// own that came meanwhile.
    static bool quente(int livro, qint64 tamanhoDoLivro, int diario) {
        char primeiro = 0;
        struct stat estado {};
        return tamanhoDoLivro > 0 && !motor::emGravacao(livro) && ::pread(diario, &primeiro, 1, 0) == 1 &&
               primeiro != 0 && !motor::emGravacao(livro) && ::fstat(diario, &estado) == 0 && estado.st_nlink > 0;
    }

    static qint64 lerAte(const Parte& parte, qint64 desde, char* bloco, qint64 cabe) {
        const qint64 resta = std::min(cabe, parte.tamanho - desde);
        qint64 lidos = 0;
        while (lidos < resta) {
            const ssize_t agora = ::pread(parte.descritor, bloco + lidos, size_t(resta - lidos), desde + lidos);
            if (agora < 0 && errno == EINTR)
                continue;
            if (agora < 0)
                falharAoLer(parte.nome, motivoDoSistema(errno));
            // A file that another program cut short meanwhile.
            if (agora == 0)
                falharAoLer(parte.nome, motivoDoSistema(EIO));
            lidos += agora;
        }
        return lidos;
    }

    /// Closed as they go, also when the constructor fails halfway; with them go the locks.
    struct Abertos : std::vector<int> {
        Abertos() = default;
        ~Abertos() {
            for (const int descritor : *this)
                ::close(descritor);
        }
        Q_DISABLE_COPY_MOVE(Abertos)
    };

    Abertos abertos_;
    std::vector<Parte> partes_;
    bool indiceAusente_ = false;
};

/// A rename survives a power cut only once its folder is on the disk. Not every file system can be asked to.
void sincronizarPastaDe(const QString& arquivo) {
    const int pasta =
        ::open(nativo(QFileInfo(real(arquivo)).absolutePath()).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (pasta < 0)
        return;
    ::fsync(pasta);
    ::close(pasta);
}

void renomear(const QString& de, const QString& para) {
    std::error_code falha;
    std::filesystem::rename(nativo(de), nativo(para), falha);
    if (falha)
        throw Falha("Não foi possível substituir o arquivo " + para + ": " + motivoDoSistema(falha.value()));
}

/// Throws unless the copy opens under `senha` and is a whole book. A check that was stopped says so, never that the
/// copy is damaged.
void conferirCopia(const QString& copia, const QString& senha, CopiaAParte* aParte = nullptr) {
    try {
        Banco banco(copia, senha);
        if (aParte)
            banco.interromperQuando([aParte] { return aParte->parando(); });
        conferirBanco(banco);
    } catch (const BancoDanificado&) {
        seguir(aParte);
        // A backup of the book would not mend its copy.
        throw BancoDanificado(kBancoDanificado);
    } catch (const Falha&) {
        seguir(aParte);
        throw;
    }
}

/// Whether the two paths name one file, which need not exist yet.
bool mesmoLugar(const QString& um, const QString& outro) {
    std::error_code ausente;
    if (std::filesystem::equivalent(nativo(um), nativo(outro), ausente))
        return true;
    const QFileInfo a(real(um));
    const QFileInfo b(real(outro));
    const auto pasta = [](const QFileInfo& arquivo) {
        const QString canonica = arquivo.absoluteDir().canonicalPath();
        return canonica.isEmpty() ? arquivo.absolutePath() : canonica;
    };
    return a.fileName() == b.fileName() && pasta(a) == pasta(b);
}

/// The engine keeps these beside a book, named after a link to it or after the book itself, and removes or plays back
/// whatever it finds under their names.
bool arquivoDoMotor(const QString& livro, const QString& arquivo) {
    return std::ranges::any_of(QStringList{livro, real(livro)}, [&](const QString& nome) {
        return std::ranges::any_of(kArquivosDoMotor,
                                   [&](const QString& sufixo) { return mesmoLugar(nome + sufixo, arquivo); });
    });
}

/// The others who share a book reach it through its owner, group and mode; any other book is its owner's alone, as
/// the copy already is. Only the superuser may give a file away.
void herdarAcesso(const QString& antigo, const QString& novo, AcessoDoLivro acesso) {
    struct stat estado {};
    if (::stat(nativo(antigo).c_str(), &estado) != 0)
        return;
    for (const uid_t dono : {estado.st_uid, ::geteuid()}) {
        if (::chown(nativo(novo).c_str(), dono, estado.st_gid) == 0)
            break;
    }
    if (acesso == AcessoDoLivro::ComoOAnterior)
        ::chmod(nativo(novo).c_str(), estado.st_mode & ACCESSPERMS);
}

/// Never over a file of that name, even one that appeared a moment ago.
void renomearSemSubstituir(const QString& de, const QString& para) {
    if (::renameat2(AT_FDCWD, nativo(de).c_str(), AT_FDCWD, nativo(para).c_str(), RENAME_NOREPLACE) == 0)
        return;
    int erro = errno;
    // Where the file system cannot rename so, a link is just as sure.
    if (erro == EINVAL || erro == ENOSYS || erro == EOPNOTSUPP) {
        if (::link(nativo(de).c_str(), nativo(para).c_str()) == 0) {
            ::unlink(nativo(de).c_str());
            return;
        }
        erro = errno;
    }
    throw Falha("Não foi possível gravar o arquivo " + para + ": " + motivoDoSistema(erro));
}

/// A second name for the file, or a copy where the file system has no links. Never over another file. `aberto` is
/// the connection that holds its lock, if one could open it, and the copy reads through it; none of the process can
/// hold a lock on a file that it cannot open.
void guardar(const QString& arquivo, const QString& como, Banco* aberto) {
    if (::link(nativo(arquivo).c_str(), nativo(como).c_str()) == 0)
        return;
    if (const int erro = errno; erro == EEXIST)
        falharAoGravar(como, motivoDoSistema(erro));
    QTemporaryFile copia(como + ".XXXXXX");
    abrirProvisorio(copia, como);
    if (aberto) {
        transferirAteODisco(doBanco(*aberto), copia, como);
    } else {
        QFile original(arquivo);
        abrirParaLer(original);
        transferirAteODisco(doArquivo(original), copia, como);
    }
    renomearSemSubstituir(copia.fileName(), como);
    copia.setAutoRemove(false);
}

/// Whether the open file or folder `aberto` still has the name `caminho`.
bool temONome(int aberto, const QString& caminho) {
    struct stat aberta {};
    struct stat nomeada {};
    return aberto >= 0 && ::fstat(aberto, &aberta) == 0 && ::lstat(nativo(caminho).c_str(), &nomeada) == 0 &&
           aberta.st_dev == nomeada.st_dev && aberta.st_ino == nomeada.st_ino;
}

/// The write lock of the file about to be replaced. One that nobody can read has no writers to keep out.
class Trava {
public:
    Trava(const QString& caminho, const QString& senha, CopiaAParte* aParte) {
        try {
            if (QFile::exists(caminho)) {
                banco_.emplace(caminho, senha, aParte ? aParte->parada() : std::stop_token());
                transacao_.emplace(*banco_);
            }
        } catch (const BancoIlegivel&) {
            banco_.reset();
        }
    }

    /// The connection that holds the lock; null for a file that is missing or cannot be read.
    Banco* banco() { return banco_ ? &*banco_ : nullptr; }

private:
    std::optional<Banco> banco_;
    std::optional<Transacao> transacao_;
};

/// A hidden folder beside the book, for a copy on its way in. It is locked while in use, so that a later start can
/// tell the leftover of a restore that was killed from one under way.
class Provisoria {
public:
    explicit Provisoria(const QString& destino) {
        const QDir dono = QFileInfo(destino).absoluteDir();
        // Between its making and its lock, another start's clean-up may take the folder for a leftover and remove it:
        // a folder that is not in its place once locked is made anew.
        for (int vez = 0; vez < 8 && !pronta_; ++vez) {
            pasta_.emplace(dono.filePath(QString(kProvisoria) + "XXXXXX"));
            if (!pasta_->isValid())
                throw Falha("Não foi possível gravar na pasta " + dono.path() + ": " +
                            motivoDoArquivo(pasta_->errorString()));
            trava_ = ::open(nativo(pasta_->path()).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            // Where folders cannot be locked, none is ever removed as a leftover either.
            if (trava_ >= 0 && ::flock(trava_, LOCK_EX) != 0)
                pronta_ = true;
            pronta_ = pronta_ || temONome(trava_, caminho());
            if (!pronta_ && trava_ >= 0)
                ::close(std::exchange(trava_, -1));
        }
        if (!pronta_)
            throw Falha("Não foi possível gravar na pasta " + dono.path() + ": " + motivoDoSistema(ENOENT));
    }
    ~Provisoria() {
        if (trava_ >= 0)
            ::close(trava_);
    }
    Q_DISABLE_COPY_MOVE(Provisoria)

    QString caminho() const { return pasta_->path(); }
    QString arquivo() const { return pasta_->filePath(kCopiaNaProvisoria); }

private:
    std::optional<QTemporaryDir> pasta_;
    int trava_ = -1;
    bool pronta_ = false;
};

/// The steps of colocarNoLugar that cannot be undone.
void colocarSobATrava(const QString& copia, const QString& destino, const QString& guardarComo, Banco* aberto) {
    const bool guardando = !guardarComo.isEmpty() && QFile::exists(destino);
    if (guardando)
        guardar(destino, guardarComo, aberto);
    // A journal or a log left by the old file would be played into the new one. They belong to the file that is kept.
    bool removido = false;
    for (const QString& sufixo : {u"-journal"_s, u"-wal"_s}) {
        QFile sobra(destino + sufixo);
        if (!sobra.exists())
            continue;
        if (guardando)
            renomearSemSubstituir(sobra.fileName(), guardarComo + sufixo);
        else if (!sobra.remove())
            throw Falha("Não foi possível remover o arquivo " + sobra.fileName() + ": " + motivoDoArquivo(sobra));
        removido = true;
    }
    if (removido)
        sincronizarPastaDe(destino);
    renomear(copia, destino);
    sincronizarPastaDe(destino);
}

/// The hidden copy beside a backup's target. It is locked while in use, so that a later backup can tell the leftover
/// of one that was killed from one under way.
class CopiaOculta {
public:
    CopiaOculta(const QString& alvo, const QString& destino) {
        const QString modelo = QFileInfo(alvo).absoluteDir().filePath(inicioDaCopiaOculta(alvo) + "XXXXXX");
        // Between its making and its lock, another backup may take the file for a leftover: it is made anew then.
        for (int vez = 0; vez < 8 && trava_ < 0; ++vez) {
            arquivo_.emplace(modelo);
            abrirProvisorio(*arquivo_, destino);
            trava_ = ::open(nativo(arquivo_->fileName()).c_str(), O_RDONLY | O_CLOEXEC);
            if (trava_ < 0)
                continue;
            // Where files cannot be locked, none is removed as a leftover either.
            if (::flock(trava_, LOCK_EX | LOCK_NB) == 0 ? temONome(trava_, arquivo_->fileName()) : errno != EWOULDBLOCK)
                break;
            ::close(std::exchange(trava_, -1));
        }
        if (trava_ < 0)
            falharAoGravar(destino, motivoDoSistema(ENOENT));
    }
    ~CopiaOculta() { ::close(trava_); }
    Q_DISABLE_COPY_MOVE(CopiaOculta)

    QTemporaryFile& arquivo() { return *arquivo_; }

private:
    std::optional<QTemporaryFile> arquivo_;
    int trava_ = -1;
};

/// Removes the hidden copies that backups into `alvo` which were killed left beside it: the program's own, by their
/// exact name and owner, plain files that no backup under way holds. Another program's file of a like name is left
/// alone, and so is the book at `livro` whatever its name, which is never even opened here: closing a descriptor of
/// it would drop the locks of the process on it.
void limparBackupsInterrompidos(const QString& alvo, const QString& livro) {
    const QDir pasta = QFileInfo(alvo).absoluteDir();
    const QString inicio = inicioDaCopiaOculta(alvo);
    struct stat doLivro {};
    const bool livroExiste = ::stat(nativo(livro).c_str(), &doLivro) == 0;
    for (const QFileInfo& sobra : pasta.entryInfoList({".*"}, QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        if (!sorteadoApos(sobra.fileName(), inicio) || sobra.ownerId() != ::geteuid())
            continue;
        struct stat estado {};
        if (::lstat(nativo(sobra.filePath()).c_str(), &estado) != 0 || !S_ISREG(estado.st_mode) ||
            (livroExiste && estado.st_dev == doLivro.st_dev && estado.st_ino == doLivro.st_ino))
            continue;
        // Never waits, whatever the file turned out to be.
        const int trava = ::open(nativo(sobra.filePath()).c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (trava < 0)
            continue;
        if (::flock(trava, LOCK_EX | LOCK_NB) == 0 && ::fstat(trava, &estado) == 0 && S_ISREG(estado.st_mode) &&
            temONome(trava, sobra.filePath()))
            ::unlink(nativo(sobra.filePath()).c_str());
        ::close(trava);
    }
}

/// The step that puts a copy in its place, which a copy apart takes only while it has not been cancelled.
void colocar(CopiaAParte* aParte, const std::function<void()>& passo) {
    if (aParte)
        aParte->colocar(passo);
    else
        passo();
}

/// Replaces `destino` by the checked copy under the write lock of the old file, keeping that one under `guardarComo`.
void colocarNoLugar(const QString& copia, const QString& destino, const QString& senha, const QString& guardarComo,
                    CopiaAParte* aParte = nullptr) {
    Trava trava(destino, senha, aParte);
    colocar(aParte, [&] { colocarSobATrava(copia, destino, guardarComo, trava.banco()); });
}

} // namespace

void CopiaAParte::acompanhar(std::stop_token parada, Andamento andamento) {
    const std::lock_guard trava(trava_);
    parada_ = std::move(parada);
    andamento_ = std::move(andamento);
}

std::stop_token CopiaAParte::parada() const {
    const std::lock_guard trava(trava_);
    return parada_;
}

bool CopiaAParte::parando() const {
    const std::lock_guard trava(trava_);
    return abandonada_ || parada_.stop_requested();
}

void CopiaAParte::seguir(qint64 feito, qint64 total) {
    if (parando())
        throw Falha("A cópia foi cancelada.");
    if (feito >= 0 && andamento_)
        andamento_(feito, total);
}

void CopiaAParte::provisoria(const QString& caminho) {
    {
        const std::lock_guard trava(trava_);
        provisoria_ = caminho;
    }
    seguir();
}

void CopiaAParte::colocar(const std::function<void()>& passo) {
    {
        const std::lock_guard trava(trava_);
        if (abandonada_ || parada_.stop_requested())
            throw Falha("A cópia foi cancelada.");
        colocando_ = true;
    }
    // A step that fails halfway may have done part of its work: it stays one that may have taken place.
    passo();
    const std::lock_guard trava(trava_);
    colocada_ = true;
}

CopiaAParte::Desfecho CopiaAParte::abandonar() {
    QString provisoria;
    {
        const std::lock_guard trava(trava_);
        if (colocada_)
            return Desfecho::Colocada;
        abandonada_ = true;
        // The step under way works on the copy, which goes with it if it fails.
        if (colocando_)
            return Desfecho::TalvezColocada;
        provisoria = provisoria_;
    }
    // From here on the copy never takes its place. Its removal is awaited only a moment: on a pen drive or a share
    // that stalls, even that can take long, and it then ends alone.
    if (!provisoria.isEmpty())
        executarAParte(kRemocao, [provisoria] {
            if (const QFileInfo arquivo(provisoria); arquivo.isDir() && !arquivo.isSymLink())
                QDir(provisoria).removeRecursively();
            else
                QFile::remove(provisoria);
        });
    return Desfecho::Desfeita;
}

void realizarBackup(Banco& banco, const QString& destino, const QString& senha, CopiaAParte* aParte) {
    if (mesmoLugar(banco.caminho(), destino))
        throw Falha("O backup não pode ser gravado sobre o próprio banco de dados.");
    if (arquivoDoMotor(banco.caminho(), destino))
        throw Falha("O backup não pode ser gravado sobre um arquivo de trabalho do banco de dados (" +
                    QFileInfo(destino).fileName() + "), que ele apaga ao gravar.");

    banco.voltarAoDiarioDeReversao();

    // Beside the target, so that the rename is one step; hidden, and readable by its owner only, like any book.
    const QString alvo = real(destino);
    limparBackupsInterrompidos(alvo, banco.caminho());
    CopiaOculta oculta(alvo, destino);
    QTemporaryFile& copia = oculta.arquivo();
    if (aParte)
        aParte->provisoria(copia.fileName());
    {
        const Consulta trava = sobALeitura(banco);
        if (banco.substituido())
            throw Falha("O arquivo do banco de dados foi substituído, repita a operação.");
        // Read through the connection's own descriptor: closing any other would drop every lock that the process
        // holds on the file, such as the main connection's in the middle of a save.
        transferirAteODisco(doBanco(banco), copia, destino, aParte);
    }
    copia.close();
    try {
        conferirCopia(copia.fileName(), senha, aParte);
    } catch (const Falha& falha) {
        seguir(aParte);
        throw Falha("O banco de dados em uso não passou na verificação, o backup não foi gravado. " + falha.motivo());
    }
    colocar(aParte, [&] {
        renomear(copia.fileName(), alvo);
        copia.setAutoRemove(false);
        sincronizarPastaDe(alvo);
    });
}

void restaurarBackup(const QString& origem, const QString& caminho, const QString& senha, const QString& guardarComo,
                     CopiaAParte* aParte, AcessoDoLivro acesso) {
    // Other instances may reach the file by another path, so a link is followed, not replaced.
    const QString destino = real(caminho);
    const Provisoria pasta(destino);
    if (aParte)
        aParte->provisoria(pasta.caminho());
    {
        // The book itself, named as its own backup, is read as a backup reads it: through a connection, under its
        // read lock, since closing any other descriptor of it would drop the locks that the process holds on it.
        std::optional<Banco> livro;
        std::optional<Consulta> leitura;
        std::optional<LivroDeFora> fora;
        if (mesmoLugar(origem, destino)) {
            livro.emplace(destino, senha, aParte ? aParte->parada() : std::stop_token());
            leitura.emplace(sobALeitura(*livro));
        } else {
            fora.emplace(origem, aParte);
        }
        QFile copia(pasta.arquivo());
        abrirCopiaNova(copia, caminho);
        if (livro)
            transferirAteODisco(doBanco(*livro), copia, caminho, aParte);
        else
            fora->copiar(copia, caminho, aParte);
    }
    // Its first open plays into the copy the journal or the log that came with it, so that what is checked and put
    // in place is the state that the source last committed.
    conferirCopia(pasta.arquivo(), senha, aParte);
    herdarAcesso(destino, pasta.arquivo(), acesso);
    colocarNoLugar(pasta.arquivo(), destino, senha, guardarComo, aParte);
}

void substituirPorBancoNovo(const QString& caminho, const QString& senha, const QString& guardarComo,
                            AcessoDoLivro acesso) {
    const QString destino = real(caminho);
    const Provisoria pasta(destino);
    criarBanco(pasta.arquivo(), senha);
    herdarAcesso(destino, pasta.arquivo(), acesso);
    colocarNoLugar(pasta.arquivo(), destino, senha, guardarComo);
}

void limparRestauracoesInterrompidas(const QString& caminho) {
    const QDir pasta = QFileInfo(real(caminho)).absoluteDir();
    // A link is never followed, lest the removal reach into another folder.
    const auto filtros = QDir::Dirs | QDir::Hidden | QDir::NoSymLinks | QDir::NoDotAndDotDot;
    for (const QFileInfo& sobra : pasta.entryInfoList({QString(kProvisoria) + '*'}, filtros)) {
        if (!sorteadoApos(sobra.fileName(), kProvisoria) || sobra.ownerId() != ::geteuid())
            continue;
        const int trava = ::open(nativo(sobra.filePath()).c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (trava < 0)
            continue;
        if (::flock(trava, LOCK_EX | LOCK_NB) == 0 && temONome(trava, sobra.filePath())) {
            // A restore fills its folder with the copy alone, and the engine's files beside it. A folder that holds
            // anything else, or any of them as other than a plain file, was not filled by the program, and stays.
            const QStringList dentro =
                QDir(sobra.filePath()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
            const auto doPrograma = [trava](const QString& nome) {
                const QString copia = QString::fromUtf8(kCopiaNaProvisoria);
                struct stat estado {};
                return (nome == copia ||
                        std::ranges::any_of(kArquivosDoMotor,
                                            [&](const QString& sufixo) { return nome == copia + sufixo; })) &&
                       ::fstatat(trava, QFile::encodeName(nome).constData(), &estado, AT_SYMLINK_NOFOLLOW) == 0 &&
                       S_ISREG(estado.st_mode);
            };
            if (std::ranges::all_of(dentro, doPrograma)) {
                for (const QString& nome : dentro)
                    ::unlinkat(trava, QFile::encodeName(nome).constData(), 0);
                // Fails, and leaves the folder, if something came into it meanwhile.
                ::rmdir(nativo(sobra.filePath()).c_str());
            }
        }
        ::close(trava);
    }
}

} // namespace orvalis
