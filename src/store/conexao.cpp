#include "store/conexao.h"

#include <QScopeGuard>
#include <thread>

namespace orvalis {
namespace {

constexpr int kTentativas = 20;
constexpr std::chrono::milliseconds kPausa(800);

/// The user gave up waiting, which ends the attempts as the last one would.
class Desistencia : public Falha {
public:
    Desistencia() : Falha("A espera pelo banco de dados foi cancelada.") {}
};

/// A share that does not answer can hold an open for as long as its server's timeout.
Banco abrirAParte(const QString& caminho, const QString& senha, Espera& espera, const Aguardo& aguardo) {
    const auto aberto = std::make_shared<std::optional<Banco>>();
    if (!esperarPor(&espera, aguardo,
                    [aberto, caminho, senha](std::stop_token, const Andamento&) { aberto->emplace(caminho, senha); }))
        throw Desistencia();
    return std::move(**aberto);
}

} // namespace

Conexao::Conexao(Configuracoes& configuracoes, QString arquivoLocal)
    : configuracoes_(configuracoes), arquivoLocal_(std::move(arquivoLocal)) {}

const QString& Conexao::caminho() {
    if (caminho_.isEmpty()) {
        const QString rede = configuracoes_.ler(chaves::RedeLocal);
        caminho_ = rede.isEmpty() || rede == QString::fromUtf8(chaves::RedeLocal.padrao) ? arquivoLocal_ : rede;
    }
    return caminho_;
}

void Conexao::abrir(int tentativa) {
    if (espera && !local()) {
        banco_.reset();
        banco_.emplace(abrirAParte(caminho(), senha(), *espera, {Aguardo::Causa::Conexao, tentativa, kTentativas + 1}));
    } else {
        banco_.emplace(caminho(), senha());
    }
    banco_->esperarCom(espera);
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
        voltarAoLocal();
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
        } catch (const Falha& falha) {
            // Giving up ends the retries as the last one would.
            if (tentativas == kTentativas || dynamic_cast<const Desistencia*>(&falha) ||
                !pausarAntesDa(tentativas + 2)) {
                voltarAoLocal();
                throw;
            }
        }
    }
}

void Conexao::voltarAoLocal() {
    configuracoes_.salvar(chaves::EmRede, "0");
    configuracoes_.salvar(chaves::RedeLocal, QString::fromUtf8(chaves::RedeLocal.padrao));
    configuracoes_.salvar(chaves::BackupID, "0");
    caminho_ = arquivoLocal_;
}

bool Conexao::pausarAntesDa(int tentativa) {
    if (pausar) {
        pausar(kPausa);
        return true;
    }
    return esperar(espera, {Aguardo::Causa::Conexao, tentativa, kTentativas + 1}, kPausa);
}

} // namespace orvalis
