#pragma once

#include "controls/campos.h"
#include "core/compromisso.h"
#include "frame/janela.h"

#include <QAbstractButton>

namespace orvalis {

/// The agenda's own buttons are bold.
inline QAbstractButton* emNegrito(QAbstractButton* botao) {
    QFont fonte = botao->font();
    fonte.setBold(true);
    botao->setFont(fonte);
    return botao;
}

/// Adds one appointment or changes one.
class EditorDeCompromisso : public Janela {
public:
    /// `aoGravar` runs after each successful write.
    EditorDeCompromisso(Contexto& ctx, std::function<void()> aoGravar);

    /// What was typed for a new appointment stays; what an edit showed goes.
    void prepararAdicao();
    void prepararEdicao(const Compromisso& compromisso);

protected:
    /// White at the top, fading into a light blue.
    void paintEvent(QPaintEvent* evento) override;

private:
    void exibir(const Compromisso& compromisso);
    Compromisso digitado() const;
    void adicionar();
    void editar();
    void confirmar();

    std::function<void()> aoGravar_;
    std::optional<Compromisso> emEdicao_;
    CaixaDeData* cbodata_;
    QLineEdit* txthora_ = caixaDeTexto("txthora", 20);
    QLineEdit* txttitulo_ = caixaDeTexto("txttitulo", 150);
    QLineEdit* txtlocal_ = caixaDeTexto("txtlocal", 150);
    QPlainTextEdit* txtdescricao_ = caixaDeNotas("txtdescricao");
    QAbstractButton* cmdok_;
};

} // namespace orvalis
