#include "store/conexao.h"

#include "store/esquema.h"
#include "store/trabalho_a_parte.h"

#include <QScopeGuard>
#include <thread>

namespace orvalis {
namespace {

constexpr int kTentativas = 20;
constexpr std::chrono::milliseconds kPausa(800);

/// A share that does not answer can hold an open for as long as its server's timeout. The connection that it replaces
/// is closed there too, since freeing the cache of a large book takes a while.
Banco abrirAParte(const QString& caminho, const QString& senha, Espera& espera, const Aguardo& aguardo,
                  std::optional<Banco> anterior) {
    const auto aberto = std::make_shared<std::optional<Banco>>();
    const auto antiga = std::make_shared<std::optional<Banco>>(std::move(anterior));
    // The open's own wait for another instance's lock ends with the user's giving up, rather than run on alone.
    if (!executarAParte(&espera, aguardo, [aberto, antiga, caminho, senha](std::stop_token parada, const Andamento&) {
            antiga->reset();
            aberto->emplace(caminho, senha, std::move(parada));
        }))
        throw Desistencia();
    return std::move(**aberto);
}

/// The local file is opened once: only its slowness is shown.
constexpr Aguardo kAbrindo{.causa = Aguardo::Causa::Tarefa,
                           .titulo = "Abrindo o banco de dados ...",
                           .texto = "O banco de dados está demorando a responder: ele pode estar em uso por outro "
                                    "usuário ou numa pasta que não responde. Para desistir, clique em Cancelar."};

} // namespace

Conexao::Conexao(Configuracoes& configuracoes, QString arquivoLocal, Pausa pausa)
    : configuracoes_(configuracoes), pausa_(pausa ? std::move(pausa) : Pausa(&esperar)),
      arquivoLocal_(std::move(arquivoLocal)) {}

const QString& Conexao::caminho() {
    if (caminho_.isEmpty()) {
        const QString rede = configuracoes_.ler(chaves::RedeLocal);
        caminho_ = rede.isEmpty() || rede == QString::fromUtf8(chaves::RedeLocal.padrao) ? arquivoLocal_ : rede;
    }
    return caminho_;
}

void Conexao::abrir(int tentativa) {
    // A home folder on a network, a file held by another program or another instance's long commit can hold the
    // local file's open just as long.
    if (espera) {
        const Aguardo aguardo = local() ? kAbrindo : Aguardo{Aguardo::Causa::Conexao, tentativa, kTentativas + 1};
        banco_.emplace(abrirAParte(caminho(), senha(), *espera, aguardo, std::exchange(banco_, std::nullopt)));
    } else {
        banco_.emplace(caminho(), senha());
    }
    banco_->esperarCom(espera);
    banco_->conferirDefinicoesAoGravar(&definicoesEstranhas);
    ++geracao_;
}

void Conexao::ConectarBanco() {
    if (banco_ && !banco_->substituido())
        return;
    const auto terminar = qScopeGuard([this] {
        if (espera)
            espera->terminar();
    });
    try {
        abrir(1);
    } catch (const Desistencia&) {
        throw;
    } catch (const Falha&) {
        // Waiting brings back a network path, never a local file.
        if (local())
            throw;
        ReconectarBanco();
    }
}

void Conexao::ReconectarBanco() {
    for (int tentativas = 1;; ++tentativas) {
        try {
            abrir(tentativas + 1);
            return;
        } catch (const Desistencia&) {
            throw;
        } catch (const Falha&) {
            // Only the program's own giving up, after the last retry, turns the settings back to the local file.
            if (tentativas == kTentativas) {
                voltarAoLocal();
                throw;
            }
            if (!pausarAntesDa(tentativas + 2))
                throw Desistencia();
        }
    }
}

void Conexao::voltarAoLocal() {
    configuracoes_.salvar({{chaves::EmRede, "0"},
                           {chaves::RedeLocal, QString::fromUtf8(chaves::RedeLocal.padrao)},
                           {chaves::BackupID, "0"}});
    caminho_ = arquivoLocal_;
}

bool Conexao::pausarAntesDa(int tentativa) {
    return pausa_(espera, {Aguardo::Causa::Conexao, tentativa, kTentativas + 1}, kPausa);
}

} // namespace orvalis
