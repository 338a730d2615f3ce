#pragma once

#include "frame/janela.h"
#include "shell/alerta.h"

#include <QPointer>
#include <optional>

class QStackedLayout;

namespace xp {
class TarvikXpSB;
}

namespace orvalis {

class Abas;

/// The main window: menus, tool bar and status bar around the four lists. Closing it ends the program.
class Principal : public Janela {
public:
    explicit Principal(Contexto& ctx);

    /// Reads the book into the window. A failure is reported and leaves what was done so far; damage in the local
    /// book offers a backup or an empty book in its place, or the end of the program, and then the result is false.
    bool carregar();
    /// Shows the loaded window, then the tip and the due-today alert in front of it, which are meant to be read first
    /// and keep the keyboard, the last of them.
    void exibir();

    Abas& abas() { return *abas_; }
    void mostrarConfiguracoes();
    void mostrarDica();

    /// The menu's ticks. Each runs after Qt has toggled its item.
    void alternar(const QString& nome, const Chave& chave);
    void alternarDadosNaPagina();
    void alternarInicio();
    void alternarLogin();

protected:
    void changeEvent(QEvent* evento) override;
    void aoFechar() override;

private:
    void AjustarTela();
    void carregarListas();
    void VerificarDica();
    /// Runs aoAtivar, or once the last job under way has ended.
    void ativar();
    void aoAtivar();
    void aoTrocarBanco();
    void marcarOpcoes();
    void marcarLogin(Banco& banco);
    QAction* item(const QString& nome) const { return findChild<QAction*>(nome); }
    void cobrirListas(bool cobrir);

    Abas* abas_;
    QStackedLayout* pagina_;
    xp::TarvikXpSB* statusbar_;
    /// The path of the book that the user was let into.
    QString livro_;
    bool ativacaoPendente_ = false;
    /// The keyboard went from this window to the progress window, the last time that it went, and the user has not
    /// left the program since.
    bool deuAoProgresso_ = false;
    QList<QPointer<Janela>> naFrente_;
    /// What falls due today, read by the load and shown once the window is up.
    std::optional<Vencimentos> vencimentos_;
};

void abrirPrincipal(Contexto& ctx);

} // namespace orvalis
