#pragma once

#include "statistics/statistics.h"
#include "support/teste.h"

#include <QAbstractBarSeries>
#include <QBarSet>
#include <QChartView>
#include <QLabel>

namespace orvalis {

using Abridor = void (*)(Contexto&);

class TesteDeEstatistica : public Teste {
protected:
    void pedir(const std::function<void(Contexto&)>& abridor) {
        ctx.tentar(nullptr, [&] { abridor(ctx); });
        processar();
    }

    /// A row of any of the three tables, dated today unless told otherwise.
    void gravar(Tabela tabela, const QString& valor, const QString& estatus = kPendente, QDate data = {}) {
        if (tabela == Tabela::Bancario)
            movimentar({.data = data, .valor = reais(valor), .estatus = estatus});
        else
            lancar(ladoDe(tabela), {.data = data, .valor = reais(valor), .estatus = estatus});
    }

    /// The visible values of the newest window, from the top.
    QStringList valores() {
        QStringList textos;
        for (const char* nome : {"lbltotalcad", "lbltotal", "lbltotalpg", "lblqtdpg", "lbltotalpen", "lblqtdpen"}) {
            if (achar(QString::fromUtf8(nome))->isVisible())
                textos << texto(QString::fromUtf8(nome));
        }
        return textos;
    }

    QChart* grafico() { return achar<QChartView>("mgrafico")->chart(); }

    /// Each bar as "label=height".
    QStringList barras() {
        QStringList textos;
        for (QBarSet* barra : static_cast<QAbstractBarSeries*>(grafico()->series().first())->barSets())
            textos << barra->label() + '=' + QString::number(barra->sum(), 'g', 15);
        return textos;
    }
};

} // namespace orvalis
