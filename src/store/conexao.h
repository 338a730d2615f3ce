#pragma once

#include "platform/configuracoes.h"
#include "store/banco.h"

#include <functional>
#include <optional>

namespace orvalis {

/// The program's one connection: which file it is to, and how it is kept open.
class Conexao {
public:
    /// Waits between two attempts at a shared file, telling `espera` of `aguardo`; false when the user gave up.
    using Pausa = std::function<bool(Espera* espera, const Aguardo& aguardo, std::chrono::milliseconds duracao)>;

    /// Without a pause of its own, it waits the time out through `esperar`.
    Conexao(Configuracoes& configuracoes, QString arquivoLocal, Pausa pausa = {});

    /// Opens the file unless it is open and still in its place. A shared file is tried again; after the last failed
    /// retry the settings turn back to the local file and the Falha of that attempt is thrown. The local file is tried
    /// once. A user who gives up the waiting ends it with Desistencia, which leaves the settings as they were.
    void ConectarBanco();
    /// Lets go of the file, as before it is replaced. The next ConectarBanco opens it anew.
    void fechar() { banco_.reset(); }
    /// The same, handing over the connection, whose close takes a while when its cache holds much of a large book.
    std::optional<Banco> soltar() { return std::exchange(banco_, std::nullopt); }

    bool aberta() const { return banco_.has_value(); }
    /// Only while open.
    Banco& banco() { return *banco_; }
    /// Counts the opens. Keys read under one generation mean nothing under another.
    int geracao() const { return geracao_; }

    /// The file in use. `RedeLocal` is read once, so a path chosen in the settings waits for the next start.
    const QString& caminho();
    /// Whether the file in use is the one in the program's folder.
    bool local() { return caminho() == arquivoLocal_; }
    QString senha() const { return configuracoes_.ler(chaves::SenhaBanco); }

    /// Shown the retries and another instance's lock, and may end either wait. May be null.
    Espera* espera = nullptr;

private:
    /// The attempt of that number.
    void abrir(int tentativa);
    void ReconectarBanco();
    /// False when the user gave up.
    bool pausarAntesDa(int tentativa);
    /// After the last failed retry: the next open is of the local file.
    void voltarAoLocal();

    Configuracoes& configuracoes_;
    Pausa pausa_;
    QString arquivoLocal_;
    QString caminho_;
    std::optional<Banco> banco_;
    int geracao_ = 0;
};

} // namespace orvalis
