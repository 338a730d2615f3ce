#include "store/conexao.h"

#include <thread>

namespace orvalis {
namespace {

constexpr int kTentativas = 20;
constexpr std::chrono::milliseconds kPausa(800);

} // namespace

Conexao::Conexao(Configuracoes& configuracoes, QString arquivoLocal)
    : pausar([](std::chrono::milliseconds pausa) { std::this_thread::sleep_for(pausa); }),
      configuracoes_(configuracoes), arquivoLocal_(std::move(arquivoLocal)) {}

const QString& Conexao::caminho() {
    if (caminho_.isEmpty()) {
        const QString rede = configuracoes_.ler(chaves::RedeLocal);
        caminho_ = rede.isEmpty() || rede == chaves::RedeLocal.padrao ? arquivoLocal_ : rede;
    }
    return caminho_;
}

void Conexao::abrir() {
    banco_.emplace(caminho(), senha());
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
    for (int tentativas = 1;; ++tentativas) {
        try {
            abrir();
            return;
        } catch (const Falha&) {
            if (tentativas == kTentativas) {
                configuracoes_.salvar(chaves::EmRede, "0");
                configuracoes_.salvar(chaves::RedeLocal, chaves::RedeLocal.padrao);
                configuracoes_.salvar(chaves::BackupID, "0");
                caminho_ = arquivoLocal_;
                throw;
            }
        }
        pausar(kPausa);
    }
}

} // namespace orvalis
