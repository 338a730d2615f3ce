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

bool nossaTabela(const QString& nome) {
    return std::ranges::any_of(tabelas(), [&](const Definicao& definicao) { return definicao.tabela == nome; });
}

/// The engine's names begin so, and nobody else may take one.
bool doMotor(const QString& nome) {
    return nome.startsWith("sqlite_", Qt::CaseInsensitive);
}

bool aceito(const QString& tipo, const QString& nome, const QString& tabela) {
    if (tipo == "table")
        return nossaTabela(nome) || doMotor(nome);
    if (tipo != "index")
        return false;
    // The engine keeps one of its own for each UNIQUE column.
    if (doMotor(nome))
        return nossaTabela(tabela);
    return std::ranges::any_of(kIndices, [&](const Indice& indice) {
        return nome == QLatin1String(indice.nome) && tabela == QLatin1String(indice.tabela);
    });
}

QString descrever(const QString& tipo, const QString& nome) {
    static const QHash<QString, QString> kTipos{
        {"trigger", "o gatilho"}, {"view", "a visão"}, {"table", "a tabela"}, {"index", "o índice"}};
    return kTipos.value(tipo, "o objeto " + tipo) + " \"" + nome + '"';
}

} // namespace

void criarBanco(const QString& caminho, const QString& senha) {
    // The engine would make the file readable by all; its journals take the same mode.
    if (const int arquivo = ::open(QFile::encodeName(caminho).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        arquivo >= 0)
        ::close(arquivo);
    Banco banco(caminho, senha, Banco::Modo::Criar);
    Transacao transacao(banco);
    for (const auto& [tabela, colunas] : tabelas())
        banco.executar("CREATE TABLE " + tabela + " (" + colunas + ')');
    for (const auto& [nome, tabela, coluna] : kIndices)
        banco.executar(QString("CREATE INDEX %1 ON %2 (%3)")
                           .arg(QLatin1String(nome), QLatin1String(tabela), QLatin1String(coluna)));
    for (const char* sql : kLinhasIniciais)
        banco.executar(QString::fromUtf8(sql));
    transacao.confirmar();
}

void conferirObjetos(Banco& banco) {
    QStringList estranhos;
    for (Consulta objeto = banco.consultar("SELECT type, name, tbl_name FROM sqlite_master ORDER BY rowid");
         objeto.proxima();) {
        if (!aceito(objeto.texto(0), objeto.texto(1), objeto.texto(2)))
            estranhos << descrever(objeto.texto(0), objeto.texto(1));
    }
    if (estranhos.isEmpty())
        return;
    const QString lista = estranhos.size() == 1
                              ? estranhos.first()
                              : estranhos.first(estranhos.size() - 1).join(", ") + " e " + estranhos.last();
    throw BancoEstranho("O arquivo não é um banco de dados do Orvalis: ele contém " + lista +
                        ", que o programa não cria.");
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
