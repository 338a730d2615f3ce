#include "frame/espera_na_tela.h"

#include "frame/contexto.h"

#include <QDeadlineTimer>
#include <QScopedValueRollback>
#include <thread>

namespace orvalis {
namespace {

/// Often enough that the windows answer at once, seldom enough that the wait costs nothing.
constexpr qint64 kIntervalo = 10;
/// How long the last turn of a wait lets the user end a click on "Cancelar" begun before the limit, as a click
/// lasts a tenth of a second or so.
constexpr std::chrono::milliseconds kCliqueEmCurso(1000);

} // namespace

EsperaNaTela::EsperaNaTela(Contexto& ctx) : ctx_(ctx) {}

EsperaNaTela::~EsperaNaTela() {
    terminar();
}

void EsperaNaTela::comecar() {
    relogio_.start();
    proximaVez_ = 0;
    Trabalhos& trabalhos = ctx_.janelas().trabalhos();
    sobreOutro_ = trabalhos.emVista();
    trabalho_.cancelavel = true;
    trabalho_.cancelado = false;
    trabalhos.comecar(trabalho_);
}

bool EsperaNaTela::aguardar(const Aguardo& aguardo) {
    // The rest of a command that the user gave up does not wait again, nor for a lock what is not to wait for one: it
    // ends there, without a word.
    if (ctx_.passoDesistido() || (aguardo.causa == Aguardo::Causa::Trava && !ctx_.aguardaTrava()))
        return false;
    // A wait begun from the events of this one waits without them, and leaves its window alone.
    if (atendendo_)
        return true;
    if (!relogio_.isValid())
        comecar();
    // The last turn takes whatever input is pending, however soon after the one before it comes.
    if (!aguardo.ultima && relogio_.elapsed() < proximaVez_)
        return !trabalho_.cancelado;
    Trabalhos& trabalhos = ctx_.janelas().trabalhos();
    descrever(aguardo);
    if (sobreOutro_ || relogio_.elapsed() >= ctx_.janelas().trabalhos().esperaDoProgresso.count())
        trabalhos.mostrar(trabalho_);
    {
        const QScopedValueRollback atendendo(atendendo_, true);
        trabalhos.atender();
        for (const QDeadlineTimer prazo(kCliqueEmCurso);
             aguardo.ultima && !trabalho_.cancelado && trabalhos.cancelarApertado() && !prazo.hasExpired();) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            trabalhos.atender();
        }
    }
    proximaVez_ = relogio_.elapsed() + kIntervalo;
    return !trabalho_.cancelado;
}

void EsperaNaTela::descrever(const Aguardo& aguardo) {
    if (aguardo.causa == Aguardo::Causa::Trava) {
        trabalho_.titulo = "Aguardando o banco de dados ...";
        trabalho_.texto = "O banco de dados está em uso por outro usuário. O software aguarda até que ele seja "
                          "liberado; para desistir, clique em Cancelar.";
        trabalho_.contagem.clear();
        trabalho_.valor =
            static_cast<int>(Trabalho::kPassos * aguardo.passou.count() / std::max<qint64>(1, aguardo.limite.count()));
    } else if (aguardo.causa == Aguardo::Causa::Tarefa) {
        trabalho_.titulo = QString::fromUtf8(aguardo.titulo);
        trabalho_.texto = QString::fromUtf8(aguardo.texto);
        trabalho_.contagem.clear();
        if (aguardo.total > 0 && aguardo.feito >= 0 && aguardo.feito <= aguardo.total)
            trabalho_.valor = static_cast<int>(Trabalho::kPassos * aguardo.feito / aguardo.total);
    } else {
        trabalho_.titulo = "Conectando ao banco de dados ...";
        trabalho_.texto = "Não foi possível abrir o banco de dados, o software vai tentar novamente; para desistir, "
                          "clique em Cancelar.";
        trabalho_.contagem = QString("Tentativa %1 de %2").arg(aguardo.tentativa).arg(aguardo.tentativas);
        trabalho_.valor = Trabalho::kPassos * aguardo.tentativa / std::max(1, aguardo.tentativas);
    }
}

void EsperaNaTela::terminar() noexcept {
    if (!relogio_.isValid() || atendendo_)
        return;
    relogio_.invalidate();
    ctx_.janelas().trabalhos().terminar(trabalho_);
}

} // namespace orvalis
