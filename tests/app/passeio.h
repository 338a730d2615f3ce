#pragma once

#include "shell/programa.h"

namespace orvalis {

/// Walks the whole program: every menu, tool bar and popup command, and every button of the windows that they open.
class Passeio : public Programa {
public:
    struct Parada {
        /// Such as "Relatórios > Movimento do dia > Despesas".
        QString caminho;
        QAction* acao;
    };

    void SetUp() override;
    void TearDown() override;

    /// Every command but those that end or lock the program.
    QList<Parada> comandos();
    /// The visible windows other than the main one.
    QList<Janela*> secundarias();
    void fecharSecundarias();

    /// Runs each command, then presses each button of what it opened, and of what that opened in turn. `aoAbrir` sees
    /// every window, on each of its tabs.
    void percorrer(const std::function<void(Janela&)>& aoAbrir = {});

private:
    void explorar(const std::function<void()>& abrir, const std::function<void(Janela&)>& aoAbrir);

    QSet<QString> explorados_;
    QByteArray path_;
};

} // namespace orvalis
