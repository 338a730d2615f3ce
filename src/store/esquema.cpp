#include "store/esquema.h"

#include "store/banco_ilegivel.h"

#include <QFile>
#include <QHash>
#include <algorithm>
#include <fcntl.h>
#include <unistd.h>

namespace orvalis {
namespace {

struct Definicao {
    QString tabela;
    QString colunas;
};

QList<Definicao> tabelas() {
    const QString codigo = "código INTEGER PRIMARY KEY AUTOINCREMENT, ";
    const QString lancamento = codigo + "estatus TEXT, origem TEXT, %1 TEXT, data TEXT, descricao TEXT, "
                                        "documento TEXT, informacoes TEXT, Valor TEXT, vencimento TEXT, moeda TEXT";
    const QString contato = codigo + "nome TEXT, cpf TEXT, nascimento TEXT, pais TEXT, estado TEXT, cidade TEXT, "
                                     "bairro TEXT, endereco TEXT, tel TEXT, tel2 TEXT, cel TEXT, site TEXT, "
                                     "email TEXT, insc TEXT, local TEXT, adicionais TEXT, tipo TEXT";
    const QString centro = "descricao TEXT COLLATE NOCASE UNIQUE";
    return {
        {"pagar", lancamento.arg("fornecedor")},
        {"receber", lancamento.arg("cliente")},
        {"bancario",
         codigo + "estatus TEXT, origem TEXT, destino TEXT, data TEXT, movimento TEXT, informacoes TEXT, Valor TEXT"},
        {"banco", "banco TEXT, informacoes TEXT, saldo TEXT"},
        {"cliente", contato},
        {"fornecedor", contato},
        {"pcontapagar", centro},
        {"pcontareceber", centro},
        {"compromisso", "data TEXT, hora TEXT, Titulo TEXT, local TEXT, descricao TEXT"},
        {"login", "codigo INTEGER PRIMARY KEY AUTOINCREMENT, nome TEXT COLLATE NOCASE UNIQUE, senha TEXT"},
        {"login_inicia", "exigirlogin TEXT"},
        {"CamposEtiqueta", "[Index] INTEGER, Campo TEXT, [Top] REAL, [Left] REAL, Width REAL, Formato TEXT"},
    };
}

struct Indice {
    const char* nome;
    const char* tabela;
    const char* coluna;
};

constexpr Indice kIndices[] = {{"pagar_data", "pagar", "data"},
                               {"pagar_vencimento", "pagar", "vencimento"},
                               {"receber_data", "receber", "data"},
                               {"receber_vencimento", "receber", "vencimento"},
                               {"bancario_data", "bancario", "data"}};

constexpr const char* kLinhasIniciais[] = {
    "INSERT INTO login_inicia VALUES ('0')",
    "INSERT INTO CamposEtiqueta VALUES (0, 'Nome', 4.23, 4.23, 70.91, NULL), (1, 'endereco', 8.47, 4.23, 71.97, NULL),"
    " (2, 'bairro', 12.70, 4.23, 71.97, NULL), (3, 'tel', 21.17, 4.23, 70.70, '#####-###'),"
    " (4, 'cidade', 16.93, 4.23, 71.97, NULL)",
};

QString definicaoDaTabela(const Definicao& definicao) {
    return "CREATE TABLE " + definicao.tabela + " (" + definicao.colunas + ')';
}

QString definicaoDoIndice(const Indice& indice) {
    return QString("CREATE INDEX %1 ON %2 (%3)")
        .arg(QLatin1String(indice.nome), QLatin1String(indice.tabela), QLatin1String(indice.coluna));
}

/// A row of the schema as the engine keeps it. The engine builds its schema by running each row's definition, whatever
/// its type and name say, so a row is known only when all four are.
struct Objeto {
    QString tipo;
    QString nome;
    QString tabela;
    /// Null for the engine's automatic indexes, which have none.
    QString sql;
    bool operator==(const Objeto&) const = default;
};

/// Every row that the program or the engine, working for it, puts in a book: the tables and indexes in the only form
/// that the program has ever written them, the sequence of the AUTOINCREMENT keys, the automatic index of each UNIQUE
/// column, and the statistics tables that ANALYZE makes (the third and fourth only in engines built for them).
const QList<Objeto>& conhecidos() {
    static const QList<Objeto> objetos = [] {
        QList<Objeto> lista;
        for (const Definicao& definicao : tabelas()) {
            lista.append({"table", definicao.tabela, definicao.tabela, definicaoDaTabela(definicao)});
            if (definicao.colunas.contains(" UNIQUE"))
                lista.append({"index", "sqlite_autoindex_" + definicao.tabela + "_1", definicao.tabela, QString()});
        }
        for (const Indice& indice : kIndices)
            lista.append(
                {"index", QString::fromUtf8(indice.nome), QString::fromUtf8(indice.tabela), definicaoDoIndice(indice)});
        const std::pair<const char*, const char*> doMotor[] = {{"sqlite_sequence", "name,seq"},
                                                               {"sqlite_stat1", "tbl,idx,stat"},
                                                               {"sqlite_stat3", "tbl,idx,neq,nlt,ndlt,sample"},
                                                               {"sqlite_stat4", "tbl,idx,neq,nlt,ndlt,sample"}};
        for (const auto& [nome, colunas] : doMotor)
            lista.append({"table", QString::fromUtf8(nome), QString::fromUtf8(nome),
                          QString("CREATE TABLE %1(%2)").arg(QLatin1String(nome), QLatin1String(colunas))});
        return lista;
    }();
    return objetos;
}

/// The program's keys come one by one from the engine, from 1, and no book comes near this by adding rows; one beyond
/// it still leaves more keys ahead than could ever be used. A key or a sequence at the end of its range makes every
/// add fail, with the engine calling the disk full.
constexpr qint64 kMaiorChave = qint64(1) << 62;

/// "a", "a e b", "a, b e c".
QString emLista(const QStringList& itens) {
    return itens.size() == 1 ? itens.first() : itens.first(itens.size() - 1).join(", ") + " e " + itens.last();
}

QString descrever(const QString& tipo, const QString& nome) {
    static const QHash<QString, QString> kTipos{
        {"trigger", "o gatilho"}, {"view", "a visão"}, {"table", "a tabela"}, {"index", "o índice"}};
    return kTipos.value(tipo, "o objeto " + tipo) + " \"" + nome + '"';
}

/// Whether the program or the engine puts an object of that type and name in a book, whatever its definition.
bool nomeConhecido(const Objeto& objeto) {
    return std::ranges::any_of(conhecidos(), [&](const Objeto& conhecido) {
        return conhecido.tipo == objeto.tipo && conhecido.nome == objeto.nome;
    });
}

/// What a book's schema holds beyond the program's own rows, and which of its tables are numbered by the engine.
struct Esquema {
    /// Objects that the program never puts in a book, and objects of its own whose definition is another.
    QStringList alheios;
    QStringList mudados;
    QStringList numeradas;
    bool comSequencia = false;

    /// For the user, such as `o índice "x", que o programa não cria`; empty for a book of the program's alone.
    QString estranhas() const {
        QStringList partes;
        if (!alheios.isEmpty())
            partes << emLista(alheios) + ", que o programa não cria";
        if (mudados.size() == 1)
            partes << mudados.first() + ", com uma definição que não é a do programa";
        else if (!mudados.isEmpty())
            partes << emLista(mudados) + ", com definições que não são as do programa";
        return partes.join(", e ");
    }
};

Esquema lerEsquema(Banco& banco) {
    Esquema esquema;
    for (Consulta linha = banco.consultar("SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY rowid");
         linha.proxima();) {
        const Objeto objeto{linha.texto(0), linha.texto(1), linha.texto(2), linha.texto(3)};
        if (!conhecidos().contains(objeto))
            (nomeConhecido(objeto) ? esquema.mudados : esquema.alheios) << descrever(objeto.tipo, objeto.nome);
        else if (objeto.sql.contains(" AUTOINCREMENT"))
            esquema.numeradas << objeto.nome;
        else if (objeto.nome == "sqlite_sequence")
            esquema.comSequencia = true;
    }
    return esquema;
}

} // namespace

void criarBanco(const QString& caminho, const QString& senha) {
    // The engine would make the file readable by all; its journals take the same mode.
    if (const int arquivo = ::open(QFile::encodeName(caminho).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        arquivo >= 0)
        ::close(arquivo);
    Banco banco(caminho, senha, Banco::Modo::Criar);
    Transacao transacao(banco);
    for (const Definicao& definicao : tabelas())
        banco.executar(definicaoDaTabela(definicao));
    for (const Indice& indice : kIndices)
        banco.executar(definicaoDoIndice(indice));
    for (const char* sql : kLinhasIniciais)
        banco.executar(QString::fromUtf8(sql));
    transacao.confirmar();
}

QString definicoesEstranhas(Banco& banco) {
    return lerEsquema(banco).estranhas();
}

void conferirObjetos(Banco& banco) {
    const Esquema esquema = lerEsquema(banco);
    if (const QString estranhas = esquema.estranhas(); !estranhas.isEmpty())
        throw BancoEstranho("O arquivo contém " + estranhas + ".");
    // The engine numbers past both the largest key and the sequence. These are the program's tables, which passed
    // above, so their names need no quoting.
    QStringList partes;
    for (const QString& tabela : esquema.numeradas)
        partes << QString("SELECT '\"%1\"' WHERE (SELECT max(rowid) FROM %1) >= ?1").arg(tabela) +
                      (esquema.comSequencia
                           ? QString(" OR (SELECT max(seq) FROM sqlite_sequence WHERE name = '%1') >= ?1").arg(tabela)
                           : QString());
    if (partes.isEmpty())
        return;
    QStringList noFim;
    try {
        noFim = banco.textos(partes.join(" UNION ALL "), {kMaiorChave});
    } catch (const BancoDanificado&) {
        // Damage is told where it is looked for: by the whole check, or by the first loads at the start.
        return;
    }
    if (!noFim.isEmpty())
        throw BancoEstranho("No arquivo, a numeração dos registros de " + emLista(noFim) +
                            " chegou aonde o programa nunca a leva.");
}

void conferirBanco(Banco& banco) {
    conferirObjetos(banco);
    QStringList achados;
    try {
        achados = banco.textos("PRAGMA integrity_check");
    } catch (const BancoIlegivel&) {
        // A page that does not decrypt stops the check itself, and the engine calls the pages after it missing.
    } catch (const EstruturaInesperada&) {
    }
    if (achados != QStringList{"ok"})
        throw BancoDanificado(kBancoDanificado);
    for (const auto& [tabela, colunas] : tabelas()) {
        QStringList nomes;
        for (const QString& coluna : colunas.split(", "))
            nomes << coluna.section(' ', 0, 0);
        try {
            banco.consultar("SELECT " + nomes.join(", ") + " FROM " + tabela);
        } catch (const EstruturaInesperada& falha) {
            throw Falha("O arquivo não é um banco de dados do Orvalis (" + falha.motivo() + ").");
        }
    }
}

} // namespace orvalis
