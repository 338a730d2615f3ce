#include "store/backup.h"

#include "store/caminhos.h"
#include "store/colocacao.h"
#include "store/copia.h"
#include "store/copia_oculta.h"
#include "store/esquema.h"
#include "store/livro_de_fora.h"

#include <optional>

namespace orvalis {

void realizarBackup(Banco& banco, const QString& destino, const QString& senha, CopiaAParte* aParte) {
    if (mesmoLugar(banco.caminho(), destino))
        throw Falha("O backup não pode ser gravado sobre o próprio banco de dados.");
    if (arquivoDoMotor(banco.caminho(), destino))
        throw Falha("O backup não pode ser gravado sobre um arquivo de trabalho do banco de dados (" +
                    QFileInfo(destino).fileName() + "), que ele apaga ao gravar.");

    banco.voltarAoDiarioDeReversao();

    // Beside the target, so that the rename is one step; hidden, and readable by its owner only, like any book.
    const QString alvo = real(destino);
    limparBackupsInterrompidos(alvo, banco.caminho());
    CopiaOculta oculta(alvo, destino);
    QTemporaryFile& copia = oculta.arquivo();
    if (aParte)
        aParte->provisoria(copia.fileName());
    {
        const Consulta trava = sobALeitura(banco);
        if (banco.substituido())
            throw Falha("O arquivo do banco de dados foi substituído, repita a operação.");
        // Read through the connection's own descriptor: closing any other would drop every lock that the process
        // holds on the file, such as the main connection's in the middle of a save.
        transferirAteODisco(doBanco(banco), copia, destino, aParte);
    }
    copia.close();
    try {
        conferirCopia(copia.fileName(), senha, aParte);
    } catch (const Falha& falha) {
        seguir(aParte);
        throw Falha("O banco de dados em uso não passou na verificação, o backup não foi gravado. " + falha.motivo());
    }
    colocar(aParte, [&] {
        renomear(copia.fileName(), alvo);
        copia.setAutoRemove(false);
        sincronizarPastaDe(alvo);
    });
}

void restaurarBackup(const QString& origem, const QString& caminho, const QString& senha, const QString& guardarComo,
                     CopiaAParte* aParte, AcessoDoLivro acesso) {
    // Other instances may reach the file by another path, so a link is followed, not replaced.
    const QString destino = real(caminho);
    const Provisoria pasta(destino);
    if (aParte)
        aParte->provisoria(pasta.caminho());
    {
        // The book itself, named as its own backup, is read as a backup reads it: through a connection, under its
        // read lock, since closing any other descriptor of it would drop the locks that the process holds on it.
        std::optional<Banco> livro;
        std::optional<Consulta> leitura;
        std::optional<LivroDeFora> fora;
        if (mesmoLugar(origem, destino)) {
            livro.emplace(destino, senha, aParte ? aParte->parada() : std::stop_token());
            leitura.emplace(sobALeitura(*livro));
        } else {
            fora.emplace(origem, destino, aParte);
        }
        QFile copia(pasta.arquivo());
        abrirCopiaNova(copia, caminho);
        if (livro)
            transferirAteODisco(doBanco(*livro), copia, caminho, aParte);
        else
            fora->copiar(copia, caminho, aParte);
    }
    // Its first open plays into the copy the journal or the log that came with it, so that what is checked and put
    // in place is the state that the source last committed.
    conferirCopia(pasta.arquivo(), senha, aParte);
    herdarAcesso(destino, pasta.arquivo(), acesso);
    colocarNoLugar(pasta.arquivo(), destino, senha, guardarComo, aParte);
}

void substituirPorBancoNovo(const QString& caminho, const QString& senha, const QString& guardarComo,
                            AcessoDoLivro acesso) {
    const QString destino = real(caminho);
    const Provisoria pasta(destino);
    criarBanco(pasta.arquivo(), senha);
    herdarAcesso(destino, pasta.arquivo(), acesso);
    colocarNoLugar(pasta.arquivo(), destino, senha, guardarComo);
}

} // namespace orvalis
