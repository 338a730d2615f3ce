/*
 * Declares the record tab for bank movements, which widens the base class's cycle of restoring,
 * saving and undoing choices by a sort direction held in two buttons.
 */
#pragma once

#include "lists/aba_de_registros.h"

namespace orvalis {

/// The tab of bank movements.
class AbaDeMovimentos : public AbaDeRegistros {
public:
    AbaDeMovimentos(Contexto& ctx, std::function<void()> abrirConfiguracoes);

    void salvartudo() override;
    void adicionar() override;

private:
    static Descricao descrever();
    QAbstractButton* opcaoDeSentido(const QString& nome, const QString& nomeDoIcone, const QString& dica);

    void restaurarOutras() override;
    /// The boxes' texts, then the direction.
    QStringList escolhas() const override;
    // Takes the list that escolhas gave, with the direction as its last entry.
    void voltarAs(const QStringList& escolhas) override;
    Filtro filtro() const override;
    QString totais(const Registros& registros) const override;
    bool abrirEdicaoDe(int linha) override;

    CaixaDeFiltro* cbotipom_;
    CaixaDeFiltro* cboorgm_;
    // Checking one unchecks the other; filtro reads only this one.
    QAbstractButton* optascm_;
    QAbstractButton* optdescm_;
};

} // namespace orvalis
