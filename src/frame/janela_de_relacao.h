#pragma once

#include "controls/controles.h"
#include "controls/lista.h"
#include "frame/janela.h"
#include "frame/menus.h"
#include "output/relacao.h"

namespace orvalis {

/// What the lists of contacts and of appointments share: a tool bar and a status line over a list that is saved and
/// printed.
class JanelaDeRelacao : public Janela {
public:
    struct Descricao {
        FormaDaRelacao relacao;
        /// The list's objectName.
        const char* lista;
        /// The titles of the two save dialogs.
        const char* salvarTxt;
        const char* salvarHtml;
        bool confirmarSubstituicao = true;
    };

protected:
    /// A letter that, with Alt, runs the popup item of that name.
    using Atalho = std::pair<Qt::Key, const char*>;

    JanelaDeRelacao(Contexto& ctx, const Descricao& descricao, Forma forma);

    /// Lays the window out. `sobreALista` may be null.
    void montar(const std::vector<Comando>& tbrbarra, QLayout* sobreALista, QWidget* rodape);
    /// The popup. Its keys work in the whole window, whether it is open or not.
    QMenu* montarPopup(const std::vector<Comando>& itens, const std::vector<Atalho>& atalhos);

    void listar(const Grade& grade, const QString& situacao);
    Relacao relacao() const;
    bool confirmarRemocao();

    void txt() { salvar(Formato::Texto, QString::fromUtf8(descricao_.salvarTxt)); }
    void HTML() { salvar(Formato::Html, QString::fromUtf8(descricao_.salvarHtml)); }
    void Imprimir();

    bool eventFilter(QObject* alvo, QEvent* evento) override;

    Lista* const lista;

private:
    void salvar(Formato formato, const QString& tituloDoDialogo);

    Descricao descricao_;
    QLabel* lbltopo_;
};

} // namespace orvalis
