#pragma once

#include "output/grade.h"

#include <QTableView>
#include <optional>

namespace orvalis {

/// The one list view: it shows a Grade, one whole row selected at a time. The last column also fills the room that
/// the others leave.
class Lista : public QTableView {
    Q_OBJECT

public:
    explicit Lista(const QString& nome, const Grade& inicial = {});

    /// Replaces the rows and selects none. While the headings stay the same, so do the widths and the column order.
    void mostrar(const Grade& grade);
    void esvaziar();
    /// What is shown, with the widths as they are now: the value to save or print.
    const Grade& grade() const;
    int numeroDeLinhas() const { return grade().numeroDeLinhas(); }

    std::optional<int> linhaSelecionada() const;
    void selecionar(int linha);

    /// In twips; zero hides the column.
    void definirLargura(int coluna, double twips);
    /// Fits each visible column to its heading and its longest few texts.
    void ajustarColunas();
    void definirCores(const QColor& texto, const QColor& fundo1, const QColor& fundo2);
    /// A picture in a column's heading.
    void definirFigura(int coluna, const QIcon& figura);
    /// Room for the headings, three rows and the first two columns: a list any smaller shows nothing to read.
    QSize minimumSizeHint() const override;

signals:
    /// A double click on a row.
    void linhaAtivada(int linha);
    /// A right click, which first selects the row under it, or the menu key.
    void menuPedido(const QPoint& naTela);

protected:
    void changeEvent(QEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void contextMenuEvent(QContextMenuEvent* evento) override;

private:
    class Modelo;

    void aplicarLarguras();
    void ajustarAltura();

    Modelo* modelo_;
    bool aplicando_ = false;
};

} // namespace orvalis
