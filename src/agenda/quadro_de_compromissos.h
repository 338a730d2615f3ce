#pragma once

#include "core/compromisso.h"
#include "frame/janela_de_relacao.h"

namespace orvalis {

/// What the agenda and its report window share: the list of appointments.
class QuadroDeCompromissos : public JanelaDeRelacao {
protected:
    enum class Tipo { Agenda, Relatorio };

    QuadroDeCompromissos(Contexto& ctx, Tipo tipo, Forma forma);

    void exibir(std::vector<Compromisso> compromissos, const QString& situacao);
    std::optional<Compromisso> selecionado() const;
    /// The tool bar's buttons that print and save, under these captions.
    std::vector<Comando> botoesDeSaida(const QString& imprimir, const QString& html, const QString& texto);

private:
    Tipo tipo_;
    std::shared_ptr<const std::vector<Compromisso>> compromissos_;
};

} // namespace orvalis
