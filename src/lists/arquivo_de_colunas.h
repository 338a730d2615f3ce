#pragma once

#include "controls/lista.h"

namespace orvalis {

/// The INI file that keeps the widths and the order of a list's columns between runs.
class ArquivoDeColunas {
public:
    /// `chaves` names each column in the file.
    ArquivoDeColunas(QString caminho, QStringList chaves) : caminho_(std::move(caminho)), chaves_(std::move(chaves)) {}

    /// A value that is missing or unreadable leaves its column as it is.
    void carregar(Lista& lista);
    /// Does nothing before `carregar`, so that a failed start cannot overwrite the user's layout.
    void salvar(const Lista& lista) const;

private:
    QString caminho_;
    QStringList chaves_;
    bool carregado_ = false;
};

} // namespace orvalis
