#include "lists/aba.h"

#include <QMenu>

namespace orvalis {

Aba::Aba(Contexto& ctx, const QString& nomeDaLista, const Grade& inicial)
    : Painel(ctx), lista_(new ListaPrincipal(nomeDaLista, inicial)) {
    ao(lista_, &Lista::linhaAtivada, [this] { alterar(); });
}

void Aba::definirPopup(QMenu* popup) {
    connect(lista_, &Lista::menuPedido, popup, [popup](const QPoint& naTela) { popup->popup(naTela); });
}

void Aba::listar() {
    // Finding the file replaced reloads every list before it throws. This reload is then done, as when it follows a
    // save: it never asks the user to repeat what was stored.
    try {
        ctx.banco();
    } catch (const BancoSubstituido& falha) {
        throw FalhaRelatada(falha.motivo());
    }
    preencher();
}

void Aba::alterar() {
    if (const auto linha = lista_->linhaAtual(); linha && !abrirEdicaoDe(*linha))
        listar();
}

void Aba::remover() {
    if (const auto linha = lista_->linhaAtual()) {
        gravarLido(
            [&] {
                if (apagar(*linha))
                    listar();
            },
            [this] { listar(); });
    }
}

QPushButton* Aba::botaoDe(const QString& nome, const QString& texto, const QString& nomeDoIcone,
                          std::function<void()> acao) {
    QPushButton* novo = botao(nome, texto, nomeDoIcone);
    aoClicar(novo, std::move(acao));
    return novo;
}

QPushButton* Aba::botaoAdicionar(char letra) {
    return botaoDe(QString("cmdadicionar") + letra, "Adicionar", "list-add", [this] { adicionar(); });
}

QPushButton* Aba::botaoAlterar(char letra) {
    return botaoDe(QString("cmdalterar") + letra, "Alterar", "document-edit", [this] { alterar(); });
}

QPushButton* Aba::botaoRemover(char letra) {
    return botaoDe(QString("cmdremover") + letra, "Remover", "edit-delete", [this] { remover(); });
}

} // namespace orvalis
