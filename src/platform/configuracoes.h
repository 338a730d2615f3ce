#pragma once

#include "platform/chaves.h"

#include <QString>
#include <functional>
#include <initializer_list>
#include <utility>

namespace orvalis {

/// The user's settings: one UTF-8 INI file for each application name. Every read and every save goes to the file.
class Configuracoes {
public:
    explicit Configuracoes(QString pasta) : pasta_(std::move(pasta)) {}

    /// The default when the key is absent. An empty stored text is a value.
    QString ler(const Chave& chave) const;
    /// Whether the value is exactly "1".
    bool ligada(const Chave& chave) const { return ler(chave) == "1"; }

    /// Throws nothing, since settings are saved from everywhere: a setting that cannot be written keeps its earlier
    /// value, and `aoFalhar` is told why.
    void salvar(const Chave& chave, const QString& valor);
    /// Several at once, with one write of each file that changes: each write waits for the disk.
    void salvar(std::initializer_list<std::pair<Chave, QString>> valores);
    void ligar(const Chave& chave, bool ligada) { salvar(chave, ligada ? "1" : "0"); }

    std::function<void(const QString& motivo)> aoFalhar;

private:
    QString caminho(const Chave& chave) const;

    QString pasta_;
};

} // namespace orvalis
