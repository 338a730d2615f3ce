#pragma once

#include "frame/janela.h"

class QLineEdit;

namespace orvalis {

struct TextosDaAutenticacao {
    const char* emblema;
    const char* titulo;
    const char* entrar;
    const char* nota;
};

/// What the login window and the lock screen share: a user is checked, or the program ends.
class Autenticacao : public Janela {
protected:
    Autenticacao(Contexto& ctx, const TextosDaAutenticacao& textos, Forma forma);

    /// The user was accepted, or the book has none.
    virtual void liberar() = 0;
    void aoFechar() override;

private:
    void entrar();
    bool conferir();

    QLineEdit* txtusuario_;
    QLineEdit* txtsenha_;
};

/// A book that cannot be read never counts as one that asks for no login.
bool dispensaLogin(Contexto& ctx);

/// Shows every character as "#".
QLineEdit* caixaDeSenhaDoUsuario();

} // namespace orvalis
