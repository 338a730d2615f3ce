#include "shell/banco_local.h"

#include "frame/contexto.h"
#include "frame/progresso.h"
#include "shell/backup.h"
#include "shell/shell.h"
#include "store/backup.h"
#include "store/banco_ilegivel.h"
#include "store/esquema.h"
#include "store/usuarios.h"

namespace orvalis {
namespace {

enum Escolha { kRestaurar, kNovo, kSair };

/// What became of the book in the choice.
enum class Desfecho { Substituido, Mantido, Encerrado };

/// A free name beside the book that tells when it was put aside.
QString nomeGuardado(const QString& caminho, const QDateTime& agora) {
    const QFileInfo livro(caminho);
    const QString comeco =
        livro.absoluteDir().filePath(livro.completeBaseName() + "-ilegivel-" + agora.toString("yyyy-MM-dd-HHmmss"));
    QString nome = comeco + '.' + livro.suffix();
    for (int vez = 2; QFileInfo::exists(nome); ++vez)
        nome = comeco + '-' + QString::number(vez) + '.' + livro.suffix();
    return nome;
}

/// Offers a backup or an empty book in the place of the one in use, or the end of the program. A book that exists is
/// kept under a dated name, when `guardar`, before anything takes its place.
Desfecho oferecerOutro(Contexto& ctx, QString texto, bool guardar) {
    Conexao& conexao = ctx.conexao;
    const QString guardado = guardar ? nomeGuardado(conexao.caminho(), ctx.relogio.agora()) : QString();
    texto += "\n\nEscolha Restaurar Backup para pôr uma cópia de segurança em seu lugar, ou Novo banco de dados "
             "para começar um banco de dados vazio.";
    if (guardar)
        texto += " O arquivo atual nunca é apagado: antes de ser substituído, ele é guardado como " + guardado + '.';
    const int escolha = ctx.dialogos->escolher(nullptr, {"Erro", texto, Icone::Erro},
                                               {"Restaurar Backup", "Novo banco de dados", "Sair"});
    bool pronto = false;
    if (escolha == kRestaurar)
        ctx.tentar(nullptr, [&] {
            // Cancelar leaves the book as it was, and brings back the choice, which goes on from there.
            try {
                pronto = restaurar(ctx, guardado);
            } catch (const Cancelado&) {
            }
        });
    else if (escolha == kNovo)
        pronto = ctx.tentar(nullptr, [&] {
            substituirPorBancoNovo(conexao.caminho(), conexao.senha(), guardado,
                                   conexao.local() ? AcessoDoLivro::SoDoDono : AcessoDoLivro::ComoOAnterior);
        });
    if (pronto)
        return Desfecho::Substituido;
    if (escolha == kSair) {
        encerrar(ctx);
        return Desfecho::Encerrado;
    }
    return Desfecho::Mantido;
}

QString danificado(const QString& caminho) {
    return "O banco de dados " + caminho + " está danificado.";
}

/// Damage in what the login reads would leave the user at a login that cannot be passed, away from the menu that
/// restores a backup.
bool loginLegivel(Banco& banco) {
    try {
        lerTudoDoLogin(banco);
        return true;
    } catch (const BancoDanificado&) {
        return false;
    } catch (const Falha&) {
        // Any other failure is the login's to meet and tell, as it does at every later attempt.
        return true;
    }
}

/// A book that is busy, out of reach or awaited no longer is no matter of its content. The program cannot go on
/// without it, so the user tries again, as when another instance lets it go, or leaves.
bool tentarDeNovo(Contexto& ctx, const Falha& falha) {
    const int escolha = ctx.dialogos->escolher(
        nullptr, {"Erro", falhaDoBancoLocal(ctx.conexao.caminho(), falha), Icone::Erro}, {"Tentar novamente", "Sair"});
    return escolha == 0;
}

} // namespace

bool abrirBanco(Contexto& ctx) {
    Conexao& conexao = ctx.conexao;
    for (;;) {
        QString texto;
        bool ilegivel = false;
        try {
            if (conexao.local()) {
                conexao.ConectarBanco();
            } else if (!ctx.ConectarBanco()) {
                // A shared book has its attempts, its message and its fall-back, which waits for the next start:
                // the login goes on without a book, as the user was told.
                if (conexao.local())
                    return true;
                // The user's Cancelar stopped the waiting alone, and the program cannot go on without the book.
                if (tentarDeNovo(ctx, Desistencia()))
                    continue;
                encerrar(ctx);
                return false;
            }
            conferirObjetos(conexao.banco());
            // A shared book's damage is told where it is met, since the others who share it are at work in it.
            if (!conexao.local() || loginLegivel(conexao.banco()))
                return true;
            ilegivel = true;
            texto = danificado(conexao.caminho());
        } catch (const BancoEstranho& falha) {
            ilegivel = true;
            texto = "O banco de dados " + conexao.caminho() + " não pode ser usado. " + falha.motivo();
        } catch (const Falha& falha) {
            // A shared book that was reached but could not be read through is told as the first loads tell theirs.
            if (!conexao.local()) {
                ctx.dialogos->erro(nullptr, "Erro",
                                   "Ocorreu o seguinte erro ao tentar abrir o banco de dados: " + falha.motivo());
                return true;
            }
            ilegivel = dynamic_cast<const BancoIlegivel*>(&falha) != nullptr;
            if (QFileInfo::exists(conexao.caminho()) && !ilegivel) {
                if (tentarDeNovo(ctx, falha))
                    continue;
                encerrar(ctx);
                return false;
            }
            texto = falhaDoBancoLocal(conexao.caminho(), falha);
        }
        // Whatever replaces the file is to find it free.
        conexao.fechar();
        // What took its place is opened in the next round, and the login finds it open.
        if (oferecerOutro(ctx, texto, ilegivel) == Desfecho::Encerrado)
            return false;
    }
}

bool substituirBancoDanificado(Contexto& ctx) {
    ctx.conexao.fechar();
    return oferecerOutro(ctx, danificado(ctx.conexao.caminho()), true) != Desfecho::Encerrado;
}

} // namespace orvalis
