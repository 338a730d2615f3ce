#pragma once

#include "core/falha.h"
#include "store/espera.h"

#include <QStringList>
#include <QVariantList>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace orvalis {

/// How long a statement waits for another instance's lock, and who is told meanwhile.
struct Paciencia;

/// A name that its register already holds.
class NomeDuplicado : public Falha {
public:
    using Falha::Falha;
};

/// Another instance held the lock past the limit of the wait.
class BancoOcupado : public Falha {
public:
    using Falha::Falha;
};

/// A statement with its values bound, walked row by row.
class Consulta {
public:
    Consulta(Consulta&& outra) noexcept;
    Consulta& operator=(Consulta&&) = delete;
    ~Consulta();

    /// Moves to the next row; false after the last one.
    bool proxima();
    /// Runs the statement again with other values.
    void reiniciar(const QVariantList& valores);

    int colunas() const;
    qint64 inteiro(int coluna) const;
    double real(int coluna) const;
    /// A null QString for NULL.
    QString texto(int coluna) const;
    /// Valid until the next row; without data for NULL.
    std::string_view utf8(int coluna) const;

private:
    friend class Banco;
    Consulta(sqlite3* conexao, Paciencia& paciencia, const QString& sql, const QVariantList& valores);
    /// It has no rows left to give.
    void encerrar() noexcept;

    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> comando_;
    Paciencia* paciencia_;
    /// Between its first row and its end, when no other statement may start on the connection.
    bool emCurso_ = false;
};

/// An open database file. Every failure throws Falha, and values reach a statement only as bound parameters.
/// One statement at a time: while a call into the engine, a wait for another instance's lock or a statement that
/// has rows still to give is under way, a statement that starts fails. A statement that meets the lock returns from
/// the engine and waits outside it, telling the Espera, until the lock goes, the limit passes (a busy Falha) or the
/// user gives up (Desistencia).
class Banco {
public:
    enum class Modo { Existente, Criar };

    /// Fails for a missing file, a foreign one and a wrong password. A wait for another instance's lock, from the
    /// open's own statements on, ends with Desistencia once `parada` is asked to stop, as when the job that opens
    /// the file apart is given up.
    Banco(const QString& caminho, const QString& senha, Modo modo = Modo::Existente, std::stop_token parada = {});
    Banco(const QString& caminho, const QString& senha, std::stop_token parada)
        : Banco(caminho, senha, Modo::Existente, std::move(parada)) {}
    /// It may be opened on one thread and used on another, one at a time.
    Banco(Banco&& outro) noexcept;
    ~Banco();

    const QString& caminho() const { return caminho_; }
    /// Whether the path now names another file, or none.
    bool substituido() const;
    /// Every confirmed save in the file itself, as a copy of it needs: the rollback journal, set at the open and again
    /// where another program may have turned the file to a write-ahead log since. Throws Falha while that program
    /// holds the log.
    void voltarAoDiarioDeReversao();
    /// From now on each Transacao, once it holds the lock, checks the definitions again whenever the schema's version
    /// has moved since they were last checked, as when another program rewrote one in the open book: `estranhas` tells
    /// what is not the program's (definicoesEstranhas), and a Transacao that meets any throws BancoEstranho and writes
    /// nothing. The first Transacao checks them in any case; an empty `estranhas` stops the checks.
    void conferirDefinicoesAoGravar(std::function<QString(Banco&)> estranhas);
    /// How long a statement waits for another instance's lock.
    void definirEspera(std::chrono::milliseconds espera);
    /// Who is told while a statement waits for that lock, and may end the wait. May be null.
    void esperarCom(Espera* espera);
    /// A long statement, such as a whole-book check, stops and fails once `parar` holds. Asked now and then on the
    /// thread that runs the statement.
    void interromperQuando(std::function<bool()> parar);
    /// The file's own bytes, as pread(2) reads them and with its errno at a failure, read through the engine's
    /// descriptor of this connection. Closing any other descriptor of the file would drop every lock that the process
    /// holds on it, and the engine keeps its own open while another connection of the process holds one.
    bool lerArquivo(qint64 desde, char* destino, int tamanho);
    /// Its size in bytes, or -1 with errno.
    qint64 tamanhoDoArquivo();

    /// Texts and whole numbers bind to the "?" in order. A null QString binds as the empty text.
    Consulta consultar(const QString& sql, const QVariantList& valores = {});
    /// The first column of every row, without the NULLs.
    QStringList textos(const QString& sql, const QVariantList& valores = {});
    /// The first column of the first row.
    qint64 inteiro(const QString& sql, const QVariantList& valores = {});

    /// Writes, inside the open Transacao or in one of its own. Returns the number of rows changed.
    int executar(const QString& sql, const QVariantList& valores = {});
    /// The same for an INSERT of one row, which fails unless the row was stored. Returns the new row's key.
    qint64 inserir(const QString& sql, const QVariantList& valores);
    /// The same for an UPDATE of a row that must still exist.
    void alterar(const QString& sql, const QVariantList& valores);

private:
    friend class Transacao;
    using Identidade = std::pair<quint64, quint64>;

    void comando(const char* sql);
    /// Inside a Transacao that holds the lock. Throws BancoEstranho.
    void conferirDefinicoes();

    QString caminho_;
    std::unique_ptr<Paciencia> paciencia_;
    // Before the connection, which is closed first: the progress handler holds its address.
    std::unique_ptr<std::function<bool()>> interrupcao_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> conexao_;
    Identidade identidade_;
    std::function<QString(Banco&)> estranhas_;
    /// The schema's version when the definitions were last found to be the program's.
    std::optional<qint64> versaoConferida_;
};

/// Holds the write lock and rolls back unless confirmed. Inside another Transacao it joins that one.
class Transacao {
public:
    explicit Transacao(Banco& banco);
    ~Transacao();
    Q_DISABLE_COPY_MOVE(Transacao)

    void confirmar();

private:
    void desfazer() noexcept;

    Banco& banco_;
    bool aberta_;
};

} // namespace orvalis
