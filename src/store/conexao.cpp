#include "store/conexao.h"

#include <QDeadlineTimer>
#include <QScopeGuard>
#include <thread>

namespace orvalis {
namespace {

constexpr int kTentativas = 20;
constexpr std::chrono::milliseconds kPausa(800);

/// An open on a thread of its own, which shares it with the waiting one: a user who gives up leaves it to end alone.
struct Abertura {
    std::optional<Banco> banco;
    std::exception_ptr falha;
    std::atomic<bool> pronta = false;
};

/// A share that does not answer can hold an open for as long as its server's timeout.
Banco abrirAParte(const QString& caminho, const QString& senha, Espera& espera, const Aguardo& aguardo) {
    const auto abertura = std::make_shared<Abertura>();
    std::thread([abertura, caminho, senha] {
        try {
            abertura->banco.emplace(caminho, senha);
        } catch (...) {
            abertura->falha = std::current_exception();
        }
        abertura->pronta = true;
    }).detach();
    // An open that answers soon lets no events run in the middle of the caller's work.
    for (const QDeadlineTimer calma(20); !abertura->pronta && !calma.hasExpired();)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (!esperarAte(espera, aguardo, [&] { return abertura->pronta.load(); }))
        throw Desistencia();
    if (abertura->falha)
        std::rethrow_exception(abertura->falha);
    return std::move(*abertura->banco);
}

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
    configuracoes_.salvar(chaves::EmRede, "0");
    configuracoes_.salvar(chaves::RedeLocal, chaves::RedeLocal.padrao);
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
