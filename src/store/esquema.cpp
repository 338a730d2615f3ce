#include "store/esquema.h"

#include "store/banco_ilegivel.h"

#include <QFile>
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

constexpr const char* kIndicesELinhasIniciais[] = {
    "CREATE INDEX pagar_data ON pagar (data)",
    "CREATE INDEX pagar_vencimento ON pagar (vencimento)",
    "CREATE INDEX receber_data ON receber (data)",
    "CREATE INDEX receber_vencimento ON receber (vencimento)",
    "CREATE INDEX bancario_data ON bancario (data)",
    "INSERT INTO login_inicia VALUES ('0')",
    "INSERT INTO CamposEtiqueta VALUES (0, 'Nome', 4.23, 4.23, 70.91, NULL), (1, 'endereco', 8.47, 4.23, 71.97, NULL),"
    " (2, 'bairro', 12.70, 4.23, 71.97, NULL), (3, 'tel', 21.17, 4.23, 70.70, '#####-###'),"
    " (4, 'cidade', 16.93, 4.23, 71.97, NULL)",
};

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
    for (const char* sql : kIndicesELinhasIniciais)
        banco.executar(QString::fromUtf8(sql));
    transacao.confirmar();
}

void conferirBanco(Banco& banco) {
    QStringList achados;
    try {
        achados = banco.textos("PRAGMA integrity_check");
    } catch (const Falha&) {
        // A page that does not decrypt stops the check itself.
    }
    if (achados != QStringList{"ok"})
        throw BancoIlegivel("O arquivo do banco de dados está danificado.");
    for (const auto& [tabela, colunas] : tabelas()) {
        QStringList nomes;
        for (const QString& coluna : colunas.split(", "))
            nomes << coluna.section(' ', 0, 0);
        try {
            banco.consultar("SELECT " + nomes.join(", ") + " FROM " + tabela);
        } catch (const Falha& falha) {
            throw Falha("O arquivo não é um banco de dados do Orvalis (" + falha.motivo() + ").");
        }
    }
}

} // namespace orvalis
