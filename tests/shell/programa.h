#pragma once

#include "platform/arquivo.h"
#include "shell/shell.h"
#include "store/esquema.h"
#include "support/teste.h"

#include <QAction>
#include <sys/stat.h>

namespace orvalis {

inline const Mensagem kRealizado{"Backup", "Backup realizado com sucesso!", Icone::Informacao};
inline const Mensagem kRestaurado{"Backup", "Backup restaurado com sucesso!", Icone::Informacao};

/// The whole program, with the tip and the alert out of the way.
class Programa : public Teste {
public:
    Programa() {
        ctx.config.ligar(chaves::ExibirDica, false);
        ctx.config.ligar(chaves::AlertasVencimento, false);
    }

    void comecar() {
        iniciar(ctx);
        processar();
    }
    void menu(const QString& item) {
        achar<QAction>("frmprincipal/" + item)->trigger();
        processar();
    }
    bool marcado(const QString& item) { return achar<QAction>("frmprincipal/" + item)->isChecked(); }
    /// The backup menu's items, with the file that the dialog is to give.
    void realizar(const QString& destino) {
        dialogos.arquivos << destino;
        menu("mnurealizarbak");
    }
    void restaurar(const QString& origem) {
        dialogos.arquivos << origem;
        menu("mnurestbak");
    }
    /// In the login window.
    void entrarComo(const QString& nome, const QString& senha) {
        digitar("txtusuario", nome);
        digitar("txtsenha", senha);
        clicar("cmdentrar");
    }
    bool encerrado() { return ctx.janelas().todas().isEmpty(); }

    /// As when the user comes back from another program.
    void reativar() {
        QWidget outra;
        outra.show();
        outra.activateWindow();
        processar();
        janela("frmprincipal")->activateWindow();
        processar();
    }

    QStringList despesas() { return coluna("frmprincipal/lstpagar", 2); }

    /// Another book, with one payable of that description.
    QString outroLivro(const QString& nome, const QString& despesa) {
        criarBanco(caminho(nome), ctx.conexao.senha());
        Banco livro(caminho(nome), ctx.conexao.senha());
        inserirLancamento(livro, kPagar, {.data = ctx.hoje(), .vencimento = ctx.hoje(), .descricao = despesa});
        return caminho(nome);
    }
    /// Before `comecar`: this run uses that shared file.
    void usarEmRede(const QString& arquivo) {
        ctx.config.salvar(chaves::RedeLocal, arquivo);
        Espera* const espera = ctx.conexao.espera;
        std::destroy_at(&ctx.conexao);
        std::construct_at(&ctx.conexao, ctx.config, ctx.pastas.bancoLocal(), pausaDaBancada());
        ctx.conexao.espera = espera;
        pausar = [this](Espera*, const Aguardo&, std::chrono::milliseconds) { return ++pausas > 0; };
    }

    /// Who may read and write the file, as in 0600.
    static int acesso(const QString& arquivo) {
        struct stat estado {};
        return ::stat(QFile::encodeName(arquivo).constData(), &estado) == 0 ? int(estado.st_mode & 0777) : -1;
    }

    int pausas = 0;
};

} // namespace orvalis
