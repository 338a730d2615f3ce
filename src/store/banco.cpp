#include "store/banco.h"

#include "store/banco_ilegivel.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QScopeGuard>
#include <cerrno>
#include <sqlite3.h>
#include <sys/stat.h>
#include <thread>

namespace orvalis {
namespace {

/// The trigger or view in which the authorizer last stopped a statement on this thread, for the failure that follows
/// at once on the same thread.
thread_local QString recusadoPorDentro;

/// The program uses no trigger and no view, so whatever a statement would do from inside one was put in the book by
/// someone else. Refused, it fails the whole statement before it runs: nothing is stored and nothing is removed.
int autorizar(void*, int, const char*, const char*, const char*, const char* gatilhoOuVisao) {
    if (!gatilhoOuVisao)
        return SQLITE_OK;
    recusadoPorDentro = QString::fromUtf8(gatilhoOuVisao);
    return SQLITE_DENY;
}

[[noreturn]] void falhar(sqlite3* conexao) {
    const int codigo = sqlite3_extended_errcode(conexao);
    if (codigo == SQLITE_AUTH && !recusadoPorDentro.isEmpty())
        throw BancoEstranho("O banco de dados contém \"" + std::exchange(recusadoPorDentro, {}) +
                            "\", um gatilho ou uma visão, que o programa não cria: a operação foi recusada e nada "
                            "foi gravado. Para trazer de volta uma cópia de segurança, use Backup > Restaurar Backup.");
    if (codigo == SQLITE_CONSTRAINT_UNIQUE)
        throw NomeDuplicado("Já existe um registro com este nome.");
    switch (codigo & 0xFF) {
    case SQLITE_BUSY:
        throw BancoOcupado("O banco de dados está em uso por outro usuário, tente novamente.");
    case SQLITE_FULL:
        throw Falha("Não há espaço no disco para gravar o banco de dados.");
    case SQLITE_READONLY:
        throw Falha("Não há permissão para gravar no banco de dados.");
    case SQLITE_CANTOPEN:
        throw Falha("Não foi possível abrir ou gravar o arquivo do banco de dados, verifique a pasta e as permissões.");
    case SQLITE_NOTADB:
        throw BancoIlegivel("O arquivo não é um banco de dados do Orvalis, ou a senha está errada.");
    case SQLITE_CORRUPT:
        throw BancoDanificado(kBancoDanificado +
                              " Para trazer de volta uma cópia de segurança, use Backup > Restaurar Backup.");
    case SQLITE_IOERR:
        throw Falha("Falha de leitura ou gravação no arquivo do banco de dados.");
    // The engine's own words are English. A missing table or column is what the user can meet of its generic error.
    case SQLITE_ERROR:
        throw EstruturaInesperada(
            "O banco de dados não tem a estrutura que o programa espera: ele pode estar danificado ou ser de "
            "outra versão.");
    case SQLITE_LOCKED:
    case SQLITE_PROTOCOL:
    case SQLITE_SCHEMA:
        throw Falha("O banco de dados está em uso por outra operação, tente novamente.");
    case SQLITE_NOMEM:
        throw Falha("Não há memória suficiente para trabalhar com o banco de dados.");
    case SQLITE_INTERRUPT:
    case SQLITE_ABORT:
        throw Falha("A operação no banco de dados foi interrompida.");
    case SQLITE_PERM:
    case SQLITE_AUTH:
        throw Falha("O acesso ao banco de dados foi negado.");
    case SQLITE_TOOBIG:
        throw Falha("O dado é grande demais para o banco de dados.");
    case SQLITE_CONSTRAINT:
    case SQLITE_MISMATCH:
        throw Falha("O dado não cabe nas regras do banco de dados.");
    case SQLITE_NOLFS:
        throw Falha("O sistema não aceita um arquivo tão grande para o banco de dados.");
    default:
        throw Falha(QString("Erro %1 no banco de dados.").arg(codigo));
    }
}

/// A write that names how it resolves a conflict overrides whatever a definition in the book names: a REPLACE there,
/// which would remove another row, or an IGNORE, which would drop this one, never acts, and the conflict fails the
/// statement as the program's own UNIQUE columns do.
QString resolvendoConflitosAoAbortar(const QString& sql) {
    static const std::pair<QString, QString> kComandos[] = {{"INSERT INTO ", "INSERT OR ABORT INTO "},
                                                            {"UPDATE ", "UPDATE OR ABORT "}};
    for (const auto& [comando, comResolucao] : kComandos)
        if (sql.startsWith(comando))
            return comResolucao + sql.mid(comando.size());
    return sql;
}

void conferir(sqlite3* conexao, int resultado) {
    if (resultado != SQLITE_OK)
        falhar(conexao);
}

std::pair<quint64, quint64> identificar(const QString& caminho) {
    struct stat estado {};
    if (::stat(QFile::encodeName(caminho).constData(), &estado) != 0)
        return {};
    return {estado.st_dev, estado.st_ino};
}

} // namespace

struct Paciencia {
    std::chrono::milliseconds limite{};
    Espera* espera = nullptr;
    /// The stop of the job that opened the connection apart, if any.
    std::stop_token parada;
    /// The statements that have rows still to give, and whether a call into the engine or a wait is under way: while
    /// any is, no other statement may start.
    int abertas = 0;
    bool ocupada = false;

    void conferirLivre() const {
        if (ocupada || abertas > 0)
            throw Falha("O banco de dados está em uso por outra operação, tente novamente.");
    }
};

namespace {

/// Inside the engine a busy statement only naps, since the connection may not be used from there; then the caller
/// waits outside it.
constexpr int kCochilosNoMotor = 3;
/// Asking for the lock this often keeps an instance that writes without pause from starving the others.
constexpr std::chrono::milliseconds kIntervaloDaTrava(1);

int cochilar(void*, int tentativa) {
    if (tentativa >= kCochilosNoMotor)
        return 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return 1;
}

/// One call into the engine, during which no other statement may start. While it finds the file busy and may be
/// repeated, it is repeated until the limit, with the windows answering in between; a user who gives up ends it with
/// Desistencia, and the limit with the engine's busy result.
/// A template, since it wraps every step of every query, where a std::function may cost an allocation a row.
template <class Chamada, class Repetivel>
int semTrava(Paciencia& paciencia, const Chamada& chamada, const Repetivel& repetivel) {
    paciencia.conferirLivre();
    paciencia.ocupada = true;
    const auto livre = qScopeGuard([&] { paciencia.ocupada = false; });
    int resultado = chamada();
    if (resultado != SQLITE_BUSY || !repetivel())
        return resultado;
    const auto terminar = qScopeGuard([&] {
        if (paciencia.espera)
            paciencia.espera->terminar();
    });
    for (const QDeadlineTimer prazo(paciencia.limite); resultado == SQLITE_BUSY && !prazo.hasExpired();) {
        const Aguardo trava{.passou = paciencia.limite -
                                      std::chrono::ceil<std::chrono::milliseconds>(prazo.remainingTimeAsDuration()),
                            .limite = paciencia.limite};
        if (paciencia.parada.stop_requested() || !esperar(paciencia.espera, trava, kIntervaloDaTrava))
            throw Desistencia();
        resultado = chamada();
    }
    // A "Cancelar" taken as the limit ran out is the user's last word, and nothing is told after it.
    if (resultado == SQLITE_BUSY && paciencia.espera &&
        !paciencia.espera->aguardar({.passou = paciencia.limite, .limite = paciencia.limite, .ultima = true}))
        throw Desistencia();
    return resultado;
}

} // namespace

Consulta::Consulta(sqlite3* conexao, Paciencia& paciencia, const QString& sql, const QVariantList& valores)
    : comando_(nullptr, sqlite3_finalize), paciencia_(&paciencia) {
    const QByteArray texto = sql.toUtf8();
    sqlite3_stmt* comando = nullptr;
    // Reading the schema takes the read lock.
    const auto preparar = [&] {
        sqlite3_finalize(std::exchange(comando, nullptr));
        return sqlite3_prepare_v2(conexao, texto.constData(), -1, &comando, nullptr);
    };
    const int resultado = semTrava(paciencia, preparar, [] { return true; });
    comando_.reset(comando);
    conferir(conexao, resultado);
    reiniciar(valores);
}

Consulta::Consulta(Consulta&& outra) noexcept
    : comando_(std::move(outra.comando_)), paciencia_(outra.paciencia_),
      emCurso_(std::exchange(outra.emCurso_, false)) {}

Consulta::~Consulta() {
    encerrar();
}

void Consulta::encerrar() noexcept {
    if (std::exchange(emCurso_, false))
        --paciencia_->abertas;
}

void Consulta::reiniciar(const QVariantList& valores) {
    sqlite3_stmt* comando = comando_.get();
    encerrar();
    sqlite3_reset(comando);
    int lugar = 0;
    for (const QVariant& valor : valores) {
        int resultado = SQLITE_OK;
        if (valor.typeId() == QMetaType::QString) {
            const QByteArray texto = valor.toString().toUtf8();
            resultado = sqlite3_bind_text(comando, ++lugar, texto.constData(), int(texto.size()), SQLITE_TRANSIENT);
        } else {
            resultado = sqlite3_bind_int64(comando, ++lugar, valor.toLongLong());
        }
        conferir(sqlite3_db_handle(comando), resultado);
    }
}

bool Consulta::proxima() {
    sqlite3_stmt* comando = comando_.get();
    sqlite3* conexao = sqlite3_db_handle(comando);
    // This statement's own rows are no other statement.
    const bool continuacao = emCurso_;
    encerrar();
    bool repetida = false;
    const auto passo = [&] {
        if (std::exchange(repetida, true))
            sqlite3_reset(comando);
        return sqlite3_step(comando);
    };
    // Before its first row and outside a transaction a statement that met the lock can start again, and so can a
    // COMMIT; a write inside a transaction cannot.
    const auto repetivel = [&] {
        return !continuacao &&
               (sqlite3_get_autocommit(conexao) != 0 || std::string_view(sqlite3_sql(comando)) == "COMMIT");
    };
    const int resultado = semTrava(*paciencia_, passo, repetivel);
    if (resultado == SQLITE_ROW) {
        emCurso_ = true;
        ++paciencia_->abertas;
        return true;
    }
    if (resultado != SQLITE_DONE)
        falhar(conexao);
    return false;
}

int Consulta::colunas() const {
    return sqlite3_column_count(comando_.get());
}

qint64 Consulta::inteiro(int coluna) const {
    return sqlite3_column_int64(comando_.get(), coluna);
}

double Consulta::real(int coluna) const {
    return sqlite3_column_double(comando_.get(), coluna);
}

std::string_view Consulta::utf8(int coluna) const {
    const auto* texto = reinterpret_cast<const char*>(sqlite3_column_text(comando_.get(), coluna));
    return texto ? std::string_view(texto) : std::string_view();
}

QString Consulta::texto(int coluna) const {
    const std::string_view texto = utf8(coluna);
    return QString::fromUtf8(texto.data(), std::ssize(texto));
}

Banco::Banco(const QString& caminho, const QString& senha, Modo modo, std::stop_token parada)
    // An absolute path is never one of the engine's special names, such as ":memory:" or a "file:" URI.
    : caminho_(QFileInfo(caminho).absoluteFilePath()),
      paciencia_(std::make_unique<Paciencia>(Paciencia{.parada = std::move(parada)})),
      conexao_(nullptr, sqlite3_close_v2), identidade_(identificar(caminho_)) {
    sqlite3* conexao = nullptr;
    const int opcoes = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (modo == Modo::Criar ? SQLITE_OPEN_CREATE : 0);
    const int resultado = sqlite3_open_v2(QFile::encodeName(caminho_).constData(), &conexao, opcoes, nullptr);
    conexao_.reset(conexao);
    conferir(conexao, resultado);
    sqlite3_set_authorizer(conexao, autorizar, nullptr);
    if (modo == Modo::Criar)
        identidade_ = identificar(caminho_);
    definirEspera(std::chrono::seconds(10));

    const QByteArray chave = senha.toUtf8();
    if (sqlite3_key(conexao, chave.constData(), int(chave.size())) != SQLITE_OK)
        throw Falha("A senha do banco de dados não pode ser vazia.");
    // The cipher's parameters are pinned so that a file survives an upgrade of the library.
    comando("PRAGMA cipher_compatibility = 3; PRAGMA cipher_page_size = 4096");
    voltarAoDiarioDeReversao();
    // The engine takes an empty file for a new database; here it is a lost one.
    if (inteiro("SELECT count(*) FROM sqlite_master") == 0 && modo == Modo::Existente)
        throw BancoIlegivel("O arquivo do banco de dados está vazio.");
    // Decrypting is most of the cost of a query, so the cache may grow to hold a very large book (256 MiB).
    comando("PRAGMA cache_size = -262144; PRAGMA temp_store = MEMORY");
    // FULL leaves the journal's removal unsynced, and a journal that returns after a power cut undoes the last save.
    comando("PRAGMA synchronous = EXTRA");
}

Banco::Banco(Banco&& outro) noexcept = default;

void Banco::voltarAoDiarioDeReversao() {
    // A mode set elsewhere stays in the file, and a connection follows a change that another program makes while it is
    // open. Under a write-ahead log a save lives outside the file for a while, where a backup's copy misses it, and a
    // share cannot hold the log's shared memory. The mode stays while another connection holds the log.
    if (textos("PRAGMA journal_mode = DELETE") != QStringList{"delete"})
        throw Falha("O banco de dados está em uso por outro programa, tente novamente.");
}

Banco::~Banco() = default;

bool Banco::substituido() const {
    return identificar(caminho_) != identidade_;
}

void Banco::conferirDefinicoesAoGravar(std::function<QString(Banco&)> estranhas) {
    estranhas_ = std::move(estranhas);
    versaoConferida_.reset();
}

void Banco::conferirDefinicoes() {
    if (!estranhas_)
        return;
    // Another program that rewrites a definition bumps the version, or the engine would go on with the old one.
    const qint64 versao = inteiro("PRAGMA schema_version");
    if (versao == versaoConferida_)
        return;
    if (const QString estranhas = estranhas_(*this); !estranhas.isEmpty())
        throw BancoEstranho("O banco de dados contém " + estranhas +
                            ": a operação foi recusada e nada foi gravado. Para trazer de volta uma cópia de "
                            "segurança, use Backup > Restaurar Backup.");
    versaoConferida_ = versao;
}

void Banco::definirEspera(std::chrono::milliseconds espera) {
    paciencia_->limite = espera;
    sqlite3_busy_handler(conexao_.get(), cochilar, nullptr);
}

void Banco::esperarCom(Espera* espera) {
    paciencia_->espera = espera;
}

void Banco::interromperQuando(std::function<bool()> parar) {
    interrupcao_ = std::make_unique<std::function<bool()>>(std::move(parar));
    sqlite3_progress_handler(
        conexao_.get(), 1000, [](void* parar) { return (*static_cast<std::function<bool()>*>(parar))() ? 1 : 0; },
        interrupcao_.get());
}

namespace {

sqlite3_file* descritor(sqlite3* conexao) {
    sqlite3_file* arquivo = nullptr;
    if (sqlite3_file_control(conexao, "main", SQLITE_FCNTL_FILE_POINTER, &arquivo) != SQLITE_OK || !arquivo ||
        !arquivo->pMethods) {
        errno = EBADF;
        return nullptr;
    }
    return arquivo;
}

} // namespace

bool Banco::lerArquivo(qint64 desde, char* destino, int tamanho) {
    sqlite3_file* arquivo = descritor(conexao_.get());
    if (!arquivo)
        return false;
    errno = 0;
    const int resultado = arquivo->pMethods->xRead(arquivo, destino, tamanho, desde);
    // A read that met the end, as when the file shrank, is no read at all.
    if (resultado != SQLITE_OK && errno == 0)
        errno = EIO;
    return resultado == SQLITE_OK;
}

qint64 Banco::tamanhoDoArquivo() {
    sqlite3_file* arquivo = descritor(conexao_.get());
    sqlite3_int64 tamanho = -1;
    if (arquivo && arquivo->pMethods->xFileSize(arquivo, &tamanho) != SQLITE_OK)
        return -1;
    return tamanho;
}

void Banco::comando(const char* sql) {
    sqlite3* conexao = conexao_.get();
    // Outside a transaction the commands start again when they met the lock, and a COMMIT may be repeated.
    const bool repetivel = sqlite3_get_autocommit(conexao) != 0 || std::string_view(sql) == "COMMIT";
    const int resultado = semTrava(
        *paciencia_, [&] { return sqlite3_exec(conexao, sql, nullptr, nullptr, nullptr); }, [&] { return repetivel; });
    conferir(conexao, resultado);
}

Consulta Banco::consultar(const QString& sql, const QVariantList& valores) {
    return {conexao_.get(), *paciencia_, sql, valores};
}

QStringList Banco::textos(const QString& sql, const QVariantList& valores) {
    QStringList textos;
    for (Consulta consulta = consultar(sql, valores); consulta.proxima();) {
        if (const QString texto = consulta.texto(0); !texto.isNull())
            textos << texto;
    }
    return textos;
}

qint64 Banco::inteiro(const QString& sql, const QVariantList& valores) {
    Consulta consulta = consultar(sql, valores);
    return consulta.proxima() ? consulta.inteiro(0) : 0;
}

int Banco::executar(const QString& sql, const QVariantList& valores) {
    Transacao transacao(*this);
    consultar(resolvendoConflitosAoAbortar(sql), valores).proxima();
    const int linhas = sqlite3_changes(conexao_.get());
    transacao.confirmar();
    return linhas;
}

qint64 Banco::inserir(const QString& sql, const QVariantList& valores) {
    // Neither a conflict clause of the book's own nor a trigger can keep the row out without a failure any more; should
    // anything still, the add is not told as done.
    if (executar(sql, valores) != 1)
        throw Falha("O registro não foi gravado: o banco de dados o deixou de lado sem dizer por quê.");
    return sqlite3_last_insert_rowid(conexao_.get());
}

void Banco::alterar(const QString& sql, const QVariantList& valores) {
    if (executar(sql, valores) == 0)
        throw Falha("O registro não existe mais no banco de dados.");
}

Transacao::Transacao(Banco& banco) : banco_(banco), aberta_(sqlite3_get_autocommit(banco.conexao_.get()) != 0) {
    if (!aberta_)
        return;
    banco_.comando("BEGIN IMMEDIATE");
    // A restore replaces the file while it holds this lock, so only now is the answer certain.
    if (banco_.substituido()) {
        desfazer();
        throw Falha("O arquivo do banco de dados foi substituído, repita a operação.");
    }
    // Nobody can change a definition while this lock is held, so what the statements of this Transacao meet is what
    // is checked here.
    try {
        banco_.conferirDefinicoes();
    } catch (...) {
        desfazer();
        throw;
    }
}

Transacao::~Transacao() {
    if (aberta_)
        desfazer();
}

void Transacao::desfazer() noexcept {
    sqlite3_exec(banco_.conexao_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transacao::confirmar() {
    if (aberta_)
        banco_.comando("COMMIT");
    aberta_ = false;
}

} // namespace orvalis
