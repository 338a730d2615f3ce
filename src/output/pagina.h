#pragma once

#include "core/andamento.h"
#include "core/falha.h"
#include "output/fonte.h"

#include <QColor>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <functional>
#include <vector>

namespace orvalis {

constexpr double milimetros(double mm) {
    return mm * 1440 / 25.4;
}

/// How far every print keeps from the sheet's edges, where many printers print nothing.
inline constexpr double kMargemDaFolha = milimetros(5);

struct Papel {
    QPageSize::PageSizeId tamanho = QPageSize::A4;
    QPageLayout::Orientation orientacao = QPageLayout::Portrait;

    QSizeF emTwips() const;
    /// Where a print may put its marks: the sheet less the margins, given in millimetres, none of them narrower than
    /// kMargemDaFolha.
    QRectF area(const QMarginsF& margens = {}) const;
};

/// What is on one sheet, in twips from the paper's top left corner.
struct Pagina {
    /// One line.
    struct Texto {
        /// The top left corner.
        QPointF posicao;
        QString texto;
        Fonte fonte;
    };
    /// A frame, a filled box or, without height, a rule.
    struct Caixa {
        QRectF area;
        QColor borda = Qt::black;
        QColor fundo = Qt::transparent;
        double espessura = 10;
    };
    /// A picture or a chart, painted into its area.
    struct Desenho {
        QRectF area;
        std::function<void(QPainter&, const QRectF&)> pintar;
    };

    std::vector<Texto> textos;
    std::vector<Caixa> caixas;
    std::vector<Desenho> desenhos;

    /// Adds a text broken into the lines that fit the area's width, from its top. Returns their height.
    double escreverEm(const QRectF& area, const QString& texto, const Fonte& fonte, const Metrica& metrica,
                      Qt::Alignment alinhamento = Qt::AlignLeft);
    void anexar(const Pagina& outra, QPointF deslocamento);
    /// The painter's unit is the twip.
    void pintar(QPainter& pintor) const;
};

/// A print-out. Its pages are made on demand, since a list can have thousands.
struct Documento {
    QString titulo;
    Papel papel;
    int paginas = 0;
    /// Counted from 0.
    std::function<Pagina(int)> pagina;
    /// Whether places must be exact, as on a sheet of labels. Otherwise the marks keep kMargemDaFolha from the edges,
    /// and the page shrinks where a printer reaches less far than that.
    bool exato = false;
};

class FalhaDeImpressao : public Falha {
public:
    /// The numbers that the user reads in the message.
    enum Numero { SemImpressora = 1001, SemRegistros = 1002, SemEspaco = 1006, NoDispositivo = 1008 };

    FalhaDeImpressao(Numero numero, const QString& motivo, int erroDoSistema = 0)
        : Falha(motivo), numero(numero), erroDoSistema(erroDoSistema) {}

    Numero numero;
    /// The errno where the device failed for a reason of the system, such as a full disk; otherwise 0.
    int erroDoSistema;

    /// The number that a message shows: the system's where it has one.
    int numeroDoErro() const { return erroDoSistema != 0 ? erroDoSistema : numero; }
};

/// The first failed page throws FalhaDeImpressao.
void desenhar(const Documento& documento, QPagedPaintDevice& dispositivo, const Andamento& andamento = {});

} // namespace orvalis
