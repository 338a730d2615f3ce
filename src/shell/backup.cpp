#include "shell/backup.h"

#include "store/backup.h"
#include "widgets/contexto.h"

namespace orvalis {
namespace {

constexpr const char* kFiltro = "Arquivo de banco de dados(*.orvbd)|*.orvbd";

} // namespace

void mnurealizarbak(Contexto& ctx) {
    QWidget* dono = ctx.janelas().principal();
    const QString destino = ctx.dialogos->arquivoParaSalvar(
        dono, {.titulo = "Realizar backup do banco de dados", .filtro = kFiltro, .confirmarSubstituicao = false});
    if (destino.isEmpty())
        return;
    realizarBackup(ctx.banco(), destino);
    ctx.dialogos->informar(dono, "Backup", "Backup realizado com sucesso!");
}

void mnurestbak(Contexto& ctx) {
    QWidget* dono = ctx.janelas().principal();
    const QString origem = ctx.dialogos->arquivoParaAbrir(dono, {"Restaurar backup do banco de dados", kFiltro});
    if (origem.isEmpty())
        return;
    // No open connection is asked for: a damaged book is the very reason to restore.
    restaurarBackup(origem, ctx.conexao.caminho(), ctx.conexao.senha());
    ctx.conexao.fechar();
    ctx.dialogos->informar(dono, "Backup", "Backup restaurado com sucesso!");
    ctx.ConectarBanco();
}

} // namespace orvalis
