#include "shell/backup.h"

#include "frame/contexto.h"
#include "frame/em_segundo_plano.h"
#include "frame/progresso.h"
#include "store/backup.h"

#include <QScopeGuard>

namespace orvalis {
namespace {

constexpr char kFiltro[] = "Arquivo de banco de dados(*.orvbd)|*.orvbd";
constexpr const char* kRestaurando = "O backup está sendo copiado e verificado. Para desistir, clique em Cancelar.";

/// Runs a backup or a restore apart, under the progress window, since a large book on a pen drive or a share takes
/// long. After Cancelar the half-done copy is gone before the user can look for it, or goes alone where even its
/// removal stalls; a copy that had already taken its place is done, and told as done. Cancelar during the step that
/// puts it there leaves at once all the same, since that step cannot be undone and may stall for long on a pen drive
/// or a share: the user is told `talvez`, that it may have taken its place, and never that it did.
void copiarAParte(Contexto& ctx, const char* titulo, const char* texto, const QString& talvez,
                  std::function<void(CopiaAParte& aParte)> copia) {
    const auto aParte = std::make_shared<CopiaAParte>();
    try {
        emSegundoPlano(ctx, titulo, texto,
                       [aParte, copia = std::move(copia)](std::stop_token parada, const Andamento& andamento) {
                           aParte->acompanhar(std::move(parada), andamento);
                           const auto soltar = qScopeGuard([&] { aParte->acompanhar({}, {}); });
                           copia(*aParte);
                       });
    } catch (const Cancelado&) {
        switch (aParte->abandonar()) {
        case CopiaAParte::Desfecho::Colocada:
            return;
        case CopiaAParte::Desfecho::TalvezColocada:
            ctx.dialogos->avisar(ctx.janelas().principal(), "Backup", talvez);
            [[fallthrough]];
        case CopiaAParte::Desfecho::Desfeita:
            throw;
        }
    }
}

} // namespace

void mnurealizarbak(Contexto& ctx) {
    QWidget* dono = ctx.janelas().principal();
    const QString destino = ctx.dialogos->arquivoParaSalvar(
        dono, {.titulo = "Realizar backup do banco de dados", .filtro = kFiltro, .confirmarSubstituicao = false});
    if (destino.isEmpty())
        return;
    Banco& aberto = ctx.banco();
    // This connection may have followed another program into a write-ahead log, which the copy's own connection
    // could then not leave.
    aberto.voltarAoDiarioDeReversao();
    const QString livro = aberto.caminho();
    const QString senha = ctx.conexao.senha();
    copiarAParte(ctx, "Realizando backup ...",
                 "O banco de dados está sendo copiado e verificado. Para desistir, clique em Cancelar.",
                 "O backup foi cancelado quando a cópia, já verificada, estava sendo gravada em " + destino +
                     ": ela pode ter sido gravada ou não. Para ter certeza, faça o backup novamente.",
                 [livro, destino, senha](CopiaAParte& aParte) {
                     // A connection of the job's own, which holds the read lock while the file is copied.
                     Banco banco(livro, senha, aParte.parada());
                     realizarBackup(banco, destino, senha, &aParte);
                 });
    ctx.dialogos->informar(dono, "Backup", "Backup realizado com sucesso!");
}

bool restaurar(Contexto& ctx, const QString& guardarComo) {
    QWidget* dono = ctx.janelas().principal();
    const QString origem = ctx.dialogos->arquivoParaAbrir(dono, {"Restaurar backup do banco de dados", kFiltro});
    if (origem.isEmpty())
        return false;
    const QString caminho = ctx.conexao.caminho();
    const QString senha = ctx.conexao.senha();
    // As for a backup. A book that cannot be read fails here, and is what the restore is for; one that another program
    // holds under its log is refused by the restore's own lock.
    if (ctx.conexao.aberta()) {
        try {
            ctx.conexao.banco().voltarAoDiarioDeReversao();
        } catch (const Falha&) {
        }
    }
    // Those who share a book reach it as they did before.
    const AcessoDoLivro acesso = ctx.conexao.local() ? AcessoDoLivro::SoDoDono : AcessoDoLivro::ComoOAnterior;
    copiarAParte(ctx, "Restaurando backup ...", kRestaurando,
                 "A restauração foi cancelada quando o backup, já verificado, estava tomando o lugar do banco de "
                 "dados: ele pode ter sido restaurado ou não. Confira os dados antes de continuar.",
                 [origem, caminho, senha, guardarComo, acesso](CopiaAParte& aParte) {
                     restaurarBackup(origem, caminho, senha, guardarComo, &aParte, acesso);
                 });
    // The connection to the file that was replaced is closed apart: freeing its cache takes a while for a large book.
    // Cancelar leaves it to end alone, and the restore is done all the same.
    if (auto antiga = std::make_shared<std::optional<Banco>>(ctx.conexao.soltar()); antiga->has_value()) {
        try {
            emSegundoPlano(ctx, "Restaurando backup ...", kRestaurando,
                           [antiga](std::stop_token, const Andamento&) { antiga->reset(); });
        } catch (const Cancelado&) {
        }
    }
    ctx.dialogos->informar(dono, "Backup", "Backup restaurado com sucesso!");
    return true;
}

void mnurestbak(Contexto& ctx) {
    // No open connection is asked for: a damaged book is the very reason to restore.
    if (restaurar(ctx))
        ctx.ConectarBanco();
}

} // namespace orvalis
