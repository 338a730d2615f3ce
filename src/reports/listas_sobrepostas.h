#pragma once

#include "controls/lista.h"
#include "reports/relatorio.h"

#include <QStackedWidget>

namespace orvalis {

/// One list for each TipoDeLista up to `ultima`, all at one place, so that each keeps its own column widths. Only
/// the one in front holds rows.
class ListasSobrepostas : public QStackedWidget {
public:
    explicit ListasSobrepostas(TipoDeLista ultima) {
        constexpr const char* nomes[] = {"lstpagar", "lstreceber", "lstmovimento", "lstclientes", "lstfornecedores"};
        for (int i = 0; i <= int(ultima); ++i)
            addWidget(new Lista(QString::fromUtf8(nomes[i])));
    }

    Lista& visivel() const { return *static_cast<Lista*>(currentWidget()); }

    void mostrar(const Relatorio& relatorio) {
        visivel().esvaziar();
        setCurrentIndex(int(relatorio.lista));
        visivel().mostrar(relatorio.grade);
        visivel().scrollToTop();
    }
};

} // namespace orvalis
