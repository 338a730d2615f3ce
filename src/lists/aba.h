#pragma once

#include "controls/controles.h"
#include "frame/janela.h"
#include "lists/lista_principal.h"

class QMenu;

namespace orvalis {

/// A tab of the main window: a list with its popup, and the actions on its current row.
class Aba : public Painel {
public:
    ListaPrincipal* lista() const { return lista_; }
    void definirPopup(QMenu* popup);

    /// Rebuilds the list from the book. Rows that cannot be read leave the tab as it was: what it shows was true when
    /// it was read, while an empty list would tell the user that every record is gone.
    void listar();
    /// Rebuilds all that the tab shows of the book.
    virtual void atualizar() { listar(); }
    /// Only for a book that replaced the one whose rows are shown: their keys are void in the new one.
    virtual void esvaziar() = 0;

    virtual void adicionar() = 0;
    /// Both do nothing on an empty list.
    void alterar();
    void remover();

protected:
    Aba(Contexto& ctx, const QString& nomeDaLista, const Grade& inicial);

    /// Reads all first and shows it last, so that a failure changes nothing on screen.
    virtual void preencher() = 0;
    /// False when the row is gone from the book.
    virtual bool abrirEdicaoDe(int linha) = 0;
    /// Asks first. False when the user declines.
    virtual bool apagar(int linha) = 0;

    QPushButton* botaoDe(const QString& nome, const QString& texto, const QString& nomeDoIcone,
                         std::function<void()> acao);
    /// Their names end in the tab's letter.
    QPushButton* botaoAdicionar(char letra);
    QPushButton* botaoAlterar(char letra);
    QPushButton* botaoRemover(char letra);

private:
    ListaPrincipal* lista_;
};

} // namespace orvalis
