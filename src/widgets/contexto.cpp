/*
 * Holds what the windows share: folders, settings, connection and dialogs. An action runs through
 * tentar, which notes the connection's generation and shows what the action throws; banco()
 * connects and compares that generation, so an action begun on one file does not go on with
 * another. A connection failure already shown travels as FalhaRelatada, which tentar swallows.
 */
#include "widgets/contexto.h"

#include "platform/arquivo.h"
#include "store/esquema.h"

#include <QDir>
#include <QScopedValueRollback>

namespace orvalis {

Contexto::Contexto(Pastas pastasDoUsuario)
    : pastas(std::move(pastasDoUsuario)), config(pastas.configuracao), conexao(config, pastas.bancoLocal()),
      janelas_(std::make_unique<Janelas>(*this)) {
    dialogos = dialogosDaTela(*janelas_);
}

Contexto::~Contexto() = default;

Sentido Contexto::sentidoordem() const {
    // Any other value, an empty one included, means ascending.
    return config.ler(chaves::Ordem) == "DESC" ? Sentido::Decrescente : Sentido::Crescente;
}

bool Contexto::tentar(QWidget* dono, const std::function<void()>& acao, AoFalhar aoFalhar) {
    const Janelas::Ocupado ocupado(*janelas_);
    const QScopedValueRollback geracao(geracaoDaAcao_, conexao.geracao());
    try {
        acao();
        return true;
    } catch (const FalhaRelatada&) {
    } catch (const std::exception& falha) {
        dialogos->mostrar(dono, {"Erro", aoFalhar.texto + QString::fromUtf8(falha.what()), aoFalhar.icone});
    }
    return false;
}

bool Contexto::ConectarBanco() {
    // The error dialog below runs an event loop, from which another call may arrive; it gets false
    // instead of a second dialog.
    if (relatandoConexao_)
        return false;
    const int anterior = conexao.geracao();
    try {
        conexao.ConectarBanco();
    } catch (const Falha& falha) {
        const QScopedValueRollback relatando(relatandoConexao_, true);
        dialogos->erro(nullptr, "Erro",
                       "Não foi possível conectar ao banco de dados, verifique se você está conectado a internet ou "
                       "rede local e tente novamente. Caso o erro persista entre em contato com o administrador da "
                       "rede. \r\nErro: " +
                           falha.motivo());
        return false;
    }
    // Going from 0 to 1 is a first connection and sends nothing; going from 1 to 2 sends the
    // signal.
    if (anterior != 0 && anterior != conexao.geracao())
        emit avisos.bancoTrocado();
    return conexao.aberta();
}

Banco& Contexto::banco() {
    if (!ConectarBanco())
        throw FalhaRelatada("Não foi possível conectar ao banco de dados.");
    // An action begun at generation 3 stops here once the connection is at 4. A noted 0 leaves
    // nothing to compare.
    if (geracaoDaAcao_ != 0 && geracaoDaAcao_ != conexao.geracao())
        throw Falha("O arquivo do banco de dados foi substituído, repita a operação.");
    return conexao.banco();
}

void instalarArquivos(Contexto& ctx) {
    // The database and the delivered files go to the provisional folders passed in, not to
    // ctx.pastas.
    prepararPastaDoPrograma(ctx.pastas, [&](const Pastas& provisorias) {
        criarBanco(provisorias.bancoLocal(), ctx.conexao.senha());
        for (const QFileInfo& entregue : QDir(":/delivered").entryInfoList(QDir::Files))
            gravarArquivo(provisorias.arquivo(entregue.fileName()), lerArquivo(entregue.filePath()));
    });
}

} // namespace orvalis
