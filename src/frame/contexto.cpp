#include "frame/contexto.h"

#include "frame/progresso.h"
#include "platform/arquivo.h"
#include "store/banco_ilegivel.h"
#include "store/esquema.h"

#include <QDir>
#include <QScopedValueRollback>

namespace orvalis {

Contexto::Contexto(Pastas pastasDoUsuario, Conexao::Pausa pausa)
    : pastas(std::move(pastasDoUsuario)), config(pastas.configuracao),
      conexao(config, pastas.bancoLocal(), std::move(pausa)), janelas_(std::make_unique<Janelas>(*this)) {
    dialogos = dialogosDaTela(*janelas_);
    conexao.espera = &espera_;
    config.aoFalhar = [this](const QString& motivo) {
        if (configuracaoNaoSalva_.isEmpty())
            configuracaoNaoSalva_ = motivo;
        relatarConfiguracao(nullptr);
    };
}

Contexto::~Contexto() = default;

bool Contexto::tentar(QWidget* dono, const std::function<void()>& acao, AoFalhar aoFalhar) {
    const Janelas::Ocupado ocupado(*janelas_);
    const bool comando = passos_ == 0;
    const bool concluida = [&] {
        const QScopedValueRollback geracao(geracaoDaAcao_, conexao.geracao());
        const QScopedValueRollback emCurso(acoes_, acoes_ + 1);
        const QScopedValueRollback passo(passos_, passos_ + 1);
        try {
            acao();
            return true;
        } catch (const FalhaRelatada& falha) {
            // A step given up inside the command gives up the command: what it would do next, such as reload a list,
            // would only wait again.
            if (dynamic_cast<const Desistencia*>(&falha) || dynamic_cast<const Cancelado*>(&falha))
                passoDesistido_ = true;
        } catch (const std::exception& falha) {
            // Told that another user holds the book, the user is not kept waiting for it again by the rest of the
            // command, such as the reload of a list after a settle that could not be stored, nor by what the events
            // run while the message is up.
            if (dynamic_cast<const BancoOcupado*>(&falha))
                travaRelatada_ = true;
            // Whatever fails after the user gave up belongs to what was given up.
            if (!passoDesistido_)
                dialogos->mostrar(dono, {"Erro", QString::fromUtf8(aoFalhar.texto) + QString::fromUtf8(falha.what()),
                                         aoFalhar.icone});
        }
        return false;
    }();
    if (comando) {
        passoDesistido_ = false;
        travaRelatada_ = false;
    }
    relatarConfiguracao(dono);
    return concluida;
}

void Contexto::relatarConfiguracao(QWidget* dono) {
    if (acoes_ > 0 || configuracaoNaoSalva_.isEmpty())
        return;
    // What fails while the box is up waits for the next action.
    const QScopedValueRollback relatando(acoes_, 1);
    dialogos->mostrar(dono,
                      {"Erro", QString::fromUtf8(kErro.texto) + std::exchange(configuracaoNaoSalva_, {}), Icone::Erro});
}

bool Contexto::ConectarBanco() {
    if (relatandoConexao_)
        return false;
    aberturaDesistida_ = false;
    const int anterior = conexao.geracao();
    const bool conectada = [&] {
        // The fall-back to the local file saves three settings, which fail together.
        const QScopedValueRollback emCurso(acoes_, acoes_ + 1);
        // Asked first: a shared file that fails gives way to the local one.
        const bool local = conexao.local();
        // The retries and their message let events run, which must not start another round.
        const QScopedValueRollback relatando(relatandoConexao_, true);
        try {
            conexao.ConectarBanco();
        } catch (const Desistencia&) {
            // The user's own choice: nothing to tell, and the next action tries again.
            aberturaDesistida_ = true;
            return false;
        } catch (const Falha& falha) {
            if (local) {
                dialogos->erro(nullptr, "Erro", falhaDoBancoLocal(conexao.caminho(), falha));
                return false;
            }
            dialogos->erro(nullptr, "Erro",
                           "Não foi possível conectar ao banco de dados, verifique se você está conectado a internet "
                           "ou rede local e tente novamente. Caso o erro persista entre em contato com o "
                           "administrador da rede. \r\nErro: " +
                               falha.motivo());
            return false;
        }
        return true;
    }();
    relatarConfiguracao(nullptr);
    if (!conectada)
        return false;
    if (anterior != 0 && anterior != conexao.geracao())
        emit avisos.bancoTrocado();
    return conexao.aberta();
}

Banco& Contexto::banco() {
    if (passoDesistido_)
        throw Desistencia();
    if (!ConectarBanco()) {
        if (std::exchange(aberturaDesistida_, false))
            throw Desistencia();
        throw FalhaRelatada("Não foi possível conectar ao banco de dados.");
    }
    if (geracaoDaAcao_ != 0 && geracaoDaAcao_ != conexao.geracao())
        throw BancoSubstituido("O arquivo do banco de dados foi substituído, repita a operação.");
    return conexao.banco();
}

QString falhaDoBancoLocal(const QString& caminho, const Falha& falha) {
    if (!QFileInfo::exists(caminho))
        return "O banco de dados " + caminho + " não foi encontrado.";
    // The cipher cannot tell a damaged file from a foreign one or from another password.
    if (dynamic_cast<const BancoIlegivel*>(&falha))
        return "O banco de dados " + caminho +
               " não pode ser lido: o arquivo está danificado, não é um banco de dados do Orvalis ou foi gravado com "
               "outra senha.";
    return "Não foi possível abrir o banco de dados " + caminho + ": " + falha.motivo();
}

void instalarArquivos(Contexto& ctx) {
    prepararPastaDoPrograma(ctx.pastas, [&](const Pastas& provisorias) {
        criarBanco(provisorias.bancoLocal(), ctx.conexao.senha());
        for (const QFileInfo& entregue : QDir(":/delivered").entryInfoList(QDir::Files))
            gravarArquivo(provisorias.arquivo(entregue.fileName()), lerArquivo(entregue.filePath()));
    });
}

} // namespace orvalis
