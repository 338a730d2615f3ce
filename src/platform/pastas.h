#pragma once

#include <QString>
#include <functional>

namespace orvalis {

/// Where this user's files are.
struct Pastas {
    /// The database, the column layouts, the tips and the picture.
    QString programa;
    /// The settings and the key that protects the secret ones.
    QString configuracao;
    QString autostart;
    /// When set, every print job becomes a numbered PDF here instead of going to a printer.
    QString impressao;

    /// From ORVALIS_DIR, ORVALIS_PRINT_DIR and the XDG variables.
    static Pastas doUsuario();

    QString arquivo(const QString& nome) const { return programa + '/' + nome; }
    QString bancoLocal() const { return arquivo("dados.orvbd"); }
};

/// The first start: when the program's folder is missing or empty, has `preencher` write the delivered files into a
/// staging folder and then moves them in whole, the database first. Throws Falha.
void prepararPastaDoPrograma(const Pastas& pastas, const std::function<void(const Pastas& provisorias)>& preencher);

} // namespace orvalis
