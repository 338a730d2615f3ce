/*
 * Gives the derived forms their button row and their blank-field check. The confirm button ends in
 * the form's own `gravar`.
 */
#include "bank/ficha.h"

#include "controls/campos.h"
#include "controls/controles.h"
#include "core/nomes.h"

namespace orvalis {

QLayout* Ficha::botoes(const QString& nome, const QString& texto) {
    QPushButton* confirmar = botao(nome, texto, "dialog-ok-apply");
    QPushButton* cmdcancelar = botao("cmdcancelar", "&Cancelar", "dialog-cancel");
    foraDaTabulacao({confirmar, cmdcancelar});
    aoClicar(
        confirmar, [this] { gravar(); }, kFalhaAoGravar);
    aoClicar(cmdcancelar, [this] { close(); });
    return fileira({kMola, confirmar, cmdcancelar});
}

bool Ficha::emBranco(const QLineEdit* campo, const QString& aviso) {
    // Trimmed first, so a field holding "   " counts as empty.
    const bool vazio = aparar(campo->text()).isEmpty();
    if (vazio)
        avisar("Erro", aviso);
    // True means that the warning was shown and the caller must stop.
    return vazio;
}

} // namespace orvalis
