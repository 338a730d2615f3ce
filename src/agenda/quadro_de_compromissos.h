#pragma once

#include "core/compromisso.h"
#include "output/saida.h"
#include "widgets/janela.h"
#include "widgets/lista.h"

class QLabel;

namespace orvalis {

/// What the agenda and its report window share: a heading over a list of appointments, saved and printed.
class QuadroDeCompromissos : public Janela {
public:
    void txt();
    void HTML();
    void Imprimir();

protected:
    /// The two windows sign their HTML files and their print-outs differently.
    enum class Tipo { Agenda, Relatorio };

    QuadroDeCompromissos(Contexto& ctx, const QString& titulo, Forma forma, Tipo tipo);

    void listar(std::vector<Compromisso> compromissos, const QString& topo);
    std::optional<Compromisso> selecionado() const;
    QString total() const;
    /// Lays the window out from its tool bar down to its foot.
    void montar(QWidget* tbrbarra, QWidget* rodape);
    /// A light orange band of text.
    static QLabel* faixa(const QString& nome);
    static QWidget* emLaranja(QWidget* widget);

    Lista* const lstcompromisso;

private:
    void escreverRodapeHtml(Saida& saida) const;

    Tipo tipo_;
    QLabel* lbltopo_;
    std::shared_ptr<const std::vector<Compromisso>> compromissos_;
};

} // namespace orvalis
