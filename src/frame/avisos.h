#pragma once

#include "core/lado.h"

#include <QObject>

namespace orvalis {

/// News that goes up or across: whoever changes the book emits it, and the windows that care listen.
class Avisos : public QObject {
    Q_OBJECT

signals:
    /// A window saved an entry or a movement. If `ExibirPrincipal` is on, the main window shows that tab and reloads
    /// its list and its filter choices.
    void registroGravado(orvalis::Tabela tabela);
    /// The main window reloads that list and its filter choices whatever the setting, and stays on its tab.
    void registrosAlterados(orvalis::Tabela tabela);
    /// The main window shows that tab whatever the setting, and reloads no list.
    void abaPedida(orvalis::Tabela tabela);
    /// A window's write found its row changed or removed by another user, and wrote nothing. The main window shows
    /// that list, and the balances if they are in view, as the book holds them now, whatever the setting, and stays
    /// on its tab.
    void registroDesatualizado(orvalis::Tabela tabela);
    /// An account was added (`nova`) or edited.
    void contaGravada(const QString& nome, bool nova);
    /// As registroDesatualizado, for an account: the main window shows the balances anew if they are in view.
    void contaDesatualizada();
    /// A supplier or a client was added (`novo`) or edited. The name is the stored one.
    void contatoGravado(const orvalis::Lado& lado, const QString& nome, bool novo);
    /// The connection is now to another file, after a restore or the fall-back to the local one. Every key read
    /// before is void: windows that hold one close, and lists reload.
    void bancoTrocado();
};

} // namespace orvalis
