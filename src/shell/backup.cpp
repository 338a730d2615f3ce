#include "shell/backup.h"

#include "store/backup.h"
#include "widgets/contexto.h"

namespace orvalis {
namespace {

constexpr char kFiltro[] = "Arquivo de banco de dados(*.orvbd)|*.orvbd";

} // namespace

void mnurealizarbak(Contexto& ctx) {
    QWidget* dono = ctx.janelas().principal();
    const QString destino = ctx.dialogos->arquivoParaSalvar(
        dono, {.titulo = "Realizar backup do banco de dados", .filtro = kFiltro, .confirmarSubstituicao = false});
    if (destino.isEmpty())
        return;
    realizarBackup(ctx.banco(), destino, ctx.conexao.senha());
    ctx.dialogos->informar(dono, "Backup", "Backup realizado com sucesso!");
}

bool restaurar(Contexto& ctx, const QString& guardarComo) {
    QWidget* dono = ctx.janelas().principal();
    const QString origem = ctx.dialogos->arquivoParaAbrir(dono, {"Restaurar backup do banco de dados", kFiltro});
    if (origem.isEmpty())
        return false;
    restaurarBackup(origem, ctx.conexao.caminho(), ctx.conexao.senha(), guardarComo);
    ctx.conexao.fechar();
    ctx.dialogos->informar(dono, "Backup", "Backup restaurado com sucesso!");
    return true;
}

void mnurestbak(Contexto& ctx) {
    // No open connection is asked for: a damaged book is the very reason to restore.
    if (restaurar(ctx))
        ctx.ConectarBanco();
}

} // namespace orvalis
