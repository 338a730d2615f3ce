#pragma once

#include "frame/janela.h"

class QLineEdit;

namespace orvalis {

/// What the forms of accounts and movements share: their two buttons and their way of refusing a save.
class Ficha : public Janela {
public:
    using Janela::Janela;

    /// These forms report a failed save as a warning.
    static constexpr AoFalhar kFalhaAoGravar{kErroAoCadastrar.texto, Icone::Aviso};

protected:
    /// The button that runs `gravar`, and "Cancelar". Neither is a tab stop.
    QLayout* botoes(const QString& nome, const QString& texto);
    /// Shows `aviso` when the field holds nothing but blanks.
    bool emBranco(const QLineEdit* campo, const QString& aviso);

private:
    virtual void gravar() = 0;
};

} // namespace orvalis
