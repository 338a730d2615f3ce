#include "store/conexao.h"

#include <QScopeGuard>

namespace orvalis {
namespace {

constexpr int kTentativas = 20;
constexpr std::chrono::milliseconds kPausa(800);

} // namespace

Conexao::Conexao(Configuracoes& configuracoes, QString arquivoLocal)
    : configuracoes_(configuracoes), arquivoLocal_(std::move(arquivoLocal)) {}

const QString& Conexao::caminho() {
    if (caminho_.isEmpty()) {
        const QString rede = configuracoes_.ler(chaves::RedeLocal);
        caminho_ = rede.isEmpty() || rede == chaves::RedeLocal.padrao ? arquivoLocal_ : rede;
    }
    return caminho_;
}

void Conexao::abrir() {
    banco_.emplace(caminho(), senha());
    banco_->esperarCom(espera);
    ++geracao_;
}

void Conexao::ConectarBanco() {
    if (banco_ && !banco_->substituido())
        return;
    try {
        abrir();
    } catch (const Falha&) {
        // Waiting brings back a network path, never a local file.
        if (local())
            throw;
        ReconectarBanco();
    }
}

void Conexao::ReconectarBanco() {
    const auto terminar = qScopeGuard([this] {
        if (espera)
            espera->terminar();
    });
    for (int tentativas = 1;; ++tentativas) {
        try {
            abrir();
            return;
        } catch (const Falha&) {
            // Giving up ends the retries as the last one would.
            if (tentativas == kTentativas || !pausarAntesDa(tentativas + 2)) {
                configuracoes_.salvar(chaves::EmRede, "0");
                configuracoes_.salvar(chaves::RedeLocal, chaves::RedeLocal.padrao);
                configuracoes_.salvar(chaves::BackupID, "0");
                caminho_ = arquivoLocal_;
                throw;
            }
        }
    }
}

bool Conexao::pausarAntesDa(int tentativa) {
    if (pausar) {
        pausar(kPausa);
        return true;
    }
    return esperar(espera, {Aguardo::Causa::Conexao, tentativa, kTentativas + 1}, kPausa);
}

} // namespace orvalis
