#pragma once

#include "core/datas.h"
#include "platform/configuracoes.h"

namespace orvalis {

/// Who issues a file or a print-out, and when.
struct Identidade {
    QString nome;
    QString slogan;
    /// The setting `site`. Most footers carry the fixed kSiteDoProduto instead.
    QString site;
    QDateTime momento;

    static Identidade ler(const Configuracoes& configuracoes, const QDateTime& momento) {
        return {configuracoes.ler(chaves::Nome), configuracoes.ler(chaves::Slogan), configuracoes.ler(chaves::Site),
                momento};
    }

    QString gerado() const { return "Gerado " + dataEHoraLongas(momento); }
};

} // namespace orvalis
